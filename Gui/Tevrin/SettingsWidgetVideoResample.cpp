/*
 * Shows one frame-rate box behind a proxy whose commit function relabels and sorts the offered
 * rates before they reach the box. Only names and order change on the way, so the rate that is
 * read back is one that was offered.
 */
#include "SettingsWidgetVideoResample.h"
#include "ui_SettingsWidgetVideoResample.h"

#include "ForwardingConsumer.h"
#include "PropertyComboBox.h"
#include "ProxyPropertyComponent.h"

#include <Conf/IFormatCodecVideo.h>
#include <Proc/Filters.h>

#include <algorithm>
#include <deque>

namespace Zelnor::Gui {

using Conf::IFormatCodecVideo;
using Core::Property;

bool ConstraintValuesCompareRatio(const NamedValue& a, const NamedValue& b)
{
    return a.second.GetRatio() < b.second.GetRatio();
}

std::deque<NamedValue> FilterFrameRateCommit(const std::deque<NamedValue>& values, int& /*selected*/)
{
    std::deque<NamedValue> result;
    for (const auto& [name, value] : values) {
        // The mark is recognised by its value, whatever name it was offered under, and it is then
        // sorted by that value like any other rate.
        if (value.GetRatio() == Proc::SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE)
            result.emplace_back(
                QCoreApplication::translate("SettingsWidgetVideoResample", "Same as input").toStdString(), value);
        else
            result.emplace_back(name, value);
    }
    // Comparing ratios puts 30000/1001 before 30/1, which names such as "29.97" and "5" could not
    // do reliably. The stable sort leaves equal rates in the order offered.
    std::stable_sort(result.begin(), result.end(), ConstraintValuesCompareRatio);
    return result;
}

Property FilterFrameRateGetValue(const Property& value)
{
    return value;
}

SettingsWidgetVideoResample::SettingsWidgetVideoResample(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget(Proc::IFilterFrameRate::CLASS_ID, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetVideoResample>())
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);

    RegisterControl(IFormatCodecVideo::TAG_FPS,
                    ProxyPropertyComponent::Create(PropertyComboBox::Create(m_ui->frameRateBox, m_localization.domain),
                                                   FilterFrameRateCommit, {}, FilterFrameRateGetValue));
    RegisterLabel(m_ui->frameRateLabel);
}

SettingsWidgetVideoResample::~SettingsWidgetVideoResample() = default;

void SettingsWidgetVideoResample::Retranslate()
{
    m_ui->retranslateUi(this);
}

void SettingsWidgetVideoResample::onFrameRateBoxCurrentIndexChanged(int /*index*/)
{
    Notify(IFormatCodecVideo::TAG_FPS);
}

} // namespace Zelnor::Gui

#include "SettingsWidgetAudioResample.h"
#include "ui_SettingsWidgetAudioResample.h"

#include "ForwardingConsumer.h"
#include "PropertyComboBox.h"
#include "PropertyUtils.h"
#include "ProxyPropertyComponent.h"

#include <Conf/IFormatCodecAudio.h>
#include <Conf/LayoutRecord.h>
#include <Gui/UIValueFormatter.h>
#include <Proc/Filters.h>

#include <algorithm>
#include <deque>

namespace Zelnor::Gui {

using Conf::IFormatCodecAudio;
using Core::Property;

namespace {

std::string SameAsInput()
{
    return QCoreApplication::translate("SettingsWidgetAudioResample", "Same as input").toStdString();
}

std::string ResamplerTag(const std::string& key)
{
    return JoinPath(Proc::IResample::CLASS_ID, key);
}

} // namespace

bool ConstraintValuesCompareInt64(const NamedValue& a, const NamedValue& b)
{
    return a.second.GetInt64() < b.second.GetInt64();
}

std::deque<NamedValue> FilterSampleRateCommit(const std::deque<NamedValue>& values, int& /*selected*/)
{
    std::deque<NamedValue> result(values);
    std::stable_sort(result.begin(), result.end(), ConstraintValuesCompareInt64);
    return result;
}

std::deque<NamedValue> FilterChannelLayoutCommit(const std::deque<NamedValue>& values, int& /*selected*/)
{
    std::deque<NamedValue> result;
    for (const auto& [name, value] : values) {
        const bool keepsInput =
            value.GetType() == PropertyTypes::String && value.GetString() == Conf::LayoutRecord::Find(0)->name;
        if (keepsInput)
            result.emplace_back(SameAsInput(),
                                Property(ResamplerTag(IFormatCodecAudio::TAG_LAYOUT), value.GetString()));
        else
            result.emplace_back(name, value);
    }
    return result;
}

Property FilterChannelLayoutGetValue(const Property& value)
{
    return value;
}

SettingsWidgetAudioResample::SettingsWidgetAudioResample(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget(Proc::IFilterResample::CLASS_ID, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetAudioResample>())
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);

    // The marker keeps the language of this moment; the layout's label follows each commit.
    m_sampleRateFormatter.reset(CreateSampleRateUIValueFormatter());
    if (m_sampleRateFormatter)
        m_sampleRateFormatter->AddMarkerValue(Property("Auto", -1LL), SameAsInput());

    RegisterControl(ResamplerTag(IFormatCodecAudio::TAG_SAMPLE_RATE),
                    ProxyPropertyComponent::Create(PropertyComboBox::Create(m_ui->sampleRateBox, m_localization.domain,
                                                                            m_sampleRateFormatter.get()),
                                                   FilterSampleRateCommit));
    RegisterControl(ResamplerTag(IFormatCodecAudio::TAG_LAYOUT),
                    ProxyPropertyComponent::Create(PropertyComboBox::Create(m_ui->channelsBox, m_localization.domain),
                                                   FilterChannelLayoutCommit, {}, FilterChannelLayoutGetValue));
    RegisterLabel(m_ui->sampleRateLabel);
    RegisterLabel(m_ui->channelsLabel);
}

SettingsWidgetAudioResample::~SettingsWidgetAudioResample() = default;

void SettingsWidgetAudioResample::Retranslate()
{
    m_ui->retranslateUi(this);
}

void SettingsWidgetAudioResample::onSampleRateBoxCurrentIndexChanged(int /*index*/)
{
    Notify(ResamplerTag(IFormatCodecAudio::TAG_SAMPLE_RATE));
}

void SettingsWidgetAudioResample::onChannelsBoxCurrentIndexChanged(int /*index*/)
{
    Notify(ResamplerTag(IFormatCodecAudio::TAG_LAYOUT));
}

} // namespace Zelnor::Gui

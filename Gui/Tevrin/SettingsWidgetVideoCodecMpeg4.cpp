/*
 * Adds a profile box to the inherited bitrate block. The box is registered and announced under the
 * same CodecOptionPath(), so a sink can find the control by the path it is told.
 */
#include "SettingsWidgetVideoCodecMpeg4.h"
#include "ui_SettingsWidgetVideoCodecMpeg4.h"

#include "CodecOptionPath.h"
#include "PropertyComboBox.h"

namespace Zelnor::Gui {

using Conf::IFormatCodec;

SettingsWidgetVideoCodecMpeg4::SettingsWidgetVideoCodecMpeg4(const std::string& localizationDomain, QWidget* parent)
    : AdvancedCodecWidget(localizationDomain, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetVideoCodecMpeg4>())
{
    // This creates the layout, frame and box used below, so it has to come first.
    m_ui->setupUi(this);
    m_ui->baseLayout->addWidget(&BitrateBlock());
    SetAdvancedPart(m_ui->testFrame);

    RegisterControl(CodecOptionPath(IFormatCodec::TAG_PROFILE),
                    PropertyComboBox::Create(m_ui->profileBox, LocalizationDomain()));
    RegisterLabel(m_ui->profileLabel);
}

SettingsWidgetVideoCodecMpeg4::~SettingsWidgetVideoCodecMpeg4() = default;

void SettingsWidgetVideoCodecMpeg4::Retranslate()
{
    m_ui->retranslateUi(this);
}

void SettingsWidgetVideoCodecMpeg4::onProfileBoxCurrentIndexChanged()
{
    Notify(CodecOptionPath(IFormatCodec::TAG_PROFILE));
}

} // namespace Zelnor::Gui

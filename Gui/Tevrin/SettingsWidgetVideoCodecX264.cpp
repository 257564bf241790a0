/*
 * Adds four combo boxes to the inherited bitrate block and announces each under the tag it was
 * registered with. Loading and reading the values is left to the base class; the slots here only
 * pass on which setting changed.
 */
#include "SettingsWidgetVideoCodecX264.h"
#include "ui_SettingsWidgetVideoCodecX264.h"

#include "CodecOptionPath.h"
#include "PropertyComboBox.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecVideo.h>

namespace Zelnor::Gui {

using Conf::IFormatCodec;
using Conf::IFormatCodecVideo;

SettingsWidgetVideoCodecX264::SettingsWidgetVideoCodecX264(const std::string& localizationDomain, QWidget* parent)
    : AdvancedCodecWidget(localizationDomain, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetVideoCodecX264>())
{
    m_ui->setupUi(this);
    // Index 0 puts the block ahead of the items that the form already holds in this layout.
    m_ui->baseLayout->insertWidget(0, &BitrateBlock());
    SetAdvancedPart(m_ui->testFrame);

    const std::string& domain = LocalizationDomain();
    RegisterControl(CodecOptionPath(IFormatCodec::TAG_PROFILE), PropertyComboBox::Create(m_ui->profileBox, domain));
    RegisterControl(CodecOptionPath(IFormatCodec::TAG_PRESET), PropertyComboBox::Create(m_ui->qualityBox, domain));
    RegisterControl(CodecOptionPath(IFormatCodecVideo::TAG_X264_TUNE), PropertyComboBox::Create(m_ui->tuneBox, domain));
    // Registered under the bare tag, unlike the three boxes above, so its slot must notify without
    // CodecOptionPath() too.
    RegisterControl(IFormatCodec::TAG_MULTIPASS_ENCODING, PropertyComboBox::Create(m_ui->encodingPassesBox, domain));
    RegisterLabel(m_ui->profileLabel);
}

SettingsWidgetVideoCodecX264::~SettingsWidgetVideoCodecX264() = default;

// The base call handles the frame given to SetAdvancedPart(); the encoding-pass widget is switched
// separately here.
void SettingsWidgetVideoCodecX264::showAdvancedSettings(bool show)
{
    AdvancedCodecWidget::showAdvancedSettings(show);
    m_ui->encodingPassesWidget->setVisible(show);
    BitrateBlock().setCompact(show);
}

void SettingsWidgetVideoCodecX264::Retranslate()
{
    m_ui->retranslateUi(this);
}

void SettingsWidgetVideoCodecX264::onProfileBoxCurrentIndexChanged()
{
    Notify(CodecOptionPath(IFormatCodec::TAG_PROFILE));
}

void SettingsWidgetVideoCodecX264::onPresetBoxCurrentIndexChanged()
{
    Notify(CodecOptionPath(IFormatCodec::TAG_PRESET));
}

void SettingsWidgetVideoCodecX264::onTuneBoxCurrentIndexChanged()
{
    Notify(CodecOptionPath(IFormatCodecVideo::TAG_X264_TUNE));
}

void SettingsWidgetVideoCodecX264::onEncodingPassesCurrentIndexChanged()
{
    Notify(IFormatCodec::TAG_MULTIPASS_ENCODING);
}

} // namespace Zelnor::Gui

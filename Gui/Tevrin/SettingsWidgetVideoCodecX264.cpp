#include "SettingsWidgetVideoCodecX264.h"
#include "ui_SettingsWidgetVideoCodecX264.h"

#include "CodecOptionPath.h"
#include "PropertyComboBox.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IPreset.h>

namespace Zelnor::Gui {

using Conf::IFormatCodec;
using Conf::IFormatCodecVideo;

SettingsWidgetVideoCodecX264::SettingsWidgetVideoCodecX264(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetVideoCodecX264>())
    , m_bitrateWidget(false, localizationDomain, this)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);
    setProperty(HAS_ADVANCED_SETTINGS, true);
    m_ui->baseLayout->insertWidget(0, &m_bitrateWidget);

    m_bitrateWidget.Bind(this, *this, *this,
                         {IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE, IFormatCodec::TAG_QUALITY});
    const std::string& domain = m_localization.domain;
    RegisterControl(CodecOptionPath(IFormatCodec::TAG_PROFILE), PropertyComboBox::Create(m_ui->profileBox, domain));
    RegisterControl(CodecOptionPath(IFormatCodec::TAG_PRESET), PropertyComboBox::Create(m_ui->qualityBox, domain));
    RegisterControl(CodecOptionPath(IFormatCodecVideo::TAG_X264_TUNE), PropertyComboBox::Create(m_ui->tuneBox, domain));
    RegisterControl(IFormatCodec::TAG_MULTIPASS_ENCODING, PropertyComboBox::Create(m_ui->encodingPassesBox, domain));
    RegisterLabel(m_ui->profileLabel);
}

SettingsWidgetVideoCodecX264::~SettingsWidgetVideoCodecX264() = default;

void SettingsWidgetVideoCodecX264::showAdvancedSettings(bool show)
{
    m_ui->testFrame->setVisible(show);
    m_ui->encodingPassesWidget->setVisible(show);
    m_bitrateWidget.setCompact(show);
}

void SettingsWidgetVideoCodecX264::Retranslate()
{
    m_ui->retranslateUi(this);
}

void SettingsWidgetVideoCodecX264::onBitrateModeChanged()
{
    Notify(IFormatCodec::TAG_BITRATE_MODE);
}

void SettingsWidgetVideoCodecX264::onBitrateValueChanged()
{
    Notify(IFormatCodec::TAG_BITRATE);
}

void SettingsWidgetVideoCodecX264::onQualityChanged()
{
    Notify(IFormatCodec::TAG_QUALITY);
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

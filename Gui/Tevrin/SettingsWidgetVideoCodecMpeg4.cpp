#include "SettingsWidgetVideoCodecMpeg4.h"
#include "ui_SettingsWidgetVideoCodecMpeg4.h"

#include "CodecOptionPath.h"
#include "PropertyComboBox.h"

#include <Conf/IPreset.h>

namespace Zelnor::Gui {

using Conf::IFormatCodec;

SettingsWidgetVideoCodecMpeg4::SettingsWidgetVideoCodecMpeg4(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetVideoCodecMpeg4>())
    , m_bitrateWidget(false, localizationDomain, this)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);
    setProperty(HAS_ADVANCED_SETTINGS, true);
    m_ui->baseLayout->addWidget(&m_bitrateWidget);

    m_bitrateWidget.Bind(this, *this, *this,
                         {IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE, IFormatCodec::TAG_QUALITY});
    RegisterControl(CodecOptionPath(IFormatCodec::TAG_PROFILE),
                    PropertyComboBox::Create(m_ui->profileBox, m_localization.domain));
    RegisterLabel(m_ui->profileLabel);
}

SettingsWidgetVideoCodecMpeg4::~SettingsWidgetVideoCodecMpeg4() = default;

void SettingsWidgetVideoCodecMpeg4::showAdvancedSettings(bool show)
{
    m_ui->testFrame->setVisible(show);
}

void SettingsWidgetVideoCodecMpeg4::Retranslate()
{
    m_ui->retranslateUi(this);
}

void SettingsWidgetVideoCodecMpeg4::onBitrateModeChanged()
{
    Notify(IFormatCodec::TAG_BITRATE_MODE);
}

void SettingsWidgetVideoCodecMpeg4::onBitrateValueChanged()
{
    Notify(IFormatCodec::TAG_BITRATE);
}

void SettingsWidgetVideoCodecMpeg4::onQualityChanged()
{
    Notify(IFormatCodec::TAG_QUALITY);
}

void SettingsWidgetVideoCodecMpeg4::onProfileBoxCurrentIndexChanged()
{
    Notify(CodecOptionPath(IFormatCodec::TAG_PROFILE));
}

} // namespace Zelnor::Gui

#include "SettingsWidgetVideoCodecX265.h"
#include "ui_SettingsWidgetVideoCodecX265.h"

#include "CodecOptionPath.h"
#include "PropertyComboBox.h"

#include <Conf/IFormatCodecVideo.h>
#include <Conf/IPreset.h>

namespace Zelnor::Gui {

using Conf::IFormatCodec;
using Conf::IFormatCodecVideo;

SettingsWidgetVideoCodecX265::SettingsWidgetVideoCodecX265(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetVideoCodecX265>())
    , m_bitrateWidget(false, localizationDomain, this)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);
    setProperty(HAS_ADVANCED_SETTINGS, true);
    m_ui->baseLayout->addWidget(&m_bitrateWidget);

    m_bitrateWidget.Bind(this, *this, *this,
                         {IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE, IFormatCodec::TAG_QUALITY});
    const std::string& domain = m_localization.domain;
    RegisterControl(CodecOptionPath(IFormatCodec::TAG_PRESET), PropertyComboBox::Create(m_ui->qualityBox, domain));
    RegisterControl(CodecOptionPath(IFormatCodecVideo::TAG_X265_TUNE), PropertyComboBox::Create(m_ui->tuneBox, domain));
}

SettingsWidgetVideoCodecX265::~SettingsWidgetVideoCodecX265() = default;

void SettingsWidgetVideoCodecX265::showAdvancedSettings(bool show)
{
    m_ui->testFrame->setVisible(show);
}

void SettingsWidgetVideoCodecX265::Retranslate()
{
    m_ui->retranslateUi(this);
}

void SettingsWidgetVideoCodecX265::onBitrateModeChanged()
{
    Notify(IFormatCodec::TAG_BITRATE_MODE);
}

void SettingsWidgetVideoCodecX265::onBitrateValueChanged()
{
    Notify(IFormatCodec::TAG_BITRATE);
}

void SettingsWidgetVideoCodecX265::onQualityChanged()
{
    Notify(IFormatCodec::TAG_QUALITY);
}

void SettingsWidgetVideoCodecX265::onPresetBoxCurrentIndexChanged()
{
    Notify(CodecOptionPath(IFormatCodec::TAG_PRESET));
}

void SettingsWidgetVideoCodecX265::onTuneBoxCurrentIndexChanged()
{
    Notify(CodecOptionPath(IFormatCodecVideo::TAG_X265_TUNE));
}

} // namespace Zelnor::Gui

#include "SettingsWidgetAudioCodec.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IPreset.h>

namespace Zelnor::Gui {

using Conf::IFormatCodec;

SettingsWidgetAudioCodec::SettingsWidgetAudioCodec(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget(Conf::IPreset::KEY_FILTER_AUDIO_CODEC, true, localizationDomain, parent)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    Bind(this, *this, *this, {IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE, IFormatCodec::TAG_QUALITY});
}

void SettingsWidgetAudioCodec::onBitrateModeChanged()
{
    Notify(IFormatCodec::TAG_BITRATE_MODE);
}

void SettingsWidgetAudioCodec::onBitrateValueChanged()
{
    Notify(IFormatCodec::TAG_BITRATE);
}

void SettingsWidgetAudioCodec::onQualityChanged()
{
    Notify(IFormatCodec::TAG_QUALITY);
}

} // namespace Zelnor::Gui

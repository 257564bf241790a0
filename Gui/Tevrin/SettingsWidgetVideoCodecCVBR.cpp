#include "SettingsWidgetVideoCodecCVBR.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IPreset.h>

namespace Zelnor::Gui {

using Conf::IFormatCodec;

SettingsWidgetVideoCodecCVBR::SettingsWidgetVideoCodecCVBR(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, false, localizationDomain, parent)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    Bind(this, *this, *this,
         {IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE, IFormatCodec::TAG_QUALITY, true});
}

void SettingsWidgetVideoCodecCVBR::onBitrateModeChanged()
{
    Notify(IFormatCodec::TAG_BITRATE_MODE);
}

void SettingsWidgetVideoCodecCVBR::onBitrateValueChanged()
{
    Notify(IFormatCodec::TAG_BITRATE);
}

void SettingsWidgetVideoCodecCVBR::onQualityChanged()
{
    Notify(IFormatCodec::TAG_QUALITY);
}

} // namespace Zelnor::Gui

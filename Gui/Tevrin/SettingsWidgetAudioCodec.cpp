#include "SettingsWidgetAudioCodec.h"

#include <Conf/IPreset.h>

namespace Zelnor::Gui {

SettingsWidgetAudioCodec::SettingsWidgetAudioCodec(const std::string& localizationDomain, QWidget* parent)
    : BitrateCodecWidget(Conf::IPreset::KEY_FILTER_AUDIO_CODEC, true, false, localizationDomain, parent)
{}

} // namespace Zelnor::Gui

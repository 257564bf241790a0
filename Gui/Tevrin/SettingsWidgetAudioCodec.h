#pragma once

#include <Gui/Tevrin/BitrateCodecWidget.h>

namespace Zelnor::Gui {

/// The bitrate mode, bitrate and quality of an audio codec, under IPreset::KEY_FILTER_AUDIO_CODEC.
class TEVRIN_EXPORT SettingsWidgetAudioCodec : public BitrateCodecWidget
{
    Q_OBJECT

public:
    explicit SettingsWidgetAudioCodec(const std::string& localizationDomain, QWidget* parent = nullptr);
};

} // namespace Zelnor::Gui

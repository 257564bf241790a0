#pragma once

#include <Gui/Tevrin/BitrateCodecWidget.h>

namespace Zelnor::Gui {

/// The bitrate mode, bitrate and quality of the video codecs that have no other settings, under
/// IPreset::KEY_FILTER_VIDEO_CODEC.
class TEVRIN_EXPORT SettingsWidgetVideoCodecCVBR : public BitrateCodecWidget
{
    Q_OBJECT

public:
    explicit SettingsWidgetVideoCodecCVBR(const std::string& localizationDomain, QWidget* parent = nullptr);
};

} // namespace Zelnor::Gui

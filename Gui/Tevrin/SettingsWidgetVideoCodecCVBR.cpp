/*
 * Fixes the base widget's arguments for the video codec key and adds no controls or behaviour.
 */
#include "SettingsWidgetVideoCodecCVBR.h"

#include <Conf/IPreset.h>

namespace Zelnor::Gui {

SettingsWidgetVideoCodecCVBR::SettingsWidgetVideoCodecCVBR(const std::string& localizationDomain, QWidget* parent)
    : BitrateCodecWidget(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, false, true, localizationDomain, parent)
{}

} // namespace Zelnor::Gui

#pragma once

#include <Gui/IUiHelper.h>
#include <Gui/Tevrin/TevrinExport.h>

/// The UI helper of a filter (Proc::IFilterResize::CLASS_ID, IFilterFrameRate::CLASS_ID or
/// IFilterResample::CLASS_ID, with any codec) or of a codec under IPreset::KEY_FILTER_AUDIO_CODEC or
/// KEY_FILTER_VIDEO_CODEC. Throws Conf::HelperException for one that the library does not know.
TEVRIN_EXPORT boost::intrusive_ptr<Zelnor::Gui::IUiHelper>
CreateUiHelper(const std::string& filterKey, const std::string& codecId, const std::string& localizationDomain);

/// The UI helper of a container format: IFormatFile::FORMAT_AVI, FORMAT_DVD, FORMAT_MP3 or FORMAT_MP4. Throws
/// Conf::HelperException for any other.
TEVRIN_EXPORT boost::intrusive_ptr<Zelnor::Gui::IUiHelperFormat>
CreateUiHelperFormat(const std::string& formatId, const std::string& localizationDomain);

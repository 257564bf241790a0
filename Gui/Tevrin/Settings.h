#pragma once

#include <Gui/Tevrin/TevrinExport.h>

#include <string>

/// The keys under which the library keeps values in the host's application settings.
namespace Zelnor::Gui::Settings {

/// An integer that only the host writes: how many presets the last-used history keeps.
TEVRIN_EXPORT extern const std::string lastUsedPresetsHistoryLength;
/// A string: the serialized identifiers of the last used presets, oldest first.
TEVRIN_EXPORT extern const std::string lastUsedPresetsHistory;
/// A bool: whether the preset dialog shows advanced settings.
TEVRIN_EXPORT extern const std::string showAdvancedSettings;

/// Also the number of rows for which the browser's height is made.
TEVRIN_EXPORT extern const int lastUsedPresetsHistoryLengthDefault;

} // namespace Zelnor::Gui::Settings

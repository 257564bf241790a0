#include "Settings.h"

namespace Zelnor::Gui::Settings {

const std::string lastUsedPresetsHistoryLength = "lastUsedPresetsHistoryLength";
const std::string lastUsedPresetsHistory = "lastUsedPresetsHistory";
const std::string showAdvancedSettings = "showAdvancedSettings";

const int lastUsedPresetsHistoryLengthDefault = 10;

} // namespace Zelnor::Gui::Settings

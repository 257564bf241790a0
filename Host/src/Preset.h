/*
 * Declares the factory that builds an editable preset from its separate parts.
 */
#pragma once

#include <Conf/IPreset.h>

namespace Zelnor::Conf {

EditablePresetPtr MakePreset(std::string id, std::string name, std::string extension, std::vector<std::string> tags,
                             Core::Property format);

} // namespace Zelnor::Conf

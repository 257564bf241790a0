#pragma once

#include <Core/Interfaces/Property.h>

#include <nlohmann/json.hpp>

namespace Zelnor {

using Json = nlohmann::ordered_json;

/// The property that a value in the serializer's format stands for. Throws Core::PropertyException.
Core::Property ToProperty(const std::string& name, const Json& value);

/// One of the files under Host/data, which are compiled in.
Json ReadDataFile(const std::string& name);

} // namespace Zelnor

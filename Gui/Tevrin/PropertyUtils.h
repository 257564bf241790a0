#pragma once

#include <Core/PropertySerializer.h>

#include <algorithm>
#include <limits>

namespace Zelnor::Gui {

template <class... Keys>
std::string JoinPath(const std::string& first, const Keys&... rest)
{
    return (first + ... + (Core::Property::SEPARATOR + rest));
}

/// The property as the host's serializer writes it.
inline std::string Serialized(const Core::Property& property)
{
    std::string text;
    Core::PropertySerializer::Serialize(property, Core::DataOutputString::Create(&text), true);
    return text;
}

inline Core::Property Deserialized(const boost::intrusive_ptr<Core::IDataInput>& input)
{
    Core::Property property("");
    Core::PropertySerializer::Deserialize(property, input, true);
    return property;
}

inline Core::Property Deserialized(const std::string& text)
{
    return Deserialized(Core::DataInputString::Create(&text));
}

/// The int nearest to \a value.
inline int SaturateToInt(long long value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

} // namespace Zelnor::Gui

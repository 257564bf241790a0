#pragma once

#include <Core/PropertySerializer.h>
#include <Gui/Tevrin/TevrinExport.h>

#include <algorithm>
#include <limits>
#include <optional>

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

/// \a value as a value of \a kind, where both stand for exactly the same value: the double 3.0 as the
/// integer 3, the text "44100" as the integer 44100 and back, the integer 25 and the text "25/1" as the
/// rational 25/1. Nothing for any other pair of kinds, for a number that the other kind holds only rounded (the
/// integer 2^53 + 1 as a double), and for a text that is not the number's own form as the host writes it
/// (a decimal, or a ratio "25/1" in lowest terms).
TEVRIN_EXPORT std::optional<Core::Property> SameValueAs(PropertyTypes kind, const Core::Property& value);

/// Whether \a item holds \a value, also in the item's own kind: the integer 44100 holds the text "44100".
TEVRIN_EXPORT bool HoldsSameValue(const Core::Property& item, const Core::Property& value);

/// The text that \a node holds under \a name: a stream's type, a format's container, a codec's identifier. Empty
/// where it holds none, or a value of another kind, which names nothing that the host knows.
inline std::string TextAt(const Core::Property& node, const std::string& name)
{
    const auto child = node.FindChild(name);
    return child != node.end() && child->GetType() == PropertyTypes::String ? child->GetString() : std::string();
}

/// The whole number at \a path of \a data, also one of another kind that stands for it (720.0); nothing
/// where the path is missing or holds no whole number.
TEVRIN_EXPORT std::optional<long long> WholeNumberAt(const Core::Property& data, const std::string& path);

} // namespace Zelnor::Gui

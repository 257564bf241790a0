#pragma once

#include <Core/PropertySerializer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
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
/// integer 3, the text "44100" as the integer 44100 and back, the integer 25 as the rational 25/1.
/// Nothing for any other pair of kinds, and for a text that is not the number's own decimal form.
inline std::optional<Core::Property> SameValueAs(PropertyTypes kind, const Core::Property& value)
{
    using Core::Property;
    const PropertyTypes from = value.GetType();
    if (from == kind && from != PropertyTypes::None) {
        Property same("");
        same.CopyDataFrom(value);
        return same;
    }

    // Doubles hold every integer up to 2^53 exactly, and 2^63 is the first one beyond a long long.
    constexpr double exactDoubles = 9007199254740992.0;
    constexpr double beyondInt64 = 9223372036854775808.0;
    switch (kind) {
    case PropertyTypes::Int64:
        if (from == PropertyTypes::Double) {
            const double number = value.GetDouble();
            if (std::trunc(number) == number && number >= -beyondInt64 && number < beyondInt64)
                return Property("", static_cast<long long>(number));
        } else if (from == PropertyTypes::String) {
            const std::string& text = value.GetString();
            long long number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc() && end == text.data() + text.size() && std::to_string(number) == text)
                return Property("", number);
        } else if (from == PropertyTypes::Ratio && value.GetRatio().denominator() == 1) {
            return Property("", value.GetRatio().numerator());
        }
        break;
    case PropertyTypes::Double:
        if (from == PropertyTypes::Int64 && std::abs(static_cast<double>(value.GetInt64())) <= exactDoubles)
            return Property("", static_cast<double>(value.GetInt64()));
        if (from == PropertyTypes::String) {
            const std::string& text = value.GetString();
            double number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc() && end == text.data() + text.size()
                && Core::PropertyValueToString(Property("", number)) == text)
                return Property("", number);
        }
        break;
    case PropertyTypes::String:
        if (from == PropertyTypes::Int64 || from == PropertyTypes::Double || from == PropertyTypes::Ratio)
            return Property("", Core::PropertyValueToString(value));
        break;
    case PropertyTypes::Ratio:
        if (from == PropertyTypes::Int64)
            return Property("", Property::Ratio(value.GetInt64()));
        break;
    case PropertyTypes::None:
    case PropertyTypes::Bool:
    case PropertyTypes::Array:
        break;
    }
    return std::nullopt;
}

/// Whether \a item holds \a value, also in the item's own kind: the integer 44100 holds the text "44100".
inline bool HoldsSameValue(const Core::Property& item, const Core::Property& value)
{
    const std::optional<Core::Property> same = SameValueAs(item.GetType(), value);
    return same && item.HasSameData(*same);
}

/// The whole number at \a path of \a data, also one of another kind that stands for it (720.0); nothing
/// where the path is missing or holds no whole number.
inline std::optional<long long> WholeNumberAt(const Core::Property& data, const std::string& path)
{
    if (!data.ChildExistsByPath(path))
        return std::nullopt;
    const std::optional<Core::Property> number = SameValueAs(PropertyTypes::Int64, data.ChildByPath(path));
    return number ? std::optional(number->GetInt64()) : std::nullopt;
}

} // namespace Zelnor::Gui

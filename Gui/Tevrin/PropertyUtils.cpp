#include "PropertyUtils.h"

#include <QString>

#include <charconv>
#include <cmath>

namespace Zelnor::Gui {

using Core::Property;

namespace {

// Doubles hold every integer up to 2^53 exactly, and 2^63 is the first one beyond a long long.
constexpr long long EXACT_DOUBLES = 1LL << 53;
constexpr double BEYOND_INT64 = 9223372036854775808.0;

std::optional<long long> IntegerOf(const Property& value)
{
    switch (value.GetType()) {
    case PropertyTypes::Double: {
        const double number = value.GetDouble();
        if (std::trunc(number) == number && number >= -BEYOND_INT64 && number < BEYOND_INT64)
            return static_cast<long long>(number);
        break;
    }
    case PropertyTypes::String: {
        const std::string& text = value.GetString();
        long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && std::to_string(number) == text)
            return number;
        break;
    }
    case PropertyTypes::Ratio:
        if (value.GetRatio().denominator() == 1)
            return value.GetRatio().numerator();
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<double> DoubleOf(const Property& value)
{
    if (value.GetType() == PropertyTypes::Int64) {
        // Compared as integers: converted first, 2^53 + 1 would pass as 2^53.
        const long long number = value.GetInt64();
        if (number >= -EXACT_DOUBLES && number <= EXACT_DOUBLES)
            return static_cast<double>(number);
    } else if (value.GetType() == PropertyTypes::String) {
        // Read as the host writes a double, whatever the locale, and only the host's own text for it.
        const std::string& text = value.GetString();
        bool isNumber = false;
        const double number = QString::fromStdString(text).toDouble(&isNumber);
        if (isNumber && Core::PropertyValueToString(Property("", number)) == text)
            return number;
    }
    return std::nullopt;
}

/// The ratio that \a value stands for: an integer n as n/1, and the host's own text of a ratio, "n/d" in
/// lowest terms, as that ratio.
std::optional<Property::Ratio> RatioOf(const Property& value)
{
    if (value.GetType() == PropertyTypes::Int64)
        return Property::Ratio(value.GetInt64());
    if (value.GetType() != PropertyTypes::String)
        return std::nullopt;
    const std::string& text = value.GetString();
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    long long numerator = 0;
    long long denominator = 0;
    const char* const middle = text.data() + slash;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), middle, numerator).ptr != middle
        || std::from_chars(middle + 1, end, denominator).ptr != end || denominator <= 0)
        return std::nullopt;
    const Property::Ratio ratio(numerator, denominator);
    // Only the text that the host writes for the ratio: "20/2" and "+1/2" are texts of their own.
    if (Core::PropertyValueToString(Property("", ratio)) != text)
        return std::nullopt;
    return ratio;
}

} // namespace

std::optional<Property> SameValueAs(PropertyTypes kind, const Property& value)
{
    const PropertyTypes from = value.GetType();
    if (from == kind && from != PropertyTypes::None) {
        Property same("");
        same.CopyDataFrom(value);
        return same;
    }

    switch (kind) {
    case PropertyTypes::Int64:
        if (const std::optional<long long> number = IntegerOf(value))
            return Property("", *number);
        break;
    case PropertyTypes::Double:
        if (const std::optional<double> number = DoubleOf(value))
            return Property("", *number);
        break;
    case PropertyTypes::String:
        if (from == PropertyTypes::Int64 || from == PropertyTypes::Double || from == PropertyTypes::Ratio)
            return Property("", Core::PropertyValueToString(value));
        break;
    case PropertyTypes::Ratio:
        if (const std::optional<Property::Ratio> ratio = RatioOf(value))
            return Property("", *ratio);
        break;
    case PropertyTypes::None:
    case PropertyTypes::Bool:
    case PropertyTypes::Array:
        break;
    }
    return std::nullopt;
}

bool HoldsSameValue(const Property& item, const Property& value)
{
    const std::optional<Property> same = SameValueAs(item.GetType(), value);
    return same && item.HasSameData(*same);
}

std::optional<long long> WholeNumberAt(const Property& data, const std::string& path)
{
    if (!data.ChildExistsByPath(path))
        return std::nullopt;
    const std::optional<Property> number = SameValueAs(PropertyTypes::Int64, data.ChildByPath(path));
    return number ? std::optional(number->GetInt64()) : std::nullopt;
}

} // namespace Zelnor::Gui

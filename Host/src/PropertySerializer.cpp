/*
 * Turns a tree of properties into JSON text and back. Writing goes through ToJson, which recurses
 * over the children; reading parses the text, then MemberToProperty, ToProperty and ListToProperty
 * call one another down the tree. Both directions rely on the same conventions, so a change to the
 * form that one side writes needs its match on the side that reads. Refusals, and the JSON
 * library's own errors inside Serialize and Deserialize, reach the caller as a PropertyException.
 */
#include <Core/PropertySerializer.h>

#include "Json.h"

#include <QFile>

#include <cmath>
#include <limits>
#include <set>

namespace Zelnor {

using Core::Property;

namespace {

/// Trees are copied and destroyed recursively, so their depth has to stay far from the stack's.
constexpr int MAX_TREE_DEPTH = 200;

[[noreturn]] void Refuse(const std::string& reason)
{
    BOOST_THROW_EXCEPTION(Core::PropertyException() << TagDescription(reason));
}

Json Member(const std::string& name, Json value)
{
    Json object = Json::object();
    object[name] = std::move(value);
    return object;
}

// JSON has no number for infinity or NaN, so these become a list of one word, such as ["-inf"].
// ListToProperty can tell it from an array of properties, whose members are objects.
Json DoubleToJson(double value)
{
    if (std::isfinite(value))
        return value;
    if (std::isnan(value))
        return Json::array({"nan"});
    return Json::array({value > 0 ? "inf" : "-inf"});
}

bool HasUniqueNames(const Property& array)
{
    std::set<std::string_view> names;
    return std::all_of(array.begin(), array.end(),
                       [&names](const Property& child) { return names.insert(child.GetName()).second; });
}

Json ToJson(const Property& property, int depth)
{
    if (depth > MAX_TREE_DEPTH)
        Refuse("The settings are nested too deeply.");

    switch (property.GetType()) {
    case PropertyTypes::None:
        return nullptr;
    case PropertyTypes::Bool:
        return property.GetBool();
    case PropertyTypes::Double:
        return DoubleToJson(property.GetDouble());
    case PropertyTypes::Int64:
        return property.GetInt64();
    case PropertyTypes::String:
        return property.GetString();
    case PropertyTypes::Ratio:
        return Json::array({property.GetRatio().numerator(), property.GetRatio().denominator()});
    case PropertyTypes::Array:
        break;
    }

    // An object would keep just one of two children with the same name, so a repeated name turns
    // the whole array into a list: a = 1 and a = 2 become [{"a":1},{"a":2}]. An empty array is
    // written as {}.
    Json children = HasUniqueNames(property) ? Json::object() : Json::array();
    for (const Property& child : property) {
        if (children.is_object())
            children[child.GetName()] = ToJson(child, depth + 1);
        else
            children.push_back(Member(child.GetName(), ToJson(child, depth + 1)));
    }
    return children;
}

long long ToInt64(const Json& value)
{
    constexpr auto largest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    // The parser stores non-negative integers as unsigned, so 9223372036854775808 passes the first
    // test and is caught by the comparison with the largest signed value.
    if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<unsigned long long>() > largest))
        Refuse("A 64-bit integer was expected.");
    return value.get<long long>();
}

Property MemberToProperty(const Json& member)
{
    if (!member.is_object() || member.size() != 1)
        Refuse("An object with one member was expected.");
    return ToProperty(member.begin().key(), member.front());
}

Property ListToProperty(const std::string& name, const Json& list)
{
    if (list.size() == 2 && list.front().is_number()) {
        const long long denominator = ToInt64(list.back());
        if (denominator <= 0)
            Refuse("The denominator of a fraction must be positive.");
        return {name, Property::Ratio(ToInt64(list.front()), denominator)};
    }

    if (list.size() == 1 && list.front().is_string()) {
        using Limits = std::numeric_limits<double>;
        for (const double value : {Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()}) {
            // Comparing the JSON forms works for NaN too, which as a double is unequal to itself.
            // An unknown word matches none of the three and is refused below, because it is no
            // object.
            if (list == DoubleToJson(value))
                return {name, value};
        }
    }

    Property array(name);
    for (const Json& member : list)
        array.Add(MemberToProperty(member));
    return array;
}

} // namespace

Property ToProperty(const std::string& name, const Json& value)
{
    if (value.is_null())
        return {name, nullptr};
    if (value.is_boolean())
        return {name, value.get<bool>()};
    // Floats are tested first because is_number holds for them as well: 5.0 comes back as a
    // double, 5 as a 64-bit integer.
    if (value.is_number_float())
        return {name, value.get<double>()};
    if (value.is_number())
        return {name, ToInt64(value)};
    if (value.is_string())
        return {name, value.get<std::string>()};
    if (value.is_array())
        return ListToProperty(name, value);

    Property array(name);
    for (const auto& member : value.items())
        array.Add(ToProperty(member.key(), member.value()));
    return array;
}

Json ReadDataFile(const std::string& name)
{
    QFile file(QString::fromStdString(":/zelnor/" + name));
    if (!file.open(QIODevice::ReadOnly))
        BOOST_THROW_EXCEPTION(Core::IOException() << TagDescription("There is no data file " + name + "."));
    return Json::parse(file.readAll().toStdString());
}

void Core::PropertySerializer::Serialize(const Property& property, const boost::intrusive_ptr<IDataOutput>& output,
                                         bool indented)
{
    try {
        // The whole text exists before Write is called, so a refused tree or a string that is not
        // valid UTF-8 writes nothing. An indent of -1 puts everything on one line.
        output->Write(Member(property.GetName(), ToJson(property, 0)).dump(indented ? 2 : -1));
    } catch (const Json::exception& error) {
        Refuse(error.what());
    }
}

void Core::PropertySerializer::Deserialize(Property& property, const boost::intrusive_ptr<IDataInput>& input,
                                           bool /*indented*/)
{
    // One level of a tree takes up to two levels of JSON: the list and its one-member objects.
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        // The limit comes to 2 * 201 = 402 levels. Refuse throws out of the running parser, so a
        // deeper tree is never built in full.
        if (depth > 2 * (MAX_TREE_DEPTH + 1))
            Refuse("The settings are nested too deeply.");
        return true;
    };

    try {
        // The assignment comes last, so the caller's property keeps its old value when parsing or
        // conversion fails.
        property = MemberToProperty(Json::parse(input->ReadAll(), limitDepth));
    } catch (const Json::exception& error) {
        Refuse(error.what());
    }
}

} // namespace Zelnor

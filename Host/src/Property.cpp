/*
 * Implements a named value that is one of several kinds, among them an array of child properties,
 * which makes it a tree. Typed getters check the kind before reading and convert nothing, while
 * iteration and counting treat a value without children as empty. A child that is not found gives
 * end(), false or null from the Find and Exists functions, and an exception from the indexing ones
 * and ChildByPath. Constant and mutable twins share one search, with a cast between them.
 */
#include <Core/Interfaces/Property.h>

#include <QLocale>
#include <QString>

#include <algorithm>
#include <utility>

namespace Zelnor::Core {

namespace {

[[noreturn]] void ThrowMissingChild(const Property& parent, const std::string& child)
{
    BOOST_THROW_EXCEPTION(ChildNameIsNotFound()
                          << PropertyException::TagPropertyName(parent.GetName())
                          << TagDescription("'" + parent.GetName() + "' holds no '" + child + "'."));
}

} // namespace

// A name alone makes an empty array, ready for Add, not a property without a value.
Property::Property(std::string name)
    : m_name(std::move(name))
    , m_data(Children())
{}

Property::Property(std::string name, std::nullptr_t)
    : m_name(std::move(name))
{}

Property::Property(std::string name, bool value)
    : m_name(std::move(name))
    , m_data(value)
{}

Property::Property(std::string name, double value)
    : m_name(std::move(name))
    , m_data(value)
{}

Property::Property(std::string name, long long value)
    : m_name(std::move(name))
    , m_data(value)
{}

// Without this overload a string literal would become a bool, since the pointer's built-in
// conversion to bool is preferred to one that constructs a string. The pointer must not be null.
Property::Property(std::string name, const char* value)
    : Property(std::move(name), std::string(value))
{}

Property::Property(std::string name, std::string value)
    : m_name(std::move(name))
    , m_data(std::move(value))
{}

Property::Property(std::string name, Ratio value)
    : m_name(std::move(name))
    , m_data(value)
{}

Property::Property(const Property& other) = default;
Property::Property(Property&& other) noexcept = default;
Property::~Property() = default;

// The source is taken by value here and below, because it may be one of this property's descendants.
Property& Property::operator=(Property other) noexcept
{
    m_name = std::move(other.m_name);
    m_data = std::move(other.m_data);
    return *this;
}

// Keeps the name, so a node replaced in place is still found under its key.
void Property::CopyDataFrom(Property other)
{
    m_data = std::move(other.m_data);
}

bool Property::IsEmpty() const
{
    // An unnamed array without children counts as empty, but a named one does not, and neither do
    // false, 0 or an empty string.
    return GetType() == PropertyTypes::None || (GetType() == PropertyTypes::Array && m_name.empty() && Count() == 0);
}

bool Property::HasSameData(const Property& other) const
{
    // The kind must match as well: the integer 1 and the double 1.0 differ. Arrays compare their
    // children in order, names included.
    return m_data == other.m_data;
}

bool Property::operator==(const Property& other) const
{
    return m_name == other.m_name && HasSameData(other);
}

// Runs before std::get in each getter, so a wrong kind raises an exception that names the property
// and the method rather than std::bad_variant_access.
void Property::Require(PropertyTypes type, const char* method) const
{
    if (GetType() == type)
        return;
    BOOST_THROW_EXCEPTION(MethodIsNotApplicable()
                          << PropertyException::TagPropertyName(m_name) << PropertyException::TagPropertyType(GetType())
                          << PropertyException::TagMethodName(method) << TagCallStack(GetCallStack())
                          << TagDescription("'" + m_name + "' holds a value of another kind."));
}

bool Property::GetBool() const
{
    Require(PropertyTypes::Bool, "GetBool");
    return std::get<bool>(m_data);
}

double Property::GetDouble() const
{
    Require(PropertyTypes::Double, "GetDouble");
    return std::get<double>(m_data);
}

long long Property::GetInt64() const
{
    Require(PropertyTypes::Int64, "GetInt64");
    return std::get<long long>(m_data);
}

const std::string& Property::GetString() const
{
    Require(PropertyTypes::String, "GetString");
    return std::get<std::string>(m_data);
}

Property::Ratio Property::GetRatio() const
{
    Require(PropertyTypes::Ratio, "GetRatio");
    return std::get<Ratio>(m_data);
}

std::size_t Property::Count() const
{
    const auto* children = std::get_if<Children>(&m_data);
    return children ? children->size() : 0;
}

Property::iterator Property::begin()
{
    auto* children = std::get_if<Children>(&m_data);
    // Default iterators compare equal, so a loop over a scalar runs zero times. end() has to take
    // the same branch for the pair to match.
    return children ? children->begin() : iterator();
}

Property::iterator Property::end()
{
    auto* children = std::get_if<Children>(&m_data);
    return children ? children->end() : iterator();
}

Property::const_iterator Property::begin() const
{
    return const_cast<Property*>(this)->begin();
}

Property::const_iterator Property::end() const
{
    return const_cast<Property*>(this)->end();
}

Property::iterator Property::FindChild(const std::string& name)
{
    // The first match wins, and Add allows repeated names, so later children of the same name are
    // reached only by index or iteration.
    return std::find_if(begin(), end(), [&name](const Property& child) { return child.m_name == name; });
}

Property::const_iterator Property::FindChild(const std::string& name) const
{
    return const_cast<Property*>(this)->FindChild(name);
}

bool Property::ChildExists(const std::string& name) const
{
    return FindChild(name) != end();
}

const Property& Property::operator[](const std::string& name) const
{
    const auto child = FindChild(name);
    if (child == end())
        ThrowMissingChild(*this, name);
    return *child;
}

Property& Property::operator[](const std::string& name)
{
    // as_const picks the constant overload; without it the function would call itself forever.
    // Unlike with std::map, a missing name throws and creates nothing.
    return const_cast<Property&>(std::as_const(*this)[name]);
}

const Property& Property::operator[](std::size_t index) const
{
    // Count is 0 for anything but an array, so the std::get below cannot fail.
    if (index >= Count())
        ThrowMissingChild(*this, std::to_string(index));
    return std::get<Children>(m_data)[index];
}

Property& Property::operator[](std::size_t index)
{
    return const_cast<Property&>(std::as_const(*this)[index]);
}

const Property* Property::FindByPath(const std::string& path) const
{
    const Property* node = this;
    // Runs of separators and those at either end are skipped. If / were the separator, //a//b/
    // would give a from position 2 and b from position 5, and then from would be npos. For a last
    // part with no separator after it, to is npos and substr takes the rest.
    for (std::size_t from = path.find_first_not_of(SEPARATOR); from != std::string::npos;) {
        const std::size_t to = path.find_first_of(SEPARATOR, from);
        const auto child = node->FindChild(path.substr(from, to - from));
        if (child == node->end())
            return nullptr;
        node = &*child;
        from = path.find_first_not_of(SEPARATOR, to);
    }
    // A path without any name leaves node at this, which counts as not found.
    return node != this ? node : nullptr;
}

bool Property::ChildExistsByPath(const std::string& path) const
{
    return FindByPath(path) != nullptr;
}

const Property& Property::ChildByPath(const std::string& path) const
{
    const Property* node = FindByPath(path);
    if (!node)
        ThrowMissingChild(*this, path);
    return *node;
}

Property& Property::ChildByPath(const std::string& path)
{
    return const_cast<Property&>(std::as_const(*this).ChildByPath(path));
}

void Property::SetArrayType()
{
    if (GetType() != PropertyTypes::Array)
        m_data = Children();
}

Property& Property::Add(Property child)
{
    // Having no kind, this property has no value to lose by becoming an array.
    if (GetType() == PropertyTypes::None)
        SetArrayType();
    Require(PropertyTypes::Array, "Add");
    return std::get<Children>(m_data).emplace_back(std::move(child));
}

Property& Property::SetChild(const std::string& name, Property value)
{
    const auto existing = FindChild(name);
    // The value's own name is ignored. A missing child is first added under the given name, which
    // throws if this property holds a scalar.
    Property& child = existing != end() ? *existing : Add(Property(name));
    child.CopyDataFrom(std::move(value));
    return child;
}

std::string PropertyValueToString(const Property& property)
{
    switch (property.GetType()) {
    case PropertyTypes::Bool:
        return property.GetBool() ? "true" : "false";
    case PropertyTypes::Double:
        // Writes the fewest digits that read back as the same double, so 0.1 stays 0.1.
        return QString::number(property.GetDouble(), 'g', QLocale::FloatingPointShortest).toStdString();
    case PropertyTypes::Int64:
        return std::to_string(property.GetInt64());
    case PropertyTypes::String:
        return property.GetString();
    case PropertyTypes::Ratio:
        // A whole ratio keeps its denominator: 50/2 is reduced to 25/1 and written so.
        return std::to_string(property.GetRatio().numerator()) + '/'
               + std::to_string(property.GetRatio().denominator());
    case PropertyTypes::None:
    case PropertyTypes::Array:
        break;
    }
    return {};
}

} // namespace Zelnor::Core

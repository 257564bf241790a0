#pragma once

#include <Core/Interfaces/Exception.h>

#include <boost/rational.hpp>

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Zelnor {

enum class PropertyTypes { None, Bool, Double, Int64, String, Ratio, Array };

namespace Core {

class ZELNOR_HOST_EXPORT PropertyException : public CoreException
{
public:
    using TagMethodName = boost::error_info<struct MethodNameTag, std::string>;
    using TagPropertyName = boost::error_info<struct PropertyNameTag, std::string>;
    using TagPropertyType = boost::error_info<struct PropertyTypeTag, PropertyTypes>;
};

/// An operation was asked of a property of the wrong kind.
class ZELNOR_HOST_EXPORT MethodIsNotApplicable : public PropertyException
{};

class ZELNOR_HOST_EXPORT ChildNameIsNotFound : public PropertyException
{};

/// A named value, or a named array of child properties. Copies are deep.
///
/// Reading a value of another kind throws MethodIsNotApplicable. Access to a missing child throws
/// ChildNameIsNotFound and creates nothing. Adding a child invalidates references to its siblings.
class ZELNOR_HOST_EXPORT Property
{
    template <class T>
    using IfInteger = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>;

public:
    using Ratio = boost::rational<long long>;
    using Children = std::vector<Property>;
    using iterator = Children::iterator;
    using const_iterator = Children::const_iterator;

    /// Joins the keys of a path.
    static const std::string SEPARATOR;

    /// An array without children.
    explicit Property(std::string name);
    /// A property of the kind PropertyTypes::None.
    Property(std::string name, std::nullptr_t);
    Property(std::string name, bool value);
    Property(std::string name, double value);
    Property(std::string name, long long value);
    Property(std::string name, const char* value);
    Property(std::string name, std::string value);
    Property(std::string name, Ratio value);

    template <class T, class = IfInteger<T>>
    Property(std::string name, T value)
        : Property(std::move(name), static_cast<long long>(value))
    {}

    Property(const Property& other);
    Property(Property&& other) noexcept;
    virtual ~Property();

    Property& operator=(Property other) noexcept;

    /// Replaces kind and value, and keeps the name.
    template <class T, class = std::enable_if_t<std::is_constructible_v<Property, std::string, const T&>>>
    Property& operator=(const T& value)
    {
        CopyDataFrom(Property(std::string(), value));
        return *this;
    }

    /// Takes the kind, the value and the children of \a other, and keeps the name.
    void CopyDataFrom(Property other);

    const std::string& GetName() const { return m_name; }
    PropertyTypes GetType() const { return static_cast<PropertyTypes>(m_data.index()); }

    /// Whether this stands for "no value": it has no kind, or is what Property("") builds.
    bool IsEmpty() const;
    /// Equality, leaving aside the names of the two properties themselves.
    bool HasSameData(const Property& other) const;

    bool operator==(const Property& other) const;
    bool operator!=(const Property& other) const { return !(*this == other); }

    bool GetBool() const;
    double GetDouble() const;
    long long GetInt64() const;
    const std::string& GetString() const;
    Ratio GetRatio() const;

    /// The children in order. A property that is no array has none.
    std::size_t Count() const;
    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;

    /// The first child of that name, or end().
    iterator FindChild(const std::string& name);
    const_iterator FindChild(const std::string& name) const;
    bool ChildExists(const std::string& name) const;
    Property& operator[](const std::string& name);
    const Property& operator[](const std::string& name) const;
    Property& operator[](std::size_t index);
    const Property& operator[](std::size_t index) const;

    /// Empty keys of a path are skipped; a path without any key leads nowhere.
    bool ChildExistsByPath(const std::string& path) const;
    Property& ChildByPath(const std::string& path);
    const Property& ChildByPath(const std::string& path) const;

    /// Makes this an array; one that already is keeps its children.
    void SetArrayType();
    /// Appends \a child under its own name.
    Property& Add(Property child);
    /// Gives the named child the data of \a value, appending the child when it is missing.
    Property& SetChild(const std::string& name, Property value = Property(std::string()));

    /// Sets the named child to \a value, appending the child when it is missing.
    template <class T>
    Property& SetChildT(const std::string& name, const T& value)
    {
        Require(PropertyTypes::Array, "SetChildT");
        const auto child = FindChild(name);
        return child != end() ? *child = value : CreateChildT(name, value);
    }

    /// Appends a child, whether or not one of that name exists.
    template <class T>
    Property& CreateChildT(const std::string& name, const T& value)
    {
        Require(PropertyTypes::Array, "CreateChildT");
        return Add(Property(name, value));
    }

private:
    void Require(PropertyTypes type, const char* method) const;
    const Property* FindByPath(const std::string& path) const;

    std::string m_name;
    /// The alternatives stand in the order of PropertyTypes.
    std::variant<std::monostate, bool, double, long long, std::string, Ratio, Children> m_data;
};

/// The value as text; a rational reads "numerator/denominator". Arrays and None give no text.
ZELNOR_HOST_EXPORT std::string PropertyValueToString(const Property& property);

} // namespace Core

} // namespace Zelnor

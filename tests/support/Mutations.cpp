/*
 * Lists small changes that can be made to a property tree and makes one of them on request.
 * MutationsOf collects the leaf and node paths, pairs them with values from a fixed table and with
 * each leaf's own value in other kinds, and returns plain descriptions without touching the tree.
 * Mutated turns one description and a copy of the tree into the changed tree, so a description
 * belongs to the tree that it was made from. The fixed tables are built on first use and then
 * shared by reference.
 */
#include "Mutations.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <limits>

namespace Zelnor::Test {

using Core::Property;

namespace {

using Named = std::pair<std::string, Property>;

// An empty path stands for the root, so a name directly below it gets no leading separator.
std::string Join(const std::string& path, const std::string& name)
{
    return path.empty() ? name : path + Property::SEPARATOR + name;
}

/// Node paths with \a nodes, leaf paths with \a leaves, below \a tree.
void Walk(const Property& tree, const std::string& path, std::vector<std::string>* nodes,
          std::vector<std::string>* leaves)
{
    // A null list means that the caller does not want that sort of path; the walk still goes down
    // through nodes when only leaves are asked for. For a root that holds a = 1 and a node b with
    // one value c, the leaves are a and c below b, and the only node is b.
    for (const Property& child : tree) {
        const std::string childPath = Join(path, child.GetName());
        if (child.GetType() == PropertyTypes::Array && child.Count() > 0) {
            if (nodes)
                nodes->push_back(childPath);
            Walk(child, childPath, nodes, leaves);
        } else if (leaves) {
            leaves->push_back(childPath);
        }
    }
}

// A double has 53 significant bits, so up to this size every integer has a double of its own; 2^53
// + 1 is the first without one.
constexpr long long TWO_TO_53 = 9007199254740992LL;

/// The text that reads back as exactly \a number, and is the shortest that does.
std::string ShortestText(double number)
{
    return QString::number(number, 'g', QLocale::FloatingPointShortest).toStdString();
}

/// The values of other kinds that stand for exactly the value of \a leaf, each kind by its own rules: an
/// integer is the double of the same number while doubles hold it exactly, and is its decimal text; a
/// whole double is that integer; a text in the canonical decimal form of a number is that number; a ratio
/// n/1 is the integer n, and every integer is that ratio.
std::vector<Named> SameValuesOf(const Property& leaf)
{
    std::vector<Named> same;
    switch (leaf.GetType()) {
    case PropertyTypes::Int64: {
        const long long number = leaf.GetInt64();
        // Beyond the bound the cast may round: 2^53 + 1 would become 2^53, and a different number
        // would be listed as the same value.
        if (number >= -TWO_TO_53 && number <= TWO_TO_53)
            same.emplace_back("the same value as a double", Property("", static_cast<double>(number)));
        same.emplace_back("the same value as text", Property("", std::to_string(number)));
        same.emplace_back("the same value as a ratio", Property("", Property::Ratio(number)));
        break;
    }
    case PropertyTypes::Double: {
        const double number = leaf.GetDouble();
        // NaN and the infinities get no counterparts, and the cast to an integer below would be
        // undefined for them.
        if (!std::isfinite(number))
            break;
        // Every whole double below 2^63 in size is exactly a 64-bit integer.
        if (std::trunc(number) == number && std::abs(number) < 9223372036854775808.0)
            same.emplace_back("the same value as an integer", Property("", static_cast<long long>(number)));
        // A whole double loses its decimal point here: 720.0 gives the text 720.
        same.emplace_back("the same value as text", Property("", ShortestText(number)));
        break;
    }
    case PropertyTypes::String: {
        const QString text = QString::fromStdString(leaf.GetString());
        // At most 18 digits match, so toLongLong cannot overflow: the largest match is
        // 999999999999999999, which is below 2^63. Texts such as -0, +3, 007 or one with a leading
        // space do not match and get no counterparts.
        static const QRegularExpression integer(QStringLiteral("^(0|-?[1-9][0-9]{0,17})$"));
        if (integer.match(text).hasMatch()) {
            const long long number = text.toLongLong();
            same.emplace_back("the same value as an integer", Property("", number));
            same.emplace_back("the same value as a double", Property("", static_cast<double>(number)));
        }
        break;
    }
    case PropertyTypes::Ratio: {
        const Property::Ratio ratio = leaf.GetRatio();
        // 30/1 gives both the integer 30 and the text 30/1, while 7/3 gives only its text.
        if (ratio.denominator() == 1)
            same.emplace_back("the same value as an integer", Property("", ratio.numerator()));
        same.emplace_back("the same value as text",
                          Property("", std::to_string(ratio.numerator()) + "/" + std::to_string(ratio.denominator())));
        break;
    }
    case PropertyTypes::None:
    case PropertyTypes::Bool:
    case PropertyTypes::Array:
        break;
    }
    return same;
}

Property NodeOfOne()
{
    Property node("");
    // The child is what makes this a node; without it the value would be an empty array, which
    // counts as a leaf.
    node.SetChildT("odd", 1LL);
    return node;
}

} // namespace

std::vector<std::string> LeavesOf(const Property& tree)
{
    std::vector<std::string> leaves;
    Walk(tree, {}, nullptr, &leaves);
    return leaves;
}

std::vector<std::string> NodesOf(const Property& tree)
{
    std::vector<std::string> nodes;
    Walk(tree, {}, &nodes, nullptr);
    return nodes;
}

// Rebuilds the tree instead of erasing from it: children off the path are copied, the child on the
// path is rebuilt by recursion with the rest of the path, and the one that the last name matches
// is not copied. A parent that loses its last child stays as an empty array, and so turns from a
// node into a leaf.
Property Without(const Property& tree, const std::string& path)
{
    const std::size_t split = path.find(Property::SEPARATOR);
    const std::string key = path.substr(0, split);
    // A path that leads on through a plain value matches nothing, so that value comes back as it
    // is.
    if (tree.GetType() != PropertyTypes::Array)
        return tree;
    Property rest(tree.GetName());
    for (const Property& child : tree) {
        if (child.GetName() != key)
            rest.Add(child);
        else if (split != std::string::npos)
            rest.Add(Without(child, path.substr(split + Property::SEPARATOR.size())));
    }
    return rest;
}

const std::vector<Named>& ValuesOfEveryKind()
{
    using Limits = std::numeric_limits<double>;
    // The names end up in Mutation::what. The LL suffixes and the decimal points matter, since the
    // type of the argument picks the kind of the property.
    static const std::vector<Named> kinds = {
        {"true", Property("", true)},
        {"false", Property("", false)},
        {"the integer 0", Property("", 0LL)},
        {"a negative integer", Property("", -128000LL)},
        {"the integer 2^53", Property("", TWO_TO_53)},
        {"the integer 2^53 + 1", Property("", TWO_TO_53 + 1)},
        {"the least 64-bit integer", Property("", std::numeric_limits<long long>::min())},
        {"the greatest 64-bit integer", Property("", std::numeric_limits<long long>::max())},
        {"a whole double", Property("", 720.0)},
        {"a fraction", Property("", 2500000.5)},
        {"-0", Property("", -0.0)},
        {"NaN", Property("", Limits::quiet_NaN())},
        {"infinity", Property("", Limits::infinity())},
        {"-infinity", Property("", -Limits::infinity())},
        {"1e300", Property("", 1e300)},
        {"a ratio", Property("", Property::Ratio(7, 3))},
        {"the text 128000", Property("", "128000")},
        {"the text 128000.0", Property("", "128000.0")},
        {"the text ' 44100'", Property("", " 44100")},
        {"a text that is no number", Property("", "fast")},
        {"the empty text", Property("", "")},
        {"a text of 100,000 characters", Property("", std::string(100000, 'x'))},
        {"a text that is not ASCII", Property("", "Größe ✓")},
        {"an empty array", Property("")},
        {"a node", NodeOfOne()},
    };
    return kinds;
}

const std::vector<std::string>& OddTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const auto& [what, value] : ValuesOfEveryKind()) {
            // The length limit drops the text of 100,000 characters and keeps the empty one.
            if (value.GetType() == PropertyTypes::String && value.GetString().size() <= 100)
                all.push_back(value.GetString());
        }
        // Spaces, signs, exponents, hexadecimal, a decimal comma and digits of another script; the
        // long numbers are 2^53 + 1 and those one past either 64-bit bound.
        for (const char* text : {"44100 ", "+3", "1e300", "1e3", "nan", "inf", "-0", "0x10", "1,5", "9007199254740993",
                                 "9223372036854775808", "-9223372036854775809", "١٢٨"})
            all.emplace_back(text);
        return all;
    }();
    return texts;
}

std::vector<Mutation> MutationsOf(const Property& tree)
{
    std::vector<Mutation> mutations;
    for (const std::string& path : LeavesOf(tree)) {
        const Property& leaf = tree.ChildByPath(path);
        const std::vector<Named> same = SameValuesOf(leaf);
        mutations.push_back({path, "without it", std::nullopt, false});
        for (const auto& [what, value] : same)
            mutations.push_back({path, what, value, true});
        for (const auto& [what, value] : ValuesOfEveryKind()) {
            // A table value that is also a counterpart was added above with sameValue set. For the
            // integer 720 the table's 720.0 is such a value; adding it again would list one change
            // with two opposite verdicts. The capture names the value anew because C++17 lambdas
            // cannot capture a structured binding directly.
            const bool isSame = std::any_of(same.begin(), same.end(),
                                            [&value = value](const Named& other) { return other.second == value; });
            if (!leaf.HasSameData(value) && !isSame)
                mutations.push_back({path, what, value, false});
        }
        // The greatest 64-bit integer has no successor, and adding one to it would overflow.
        if (leaf.GetType() == PropertyTypes::Int64 && leaf.GetInt64() < std::numeric_limits<long long>::max())
            mutations.push_back({path, "one more", Property("", leaf.GetInt64() + 1), false});
    }
    std::vector<std::string> nodes = NodesOf(tree);
    for (const std::string& path : nodes) {
        mutations.push_back({path, "without it", std::nullopt, false});
        mutations.push_back({path, "a number in place of the node", Property("", 5LL), false});
        mutations.push_back({path, "a text in place of the node", Property("", "flat"), false});
    }
    // The root joins the list only now, as it can take a new setting but has no path by which it
    // could be removed or replaced.
    nodes.insert(nodes.begin(), std::string());
    for (const std::string& path : nodes)
        mutations.push_back({Join(path, "fromElsewhere"), "a setting of its own", Property("", "kept"), false});
    return mutations;
}

// The tree is taken by value, so the caller's tree stays unchanged and can serve for the next
// mutation.
Property Mutated(Property tree, const Mutation& mutation)
{
    if (!mutation.value)
        return Without(tree, mutation.path);
    // Only the data is copied, because the values in the table are unnamed and the place has to
    // keep its name.
    if (tree.ChildExistsByPath(mutation.path)) {
        tree.ChildByPath(mutation.path).CopyDataFrom(*mutation.value);
        return tree;
    }
    // The place is new, so the last name is split off and set on its parent. The parent has to
    // exist, as it does for the paths that MutationsOf builds from existing nodes; a path without
    // a separator belongs to the root.
    const std::size_t split = mutation.path.rfind(Property::SEPARATOR);
    Property& parent = split == std::string::npos ? tree : tree.ChildByPath(mutation.path.substr(0, split));
    const std::string name =
        split == std::string::npos ? mutation.path : mutation.path.substr(split + Property::SEPARATOR.size());
    parent.SetChild(name, *mutation.value);
    return tree;
}

} // namespace Zelnor::Test

#pragma once

#include <Core/Interfaces/Property.h>

#include <optional>
#include <string>
#include <vector>

/// Trees as presets from elsewhere hold them: another machine, an older version, a hand or a host may have
/// written any value of any kind at any place. One table of such changes serves every test of how a tree
/// from elsewhere is loaded, shown and kept.
///
/// A leaf is a value, or an array without children; a node is an array with children. Paths join names
/// with Property::SEPARATOR and are relative to the tree that they were taken from.
namespace Zelnor::Test {

/// The paths of the leaves below \a tree, depth first in the order of the children.
std::vector<std::string> LeavesOf(const Core::Property& tree);
/// The paths of the nodes below \a tree, each before the nodes that it holds.
std::vector<std::string> NodesOf(const Core::Property& tree);
/// \a tree without the leaf or node at \a path; the tree itself where there is none.
Core::Property Without(const Core::Property& tree, const std::string& path);

/// One change at one place of a tree.
struct Mutation
{
    std::string path;
    /// What the place holds instead, as a test names it: "NaN", "the same value as text", "without it".
    std::string what;
    /// The value put at the place, under the name that it had; nothing takes the place away.
    std::optional<Core::Property> value;
    /// The value stands for exactly the value that the place held, in another kind: the double 44100.0 or
    /// the text "44100" for the integer 44100. Decided by this table alone, not by the library.
    bool sameValue = false;
};

/// Every change of the table at every leaf and node of \a tree: each leaf and node taken away; each leaf
/// given every value of the table of kinds that differs from its own, and each value that is its own in
/// another kind; each node given a leaf in its place and a setting of its own that no control shows.
std::vector<Mutation> MutationsOf(const Core::Property& tree);
/// \a tree with \a mutation made.
Core::Property Mutated(Core::Property tree, const Mutation& mutation);

/// The table of kinds: booleans; integers 0, negative, 2^53 and 2^53 + 1 and the 64-bit bounds; doubles
/// whole and not, -0, NaN, both infinities and 1e300; a ratio; texts that read as numbers and texts that do
/// not, the empty text, one of 100,000 characters and one that is not ASCII; an empty array and a node.
/// Each with the name that a test shows for it.
const std::vector<std::pair<std::string, Core::Property>>& ValuesOfEveryKind();
/// The texts of the table of kinds, as a user might type them, and a few more that read as numbers in an
/// odd way; none longer than a hundred characters.
const std::vector<std::string>& OddTexts();

} // namespace Zelnor::Test

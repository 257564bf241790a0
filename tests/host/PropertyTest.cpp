/*
 * Pins down how property trees behave as values and how they survive a trip through text. The
 * first tests build a tree from JSON, change or misuse it, and compare the whole result, so an
 * unwanted side effect fails as well as a wrong answer. The serializer tests pass the output of
 * Serialized to Deserialized and expect an equal tree, then check that unfit values and bad input
 * end in the host's own exceptions.
 */
#include <support/Support.h>

#include <boost/exception/get_error_info.hpp>

#include <cmath>

namespace Zelnor::Test {
namespace {

using Gui::Deserialized;
using Gui::Serialized;
using Int64 = std::numeric_limits<long long>;

TEST(Property, TakesTheKindOfItsArgument)
{
    EXPECT_EQ(Value("text").GetType(), PropertyTypes::String);
    EXPECT_EQ(Value(true).GetType(), PropertyTypes::Bool);
    // 4294967295 lies above the signed 32-bit range, so a detour through int would show up here as
    // -1.
    EXPECT_EQ(Value(4294967295U).GetInt64(), 4294967295LL);
    EXPECT_EQ(Value(std::int64_t{-1}).GetInt64(), -1);
    // Reading is strict about the kind: an integer is not converted to a double on the way out.
    EXPECT_THROW(Value(1).GetDouble(), Core::MethodIsNotApplicable);
}

TEST(Property, AccessToAMissingChildThrowsAndCreatesNothing)
{
    Property tree = Tree("root", R"({"a": {"b": 1}})");
    // The copy exposes a lookup that inserts an empty child before it throws, as operator[] of
    // std::map would.
    const Property before = tree;

    EXPECT_THROW(tree["x"], Core::ChildNameIsNotFound);
    EXPECT_THROW(tree[1], Core::ChildNameIsNotFound);
    EXPECT_THROW(tree.ChildByPath("a/x"), Core::ChildNameIsNotFound);
    // "a/b" is a value, so this path fails at the step below a leaf, not at a missing sibling.
    EXPECT_THROW(tree.ChildByPath("a/b/c"), Core::ChildNameIsNotFound);
    EXPECT_THROW(tree.ChildByPath(""), Core::ChildNameIsNotFound);
    EXPECT_EQ(tree, before);
}

TEST(Property, CanTakeTheDataOfItsOwnDescendant)
{
    Property tree = Tree("root", R"({"a": {"b": {"c": "a text too long to be kept inside its string"}}})");
    // Each source lies inside the tree being changed, so it must be read before its old place is
    // moved or released. The long text needs memory of its own, which makes reading it too late
    // more likely to show.
    tree.SetChild("copy", tree["a"]);
    tree.CopyDataFrom(tree["copy"]);
    // Assignment takes the name along with the data, so the tree ends up called "b".
    tree = tree["b"];
    EXPECT_EQ(tree, Tree("b", R"({"c": "a text too long to be kept inside its string"})"));
}

TEST(Property, SetChildTReplacesInPlaceWhileCreateChildTAppends)
{
    Property tree = Tree("root", R"({"a": "text", "b": 1})");
    tree.SetChildT("a", 5LL);
    tree.SetChildT("c", std::string("new"));
    tree.CreateChildT("b", 2LL);
    // The array form fixes the order and allows the name "b" twice: "a" keeps its first place
    // although its kind changes, and the new children go to the end.
    EXPECT_EQ(tree, Tree("root", R"([{"a": 5}, {"b": 1}, {"c": "new"}, {"b": 2}])"));
}

TEST(Property, SetChildTOnAValueNamesTheOperationAndChangesNothing)
{
    using Error = Core::PropertyException;
    Property leaf("leaf", "text");
    try {
        leaf.SetChildT("a", 1LL);
        FAIL();
    } catch (const Core::MethodIsNotApplicable& error) {
        EXPECT_EQ(*boost::get_error_info<Error::TagMethodName>(error), "SetChildT");
        EXPECT_EQ(*boost::get_error_info<Error::TagPropertyName>(error), "leaf");
        EXPECT_EQ(*boost::get_error_info<Error::TagPropertyType>(error), PropertyTypes::String);
        EXPECT_NE(*boost::get_error_info<TagCallStack>(error), "");
    }
    EXPECT_THROW(leaf.CreateChildT("a", 1LL), Core::MethodIsNotApplicable);
    EXPECT_EQ(leaf, Property("leaf", "text"));
}

TEST(AddStack, AppendsTheCallStackOnALineOfItsOwn)
{
    // Boost numbers stack frames from " 0# ", so the original message must stay alone on the first
    // line.
    EXPECT_THAT(AddStack(std::invalid_argument("m")).what(), testing::StartsWith("m\n 0# "));
}

TEST(Serializer, GivesEveryTreeBackExactly)
{
    using Double = std::numeric_limits<double>;
    Property repeated("");
    Property unique("名前 \"quoted\"");
    // Several values differ only in kind, such as 1 and 1.0, or the ratio 1/2 and the text "1/2".
    // The explicit length 8 keeps the text from ending at its leading null byte.
    for (const Property& value :
         {Value(nullptr), Value(false), Value(1), Value(1.0), Value(0.1), Value(Double::denorm_min()),
          Value(Double::max()), Value(-Double::infinity()), Value(Int64::min()), Value(Int64::max()), Value("1/2"),
          Value(Property::Ratio(1, 2)), Value(Property::Ratio(Int64::min(), Int64::max())), Value("inf"), Value(""),
          Value(std::string("\0\n\\ 🎬", 8)), Property("")}) {
        EXPECT_EQ(Deserialized(Serialized(value)), value);
        repeated.Add(value);
        // The names run 100, 99, 98 and so on, which is neither numeric nor alphabetical order, so
        // sorting the keys would be noticed.
        unique.SetChild(std::to_string(100 - unique.Count()), value);
    }
    unique.Add(repeated);

    EXPECT_EQ(Deserialized(Serialized(unique)), unique);
    // NaN never equals itself, so it cannot join the comparisons above.
    EXPECT_TRUE(std::isnan(Deserialized(Serialized(Value(Double::quiet_NaN()))).GetDouble()));
}

TEST(Serializer, WritesNothingThatItCouldNotReadBack)
{
    // The byte 0xff occurs in no valid UTF-8 text.
    EXPECT_THROW(Serialized(Value("\xff")), Core::PropertyException);

    Property tree = Value(Property::Ratio(1, 2));
    // Adds one level per round and tries every fiftieth depth, up to 950. Each depth must either
    // come back equal or be refused, and a refusal has to come before the loop ends.
    const auto deepenUntilRefused = [&tree] {
        for (int depth = 1; depth < 1000; ++depth) {
            Property parent("");
            parent.Add(std::move(tree));
            parent.Add(Value(0));
            tree = std::move(parent);
            if (depth % 50 == 0) {
                ASSERT_EQ(Deserialized(Serialized(tree)), tree);
            }
        }
    };
    EXPECT_THROW(deepenUntilRefused(), Core::PropertyException);
}

TEST(Serializer, RefusesBadInputWithTheHostsException)
{
    const auto repeat = [](const char* text) { return QByteArray(text).repeated(100000).toStdString(); };
    // The numbers sit on the edges: a zero denominator, a minimum whose sign cannot be flipped in
    // 64 bits, and an integer one above the maximum. The repeated brackets nest 100000 deep, which
    // must end in an exception and not in a stack overflow.
    std::vector<std::string> inputs{"[]",
                                    "{}",
                                    R"({"a": 1, "b": 2})",
                                    R"({"a": [1, 0]})",
                                    R"({"a": [-9223372036854775808, -1]})",
                                    R"({"a": 9223372036854775808})",
                                    R"({"a": [1.5, 2]})",
                                    R"({"a": ["x"]})",
                                    "{\"a\": \"\xff\"}",
                                    repeat("["),
                                    repeat("{\"a\":") + "1" + repeat(",\"b\":1}")};
    const std::string whole = Serialized(Tree("a", R"({"b": [1, 2], "c": [{"": "x"}, {"": 1.5}]})"));
    // Every proper prefix of a valid document is bad input too, beginning with the empty one.
    for (std::size_t length = 0; length < whole.size(); ++length)
        inputs.push_back(whole.substr(0, length));

    for (const std::string& input : inputs)
        EXPECT_THROW(Deserialized(input), Core::PropertyException) << input.substr(0, 80);
    // A folder opened as a file is a failure to read, hence the different exception.
    EXPECT_THROW(Deserialized(Core::DataInputFile::Create(DataFolder().toStdString())), Core::IOException);
}

} // namespace
} // namespace Zelnor::Test

#include <support/Mutations.h>
#include <support/Support.h>

namespace Zelnor::Test {
namespace {

/// The names of the mutations of a leaf holding \a text that the table counts as its own value in another kind.
std::vector<std::string> SameValuesOf(const std::string& text)
{
    Property tree("root");
    tree.Add(Property("leaf", text));
    std::vector<std::string> same;
    for (const Mutation& mutation : MutationsOf(tree)) {
        if (mutation.sameValue)
            same.push_back(mutation.what);
    }
    return same;
}

TEST(MutationTable, ReadsATextInTheCanonicalFormOfAWholeNumberAsThatNumber)
{
    const std::vector<std::string> integerAndDouble{"the same value as an integer", "the same value as a double"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"0", integerAndDouble},
        {"7", integerAndDouble},
        {"44100", integerAndDouble},
        {"-128000", integerAndDouble},
        {"1234567890123456789", {}},
        {"-0", {}},
        {"044100", {}},
        {"+3", {}},
        {"44100.0", {}},
        {" 44100", {}},
        {"1e3", {}},
    };
    for (const auto& [text, same] : cases)
        EXPECT_EQ(SameValuesOf(text), same) << text;
}

} // namespace
} // namespace Zelnor::Test

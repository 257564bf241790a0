#include "Owner.h"

#include <Conf/IFormatFile.h>
#include <Gui/Tevrin/Tevrin.h>
#include <Proc/Filters.h>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;

/// One settings widget that a factory hands out, and the trees that it is given.
struct Subject
{
    std::string name;
    std::function<Gui::SettingsWidgetPtr()> make;
    Conf::ConstraintMap constraints;
    Property defaults{""};
    std::vector<Property> nodes;
};

/// The defaults, then a few distinct built-in nodes.
void AddNodes(Subject& subject, const std::vector<Property>& builtIn)
{
    std::set<std::string> seen;
    for (const Property& node : builtIn) {
        if (subject.nodes.size() < 4 && seen.insert(Gui::Serialized(node)).second)
            subject.nodes.push_back(node);
    }
    subject.nodes.insert(subject.nodes.begin(), subject.defaults);
}

std::vector<Subject> Subjects()
{
    std::vector<Subject> subjects;
    const std::string domain = "core";
    for (const std::string& key : {IPreset::KEY_FILTER_AUDIO_CODEC, IPreset::KEY_FILTER_VIDEO_CODEC}) {
        for (const std::string& id : StandIn::DataHelperIds(key)) {
            const auto helper = CreateUiHelper(key, id, domain);
            if (!helper->GetSettingsWidget(0))
                continue;
            Subject subject{JoinPath(key, id),
                            [helper] { return helper->GetSettingsWidget(0); },
                            ConstraintsOf(key, id),
                            DefaultsOf(key, id),
                            {}};
            AddNodes(subject, BuiltInCodecNodes(key, id));
            subjects.push_back(subject);
        }
    }

    for (const std::string& key :
         {Proc::IFilterResample::CLASS_ID, Proc::IFilterFrameRate::CLASS_ID, Proc::IFilterResize::CLASS_ID}) {
        const auto helper = CreateUiHelper(key, "", domain);
        Subject subject{
            key, [helper] { return helper->GetSettingsWidget(0); }, ConstraintsOf(key, ""), DefaultsOf(key, ""), {}};
        AddNodes(subject, BuiltInNodes(key));
        subjects.push_back(subject);
    }

    for (const std::string& id : {Conf::IFormatFile::FORMAT_MP4, Conf::IFormatFile::FORMAT_DVD}) {
        const auto helper = CreateUiHelperFormat(id, domain);
        if (!helper->GetSettingsFormatWidget())
            continue;
        Subject subject{id,
                        [helper] { return helper->GetSettingsFormatWidget(); },
                        ConstraintsOf(IPreset::KEY_FORMAT, id),
                        DefaultsOf(IPreset::KEY_FORMAT, id),
                        {}};
        std::vector<Property> nodes;
        for (const Conf::PresetPtr& preset : StandIn::BuiltInPresets().presets) {
            const Property format = preset->GetFormat();
            if (format.ChildExists(Conf::IFormatFile::TAG_CONTAINER)
                && format[Conf::IFormatFile::TAG_CONTAINER].HasSameData(Value(id)))
                nodes.push_back(format);
        }
        AddNodes(subject, nodes);
        subjects.push_back(subject);
    }
    return subjects;
}

/// The paths of the values of \a tree, and of its arrays without children.
void CollectLeaves(const Property& tree, const std::string& path, std::vector<std::string>& leaves)
{
    for (const Property& child : tree) {
        const std::string childPath = path.empty() ? child.GetName() : JoinPath(path, child.GetName());
        if (child.GetType() == PropertyTypes::Array && child.Count() > 0)
            CollectLeaves(child, childPath, leaves);
        else
            leaves.push_back(childPath);
    }
}

std::vector<std::string> LeavesOf(const Property& tree)
{
    std::vector<std::string> leaves;
    CollectLeaves(tree, {}, leaves);
    return leaves;
}

/// \a tree without the node at \a path.
Property Without(const Property& tree, const std::string& path)
{
    const std::size_t split = path.find(Property::SEPARATOR);
    const std::string key = path.substr(0, split);
    Property result(tree.GetName());
    for (const Property& child : tree) {
        if (child.GetName() != key)
            result.Add(child);
        else if (split != std::string::npos)
            result.Add(Without(child, path.substr(split + Property::SEPARATOR.size())));
    }
    return result;
}

/// A tree that no built-in preset holds, made from one of them by one change at one path.
struct Foreign
{
    std::string what;
    std::string path;
    Property tree;
    /// The change keeps the value the same, in another kind.
    bool sameValue;
};

std::vector<Foreign> ForeignTreesOf(const Property& tree)
{
    std::vector<Foreign> trees;
    for (const std::string& path : LeavesOf(tree)) {
        const Property& leaf = tree.ChildByPath(path);
        const auto with = [&](const std::string& what, const std::string& at, const Property& value, bool same) {
            Property changed = tree;
            changed.ChildByPath(at).CopyDataFrom(value);
            trees.push_back({what, at, changed, same});
        };

        trees.push_back({"without it", path, Without(tree, path), false});
        for (const PropertyTypes kind : {PropertyTypes::Int64, PropertyTypes::Double, PropertyTypes::String}) {
            if (kind == leaf.GetType())
                continue;
            if (const std::optional<Property> same = Gui::SameValueAs(kind, leaf))
                with("the same value in another kind", path, *same, true);
        }
        if (leaf.GetType() != PropertyTypes::Bool)
            with("a bool", path, Value(true), false);
        if (leaf.GetType() != PropertyTypes::String)
            with("a text", path, Value("odd"), false);
        with("a tree", path, Tree("", R"({"odd": 1})"), false);

        const std::size_t parent = path.rfind(Property::SEPARATOR);
        if (parent != std::string::npos)
            with("a value in place of its node", path.substr(0, parent), Value(5LL), false);
    }
    return trees;
}

/// Where \a tree holds a value or an array without children at \a path, that value.
std::optional<Property> At(const Property& tree, const std::string& path)
{
    if (!tree.ChildExistsByPath(path))
        return std::nullopt;
    return tree.ChildByPath(path);
}

bool IsUnder(const std::string& path, const std::string& node)
{
    return path == node || path.rfind(node + Property::SEPARATOR, 0) == 0
           || node.rfind(path + Property::SEPARATOR, 0) == 0;
}

// Every widget that the factories hand out, given a built-in tree changed at one place as presets from
// elsewhere are: it loads, never throws, keeps every other setting as it keeps them from the built-in tree,
// invents no empty node, shows the value where it is the same in another kind, and gives back what it shows.
TEST(ForeignTrees, EveryWidgetLoadsWhatItCanAndGivesBackExactlyWhatItShows)
{
    int trees = 0;
    int settled = 0;
    for (const Subject& subject : Subjects()) {
        const std::vector<std::string> tags = LeavesOf(subject.defaults);
        for (const Property& node : subject.nodes) {
            const Gui::SettingsWidgetPtr plain = subject.make();
            Owner plainOwner(*plain);
            plainOwner.Load(subject.constraints, node);
            const Property expected = plain->GetData();

            for (const Foreign& foreign : ForeignTreesOf(node)) {
                SCOPED_TRACE(subject.name + ": " + foreign.path + " as " + foreign.what + " in "
                             + Gui::Serialized(node));
                ++trees;
                const Gui::SettingsWidgetPtr widget = subject.make();
                Owner owner(*widget);
                Property got("");
                try {
                    owner.Load(subject.constraints, foreign.tree);
                    got = widget->GetData();
                } catch (const std::exception& error) {
                    ADD_FAILURE() << "throws " << error.what();
                    continue;
                }

                for (const std::string& path : LeavesOf(got)) {
                    const Property& value = got.ChildByPath(path);
                    if (value.GetType() == PropertyTypes::Array) {
                        const std::optional<Property> given = At(foreign.tree, path);
                        EXPECT_TRUE(given && given->GetType() == PropertyTypes::Array)
                            << path << " is an empty node that the tree did not hold";
                    }
                }
                // Where the changed setting came back as loaded or as given, nothing else may differ; where it
                // fell back to another value, what follows from it (the DVD standard's frame size) differs too.
                const std::optional<Property> changed = At(got, foreign.path);
                const bool kept = changed == At(expected, foreign.path) || changed == At(foreign.tree, foreign.path);
                EXPECT_TRUE(kept || !foreign.sameValue) << testing::PrintToString(changed);
                if (kept) {
                    ++settled;
                    for (const std::string& path : LeavesOf(expected)) {
                        if (!IsUnder(path, foreign.path)) {
                            EXPECT_EQ(At(got, path), At(expected, path)) << path;
                        }
                    }
                }
                for (const std::string& tag : tags) {
                    const Conf::ConsumerPtr control = widget->GetControl(tag);
                    const Property shown = control ? control->GetValue() : Property("");
                    if (!shown.IsEmpty()) {
                        const std::optional<Property> kept = At(got, tag);
                        EXPECT_TRUE(kept && kept->HasSameData(shown))
                            << tag << " shows " << testing::PrintToString(shown) << " but gives back "
                            << testing::PrintToString(kept);
                    }
                }
            }
        }
    }
    EXPECT_GT(trees, 500);
    EXPECT_GT(settled, trees / 2);
}

} // namespace
} // namespace Zelnor::Test

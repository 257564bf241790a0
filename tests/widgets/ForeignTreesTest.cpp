#include "Owner.h"

#include <support/Mutations.h>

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

/// Where \a tree holds a value or an array without children at \a path, that value.
std::optional<Property> At(const Property& tree, const std::string& path)
{
    if (!tree.ChildExistsByPath(path))
        return std::nullopt;
    return tree.ChildByPath(path);
}

/// The data of \a value, apart from its name, byte for byte.
std::string DataText(const Property& value)
{
    Property data("");
    data.CopyDataFrom(value);
    return Gui::Serialized(data);
}

/// Equality of the data, in which NaN is itself.
bool Same(const std::optional<Property>& one, const std::optional<Property>& other)
{
    return one.has_value() == other.has_value() && (!one || DataText(*one) == DataText(*other));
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
    const std::vector<Subject> subjects = Subjects();
    // The nodes given to widgets of one class hold mostly the same settings: each kind of change goes to one of
    // them in turn, so that every setting of the class meets every kind once.
    std::map<std::string, std::size_t> turns;
    const auto classOf = [](const Subject& subject) {
        return std::string(subject.make()->GetWidgetPtr()->metaObject()->className());
    };
    for (const Subject& subject : subjects)
        turns[classOf(subject)] += subject.nodes.size();
    std::map<std::string, std::size_t> turn;

    int trees = 0;
    int settled = 0;
    for (const Subject& subject : subjects) {
        const std::vector<std::string> tags = LeavesOf(subject.defaults);
        const std::string widgetClass = classOf(subject);
        for (const Property& node : subject.nodes) {
            const std::size_t mine = turn[widgetClass]++;
            const Gui::SettingsWidgetPtr plain = subject.make();
            Owner plainOwner(*plain);
            plainOwner.Load(subject.constraints, node);
            const Property expected = plain->GetData();

            for (const Mutation& mutation : MutationsOf(node)) {
                if (std::hash<std::string>()(mutation.what) % turns[widgetClass] != mine)
                    continue;
                SCOPED_TRACE(subject.name + ": " + mutation.path + " as " + mutation.what + " in "
                             + Gui::Serialized(node));
                ++trees;
                const Property tree = Mutated(node, mutation);
                const Gui::SettingsWidgetPtr widget = subject.make();
                Owner owner(*widget);
                Property got("");
                try {
                    owner.Load(subject.constraints, tree);
                    got = widget->GetData();
                } catch (const std::exception& error) {
                    ADD_FAILURE() << "throws " << error.what();
                    continue;
                }

                for (const std::string& path : LeavesOf(got)) {
                    const Property& value = got.ChildByPath(path);
                    if (value.GetType() == PropertyTypes::Array) {
                        const std::optional<Property> given = At(tree, path);
                        EXPECT_TRUE(given && given->GetType() == PropertyTypes::Array)
                            << path << " is an empty node that the tree did not hold";
                    }
                }
                // Where the changed setting came back as loaded or as given, nothing else may differ; where it
                // fell back to another value, what follows from it (the DVD standard's frame size) differs too.
                const std::optional<Property> changed = At(got, mutation.path);
                const bool kept = Same(changed, At(expected, mutation.path)) || Same(changed, At(tree, mutation.path));
                EXPECT_TRUE(kept || !mutation.sameValue) << testing::PrintToString(changed);
                if (kept) {
                    ++settled;
                    for (const std::string& path : LeavesOf(expected)) {
                        if (!IsUnder(path, mutation.path)) {
                            EXPECT_PRED2(Same, At(got, path), At(expected, path)) << path;
                        }
                    }
                }
                for (const std::string& tag : tags) {
                    const Conf::ConsumerPtr control = widget->GetControl(tag);
                    const Property shown = control ? control->GetValue() : Property("");
                    if (!shown.IsEmpty()) {
                        const std::optional<Property> kept = At(got, tag);
                        EXPECT_TRUE(Same(kept, shown)) << tag << " shows " << testing::PrintToString(shown)
                                                       << " but gives back " << testing::PrintToString(kept);
                    }
                }
            }
        }
    }
    EXPECT_GT(trees, 500);
    EXPECT_GT(settled, trees / 2);
}

// What a widget gives back is what it shows: loading it again, into a new widget, into the same one after a
// reset or straight over what it holds, gives the same tree back, byte for byte and member for member.
TEST(ForeignTrees, EveryWidgetGivesBackWhatItWasGivenByItself)
{
    int trees = 0;
    for (const Subject& subject : Subjects()) {
        // Each kind of change goes to one of the subject's nodes, at every place of it.
        for (std::size_t mine = 0; mine < subject.nodes.size(); ++mine) {
            const Property& node = subject.nodes[mine];
            std::vector<Property> given{node};
            for (const Mutation& mutation : MutationsOf(node)) {
                if (std::hash<std::string>()(mutation.what) % subject.nodes.size() == mine)
                    given.push_back(Mutated(node, mutation));
            }
            for (const Property& tree : given) {
                SCOPED_TRACE(subject.name + ": " + Gui::Serialized(tree));
                ++trees;
                const Gui::SettingsWidgetPtr widget = subject.make();
                Owner owner(*widget);
                Property back("");
                try {
                    owner.Load(subject.constraints, tree);
                    back = widget->GetData();
                } catch (const std::exception&) {
                    // The test of the first load reports it.
                    continue;
                }
                const std::string first = Gui::Serialized(back);

                const Gui::SettingsWidgetPtr fresh = subject.make();
                Owner freshOwner(*fresh);
                freshOwner.Load(subject.constraints, back);
                EXPECT_EQ(Gui::Serialized(fresh->GetData()), first) << "in a new widget";

                widget->SetData(back);
                EXPECT_EQ(Gui::Serialized(widget->GetData()), first) << "over what the widget holds";

                owner.Load(subject.constraints, back);
                EXPECT_EQ(Gui::Serialized(widget->GetData()), first) << "after a reset";
            }
        }
    }
    EXPECT_GT(trees, 1000);
}

} // namespace
} // namespace Zelnor::Test

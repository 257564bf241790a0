/*
 * Checks how constraint values travel to a control and how a whole settings form is built from a
 * description. A journal stands in for the control and records calls in order, so the tests
 * compare exact call sequences. The proxy passes values through a filter and converters on their
 * way to the target, while the merger collects several sets and hands on what they have in common
 * once the constraints are applied. The form tests feed property trees to the generator and then
 * look at rows, logged warnings, notification paths and the resulting data.
 */
#include <support/Support.h>

#include <Gui/Tevrin/ConstraintMerger.h>
#include <Gui/Tevrin/ProxyPropertyComponent.h>
#include <Gui/Tevrin/WidgetGenerator.h>
#include <StandIn/DataHelpers.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

namespace Zelnor::Test {
namespace {

using Gui::ConstraintMerger;
using Gui::NamedValue;
using Gui::ProxyPropertyComponent;

/// A consumer that writes down every call it receives, one line each.
class Journal final : public RefCounted<Conf::IConstraintConsumer>
{
public:
    void Reset() override { lines.emplace_back("Reset"); }
    // Only the name is recorded, so a test that depends on the value has to make it visible
    // through the name or through SetValue.
    void AddValue(const std::string& name, const Property& /*value*/) override { lines.push_back("Add " + name); }
    void Commit() override { lines.emplace_back("Commit"); }
    // The overloads write different words, so a range that changed its type on the way would show.
    // std::to_string gives a double six decimals: 2.5 becomes "2.500000".
    void SetMaxValue(double value) override { lines.push_back("Max double " + std::to_string(value)); }
    void SetMaxValue(long long value) override { lines.push_back("Max integer " + std::to_string(value)); }
    void SetMinValue(double value) override { lines.push_back("Min double " + std::to_string(value)); }
    void SetMinValue(long long value) override { lines.push_back("Min integer " + std::to_string(value)); }
    void SetStep(double value) override { lines.push_back("Step double " + std::to_string(value)); }
    void SetStep(long long value) override { lines.push_back("Step integer " + std::to_string(value)); }
    // A fixed text, so that a conversion on the way out can be recognised: "held" becomes "held
    // out".
    Property GetValue() const override { return Value(std::string("held")); }
    void SetValue(const Property& value) override { lines.push_back("Set " + Core::PropertyValueToString(value)); }

    std::vector<std::string> lines;
};

// The value repeats the name, so a converted selection can be traced to its entry: "c" is set as
// "c!".
NamedValue Named(const std::string& name)
{
    return {name, Value(name)};
}

ProxyPropertyComponent::Values FiveValues()
{
    return {Named("a"), Named("b"), Named("c"), Named("d"), Named("e")};
}

// The target receives the filter's entries one by one, and the converted selection directly after
// the chosen entry. With selection 2 that is Add a, Add b, Add c, Set c!, Add d, Add e.
TEST(Proxy, SelectsTheChosenEntryWhileTheTargetHoldsOnlyThoseBeforeIt)
{
    // Indexes run from 0 to 4 here, so -1 and 5 both lie outside and select nothing, while the
    // entries are still added.
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {0, {"Add a", "Set a!", "Add b", "Add c", "Add d", "Add e"}},
        {2, {"Add a", "Add b", "Add c", "Set c!", "Add d", "Add e"}},
        {-1, {"Add a", "Add b", "Add c", "Add d", "Add e"}},
        {5, {"Add a", "Add b", "Add c", "Add d", "Add e"}},
    };
    for (const auto& [selection, expected] : cases) {
        const boost::intrusive_ptr<Journal> target = new Journal;
        std::vector<std::size_t> offered;
        // A structured binding can't be captured directly in C++17, hence the copy made by the
        // init capture. The converter given last works on the way in; the one for the way out is
        // left off.
        const Conf::ConsumerPtr proxy = ProxyPropertyComponent::Create(
            target,
            [&offered, selection = selection](const ProxyPropertyComponent::Values& values, int& selected) {
                offered.push_back(values.size());
                selected = selection;
                return FiveValues();
            },
            [](const Property& value) { return Value(value.GetString() + "!"); });
        // The filter's result replaces what was added, so "x" never reaches the target. The filter
        // sees this one value, and runs once, on Commit.
        proxy->AddValue("x", Value(1LL));
        proxy->Commit();
        EXPECT_EQ(target->lines, expected) << selection;
        EXPECT_EQ(offered, std::vector<std::size_t>{1});
    }
}

TEST(Proxy, ConvertsOnTheWayInAndOutAndForwardsRangesAsTheyAre)
{
    const boost::intrusive_ptr<Journal> target = new Journal;
    std::vector<std::size_t> offered;
    const auto filter = [&offered](const ProxyPropertyComponent::Values& values, int& /*selected*/) {
        offered.push_back(values.size());
        return ProxyPropertyComponent::Values{};
    };
    // The empty third argument means no conversion on the way in, so "in" arrives unchanged, while
    // reading goes through the last converter.
    const Conf::ConsumerPtr proxy = ProxyPropertyComponent::Create(
        target, filter, {}, [](const Property& value) { return Value(value.GetString() + " out"); });

    proxy->SetStep(5LL);
    proxy->SetMaxValue(2.5);
    proxy->SetValue(Value(std::string("in")));
    // The filter runs on each Commit, even with nothing added, and is offered 0, 1 and, after
    // Reset, again 0 values.
    proxy->Commit();
    proxy->AddValue("a", Value(1LL));
    proxy->Commit();
    proxy->Reset();
    proxy->Commit();
    // The filter returned no entries, so there is no Add line, and the proxy's Commit isn't passed
    // on either.
    EXPECT_EQ(target->lines, (std::vector<std::string>{"Step integer 5", "Max double 2.500000", "Set in", "Reset"}));
    EXPECT_EQ(offered, (std::vector<std::size_t>{0, 1, 0}));
    EXPECT_EQ(proxy->GetValue(), Value(std::string("held out")));
}

/// What the target of a merger is offered when constraints offer these sets, one Commit each.
std::vector<std::string> Merged(const std::vector<std::vector<std::string>>& sets)
{
    const boost::intrusive_ptr<Journal> target = new Journal;
    const boost::intrusive_ptr<ConstraintMerger> merger = ConstraintMerger::Create(target);
    for (const std::vector<std::string>& set : sets) {
        for (const std::string& value : set)
            merger->AddValue(value, Value(value));
        // Each Commit closes one set; the values reach the target only through ApplyConstraints
        // below, already merged.
        merger->Commit();
    }
    merger->ApplyConstraints();
    EXPECT_EQ(merger->GetControl(), target);
    return target->lines;
}

TEST(Merger, OffersWhatEverySetAllowsInTheOrderOfTheSmallest)
{
    Log log;
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Merged({{"a", "b", "c"}}), (Lines{"Add a", "Add b", "Add c", "Commit"}));
    // The second set is the smaller one and so gives the order: c before a.
    EXPECT_EQ(Merged({{"a", "b", "c"}, {"c", "a"}}), (Lines{"Add c", "Add a", "Commit"}));
    // With sets of equal size the first gives the order.
    EXPECT_EQ(Merged({{"a", "b"}, {"b", "a"}}), (Lines{"Add a", "Add b", "Commit"}));
    // When there are only empty sets the target hears nothing, not even Commit. Sets that exclude
    // each other, as further below, do end in a Commit with no values, and log an error.
    EXPECT_EQ(Merged({{}, {}}), Lines{});
    // Checked before the disjoint sets are merged, so that the error found afterwards can only
    // come from them.
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(Merged({{"a"}, {"b"}}), Lines{"Commit"});
    EXPECT_THAT(
        log.Errors(),
        testing::ElementsAre("ConstraintMerger::ApplyConstraints: Constraints values does not have intersection."));
}

// Values are found in the other sets by their own equality: -0 is 0, a tree is its children, and a value
// that equals nothing (NaN) still passes where no other set is asked about it.
TEST(Merger, FindsInTheOtherSetsExactlyTheValuesThatEqualThoseOfTheChosenOne)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // The two trees differ in a single child, 288 against 289, which must be enough to make them
    // unequal.
    const Property tree = Tree("", R"({"width": 352, "height": 288})");
    const Property otherTree = Tree("", R"({"width": 352, "height": 289})");
    // Each case pairs the committed sets with the expected lines. An integer 1 doesn't match a
    // double 1.0, and "one" doesn't match "ONE" although the values agree. In the second case the
    // set with one tree is the smaller, and its tree is found as the second entry of the other
    // set. A single set is passed on as it is, so both NaN entries survive there, but NaN is
    // dropped as soon as it must be found in a second set.
    const std::vector<std::pair<std::vector<std::vector<NamedValue>>, std::vector<std::string>>> cases{
        {{{{"zero", Value(0.0)}}, {{"zero", Value(-0.0)}}}, {"Add zero", "Commit"}},
        {{{{"size", tree}}, {{"size", otherTree}, {"size", tree}}}, {"Add size", "Commit"}},
        {{{{"size", tree}}, {{"size", otherTree}}}, {"Commit"}},
        {{{{"one", Value(1LL)}}, {{"one", Value(1.0)}}}, {"Commit"}},
        {{{{"one", Value(1LL)}, {"two", Value(2LL)}}, {{"ONE", Value(1LL)}, {"two", Value(2LL)}}},
         {"Add two", "Commit"}},
        {{{{"nan", Value(nan)}, {"nan", Value(nan)}}}, {"Add nan", "Add nan", "Commit"}},
        {{{{"nan", Value(nan)}}, {{"nan", Value(nan)}}}, {"Commit"}},
    };
    for (const auto& [sets, expected] : cases) {
        const boost::intrusive_ptr<Journal> target = new Journal;
        const boost::intrusive_ptr<ConstraintMerger> merger = ConstraintMerger::Create(target);
        for (const std::vector<NamedValue>& set : sets) {
            for (const auto& [name, value] : set)
                merger->AddValue(name, value);
            merger->Commit();
        }
        merger->ApplyConstraints();
        EXPECT_EQ(target->lines, expected) << testing::PrintToString(sets);
    }
}

TEST(Merger, ComparesValuesAsWellAsNamesAndPassesRangesOn)
{
    const boost::intrusive_ptr<Journal> target = new Journal;
    const boost::intrusive_ptr<ConstraintMerger> merger = ConstraintMerger::Create(target);
    merger->AddValue("a", Value(1LL));
    merger->AddValue("b", Value(2LL));
    merger->Commit();
    // A range is forwarded at once, so it precedes the merged values even though the first set was
    // committed earlier.
    merger->SetMinValue(3LL);
    // Same name as in the first set but 1.5 instead of 1, so "a" drops out and only "b" remains.
    merger->AddValue("a", Value(1.5));
    merger->AddValue("b", Value(2LL));
    merger->Commit();
    merger->ApplyConstraints();
    EXPECT_EQ(target->lines, (std::vector<std::string>{"Min integer 3", "Add b", "Commit"}));

    // Reset reaches the target and also forgets the collected sets: applying again adds no line
    // after it.
    merger->Reset();
    merger->ApplyConstraints();
    EXPECT_EQ(target->lines.back(), "Reset");

    // A merger without a target must still accept the whole sequence; it then has an empty value
    // and no control.
    const boost::intrusive_ptr<ConstraintMerger> alone = ConstraintMerger::Create(nullptr);
    alone->AddValue("a", Value(1LL));
    alone->Commit();
    alone->ApplyConstraints();
    EXPECT_TRUE(alone->GetValue().IsEmpty());
    EXPECT_EQ(alone->GetControl(), nullptr);
}

// The identifier is also the property's own name, which the warnings quote. With an empty label
// the key is left out altogether, and the row gets no label.
Property Entry(const std::string& id, const std::string& control, const std::string& label = {})
{
    Property entry(id);
    entry.SetChildT(Gui::ISettingsWidget::KEY_PARAMETER_ID, id);
    entry.SetChildT(Gui::ISettingsWidget::KEY_CONTROL_TYPE_ID, control);
    if (!label.empty())
        entry.SetChildT(Gui::ISettingsWidget::KEY_LABEL_LID, label);
    return entry;
}

TEST(GeneratedWidget, HasARowForEachWellFormedEntryInOrder)
{
    using Gui::ISettingsWidget;
    Log log;
    Property description("description");
    description.Add(Entry("codec", ISettingsWidget::CONTROL_TYPE_COMBO, "Codec"));
    // A text where an array of fields is expected; the entry is skipped with a warning.
    description.Add(Property("broken", "not an array"));
    description.Add(Entry("name", ISettingsWidget::CONTROL_TYPE_EDIT));
    Property slider = Entry("quality", ISettingsWidget::CONTROL_TYPE_SLIDER, "Quality");
    slider.SetChildT(ISettingsWidget::CONTROL_SLIDER_LABEL_RIGHT, std::string());
    description.Add(slider);
    description.Add(Entry("passes", ISettingsWidget::CONTROL_TYPE_SPIN));
    description.Add(Entry("fast", ISettingsWidget::CONTROL_TYPE_CHECKBOX));
    // "dial" is no known control type. The row is kept with its label but without a field, and no
    // warning is logged.
    description.Add(Entry("fancy", "dial", "Fancy"));
    // A repeated identifier is allowed and gets a row and a control of its own.
    description.Add(Entry("fast", ISettingsWidget::CONTROL_TYPE_CHECKBOX));
    Property incomplete("incomplete");
    incomplete.SetChildT(ISettingsWidget::KEY_PARAMETER_ID, std::string("x"));
    description.Add(incomplete);

    const Gui::SettingsWidgetPtr widget = Gui::WidgetGenerator::Create(description, "core");
    ASSERT_TRUE(widget);
    QWidget* form = widget->GetWidgetPtr();
    auto* layout = Find<QFormLayout>(form, "layout");
    // Nine entries were added; "broken" and "incomplete" are skipped, which leaves seven rows,
    // numbered from 0 in the order of the description.
    ASSERT_EQ(layout->rowCount(), 7);
    EXPECT_EQ(qobject_cast<QLabel*>(layout->itemAt(0, QFormLayout::LabelRole)->widget())->text(), "Codec");
    EXPECT_EQ(layout->itemAt(1, QFormLayout::LabelRole), nullptr);
    EXPECT_NE(qobject_cast<QLineEdit*>(layout->itemAt(1, QFormLayout::FieldRole)->widget()), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(layout->itemAt(5, QFormLayout::LabelRole)->widget())->text(), "Fancy");
    EXPECT_EQ(layout->itemAt(5, QFormLayout::FieldRole), nullptr);
    EXPECT_EQ(widget->GetControl("fancy"), nullptr);
    EXPECT_EQ(widget->GetMaxLabelWidth(), 0);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre("Parameter 'broken' is not an array.",
                                                     "Parameter 'incomplete' doesn't have all mandatory fields."));

    // The slider shows its value beside it, and every edit names its parameter under the empty root key.
    RecordingSink sink;
    widget->AddNotificationSink(&sink);
    auto* quality = Find<QSlider>(form);
    EXPECT_EQ(quality->maximum(), 100);
    // The field of row 2 is a layout instead of a widget, and its item 1 is the label that shows
    // the number.
    auto* value = qobject_cast<QLabel*>(layout->itemAt(2, QFormLayout::FieldRole)->layout()->itemAt(1)->widget());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text(), "0");
    widget->SetData(Tree("", R"({"quality": 42, "name": "abc", "passes": 2})"));
    EXPECT_EQ(value->text(), "42");
    // Setting data notifies as well. Other paths may be reported too, so only these three are
    // required.
    EXPECT_THAT(sink.paths, testing::IsSupersetOf({"/quality", "/name", "/passes"}));

    const QList<QCheckBox*> checks = form->findChildren<QCheckBox*>();
    ASSERT_EQ(checks.size(), 2);
    // Drops the paths reported by SetData, so that only the two clicks are counted.
    sink.paths.clear();
    checks[0]->click();
    checks[1]->click();
    EXPECT_THAT(sink.paths, testing::ElementsAre("/fast", "/fast"));
    // Both boxes write the same key. If the first click had also checked the second box, the
    // second click would have cleared it and left false.
    EXPECT_EQ(widget->GetData()["fast"], Property("fast", true));

    form->resize(form->sizeHint());
    Show(*form);
    ExpectCleanLayout(*form, "GeneratedWidget");
}

// Entries whose fields are of the wrong kinds are skipped: they never throw, nor bind a control to the root.
TEST(GeneratedWidget, SkipsEntriesWhoseFieldsAreNoTextsOrWhoseIdentifierNamesNoSetting)
{
    using Gui::ISettingsWidget;
    Log log;
    Property description("description");
    // None of these three identifiers names a setting below the root. A control bound to the root
    // would write over the whole tree.
    description.Add(Entry("", ISettingsWidget::CONTROL_TYPE_EDIT, "Root"));
    description.Add(Entry("/", ISettingsWidget::CONTROL_TYPE_EDIT, "Root"));
    description.Add(Entry("//", ISettingsWidget::CONTROL_TYPE_EDIT, "Root"));
    Property numbered = Entry("numbered", ISettingsWidget::CONTROL_TYPE_EDIT);
    // Replaces the identifier with a number but leaves the property's name, so the warning can
    // still say 'numbered'.
    numbered.SetChildT(ISettingsWidget::KEY_PARAMETER_ID, 7LL);
    description.Add(numbered);
    Property flagged = Entry("flagged", ISettingsWidget::CONTROL_TYPE_SPIN);
    // A label may be missing, but one that is present has to be a text.
    flagged.SetChild(ISettingsWidget::KEY_LABEL_LID, Value(true));
    description.Add(flagged);
    Property typed = Entry("typed", ISettingsWidget::CONTROL_TYPE_SPIN);
    typed.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, Tree("", R"({"kind": "spin"})"));
    description.Add(typed);
    // The one valid entry comes last, which shows that the skipped ones don't stop the generator.
    description.Add(Entry("name", ISettingsWidget::CONTROL_TYPE_EDIT));

    Gui::SettingsWidgetPtr widget;
    ASSERT_NO_THROW(widget = Gui::WidgetGenerator::Create(description, "core"));
    ASSERT_TRUE(widget);
    EXPECT_EQ(Find<QFormLayout>(widget->GetWidgetPtr(), "layout")->rowCount(), 1);
    // Only the start of each warning is compared, in the order of the entries.
    EXPECT_THAT(log.Warnings(),
                testing::ElementsAre(
                    testing::StartsWith("Parameter '' needs"), testing::StartsWith("Parameter '/' needs"),
                    testing::StartsWith("Parameter '//' needs"), testing::StartsWith("Parameter 'numbered' needs"),
                    testing::StartsWith("Parameter 'flagged' needs"), testing::StartsWith("Parameter 'typed' needs")));

    // "other" has no control in the form. It must survive the edit below, which may change "name"
    // alone.
    widget->SetData(Tree("", R"({"name": "abc", "other": 1})"));
    TypeOver(Find<QLineEdit>(widget->GetWidgetPtr()), "typed");
    EXPECT_EQ(Gui::Serialized(widget->GetData()), Gui::Serialized(Tree("", R"({"name": "typed", "other": 1})")));
}

TEST(GeneratedWidget, NeedsAnArrayToDescribeIt)
{
    Log log;
    EXPECT_FALSE(Gui::WidgetGenerator::Create(Property("d", "text"), "core"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("The 'description' parameter must be an array."));
    // A property without children or value counts as an empty array, so it gives a form with no
    // rows, where a text gives no widget at all.
    const Gui::SettingsWidgetPtr empty = Gui::WidgetGenerator::Create(Property("d"), "core");
    ASSERT_TRUE(empty);
    EXPECT_EQ(Find<QFormLayout>(empty->GetWidgetPtr(), "layout")->rowCount(), 0);
}

} // namespace
} // namespace Zelnor::Test

/*
 * Exercises SettingsWidget through a small form that maps a combo box and a line edit to paths in
 * a Property tree. SetConstraints fills the controls, SetData pushes a tree into them, GetData
 * merges their values back into the stored tree, and Notify tells the sinks the full path of a
 * change. Sinks may react in the middle of this by unsubscribing others, dropping the last
 * reference or reading the tree back. Reference counts and Qt parents both affect how long a form
 * lives, and several cases settle which one decides. Typed child access on Property is covered at
 * the end.
 */
#include <support/Support.h>

#include <Gui/Tevrin/NumericLineEdit.h>
#include <Gui/Tevrin/PropertyComboBox.h>
#include <Gui/Tevrin/PropertyEditBox.h>
#include <Gui/Tevrin/SettingsWidget.h>
#include <StandIn/DataHelpers.h>

#include <boost/exception/get_error_info.hpp>

#include <QComboBox>
#include <QLabel>
#include <QPointer>

namespace Zelnor::Test {
namespace {

using Gui::NumericLineEdit;
using Gui::PropertyComboBox;
using Gui::PropertyEditBox;

const std::string CODEC = "codec";
// This tag is a path of two levels, so storing the number needs a node "rate" with a child
// "value".
const std::string RATE = JoinPath("rate", "value");

/// The smallest concrete settings widget: a list under "codec" and a number under "rate/value".
class Form final : public Gui::SettingsWidget<>
{
public:
    // The widgets are children of the form, so the raw pointers are good for as long as the form
    // lives. The edit is followed through textEdited, which a plain setText does not emit, whereas
    // the combo box also reports selections made by code.
    explicit Form(const std::string& rootKey, QWidget* parent = nullptr)
        : SettingsWidget(rootKey, parent)
        , box(new QComboBox(this))
        , edit(new NumericLineEdit(this))
        , label(new QLabel(QStringLiteral("A rather long label"), this))
    {
        RegisterControl(CODEC, PropertyComboBox::Create(box, "core"));
        RegisterControl(RATE, PropertyEditBox::Create(edit));
        RegisterLabel(label);
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Notify(CODEC); });
        connect(edit, &QLineEdit::textEdited, this, [this] { Notify(RATE); });
    }

    using SettingsWidgetImpl::RegisterControl;

    QComboBox* box;
    QLineEdit* edit;
    QLabel* label;
};

// With no entry for the rate, the edit gets no range and so no kind to read in; digits typed
// before a number was set come back as text.
Conf::ConstraintMap Codecs()
{
    return {{CODEC, StandIn::ParseConstraint(R"({"values": ["aac", "mp3", "flac"]})")}};
}

TEST(SettingsWidget, AnnouncesTheFullPathToEverySinkOnceInAddressOrder)
{
    // Elements of an array have ascending addresses, which makes the expected order known:
    // sinks[0] before sinks[1].
    std::array<RecordingSink, 2> sinks;
    std::vector<const RecordingSink*> order;
    for (RecordingSink& sink : sinks)
        sink.reaction = [&order, &sink] { order.push_back(&sink); };

    const boost::intrusive_ptr<Form> form = new Form("");
    // The sinks are added in the opposite order and one of them twice; neither may show in the
    // calls.
    form->AddNotificationSink(&sinks[1]);
    form->AddNotificationSink(&sinks[0]);
    form->AddNotificationSink(&sinks[1]);
    form->SetConstraints(Codecs());
    form->SetData(Tree("", R"({"codec": "mp3"})"));

    // Filling the box, committing the offer and selecting the stored item are changes like any other.
    EXPECT_THAT(sinks[0].paths, testing::Each(Property::SEPARATOR + CODEC));
    // The first item becoming current, the commit clearing it and "mp3" being selected make three.
    // The data holds no rate, so the edit adds nothing.
    EXPECT_THAT(sinks[0].paths, testing::SizeIs(3));
    EXPECT_EQ(sinks[1].paths, sinks[0].paths);
    EXPECT_EQ(order,
              (std::vector<const RecordingSink*>{&sinks[0], &sinks[1], &sinks[0], &sinks[1], &sinks[0], &sinks[1]}));

    form->RemoveNotificationSink(&sinks[0]);
    // A null sink is accepted and has no effect.
    form->RemoveNotificationSink(nullptr);
    TypeOver(form->edit, "12");
    EXPECT_THAT(sinks[1].paths, testing::Contains(Property::SEPARATOR + RATE));
    EXPECT_THAT(sinks[0].paths, testing::SizeIs(3));
}

TEST(SettingsWidget, ASinkMayUnsubscribeOthersOrReleaseTheWidgetWhileItIsTold)
{
    RecordingSink first;
    RecordingSink second;
    // The calls follow the addresses of the sinks, and those of two locals are not known in
    // advance, so the roles are given out at run time.
    RecordingSink& earlier = &first < &second ? first : second;
    RecordingSink& later = &first < &second ? second : first;

    boost::intrusive_ptr<Form> form = new Form("root");
    form->SetConstraints(Codecs());
    form->AddNotificationSink(&earlier);
    form->AddNotificationSink(&later);
    // A QPointer turns null when the widget is deleted, so it shows the deletion without keeping
    // the widget alive.
    const QPointer<QWidget> widget = form.get();

    // Told from inside the box's own signal and slot, which run on after the widget has lost its owner.
    earlier.reaction = [&] {
        // The later sink is still due in this same round, so its removal must take effect at once.
        // Emptying form then drops the last reference while the combo box is still emitting its
        // signal.
        form->RemoveNotificationSink(&later);
        form.reset();
    };
    // The reaction empties form during the next call, so the box is reached through a separate raw
    // pointer.
    Form* raw = form.get();
    raw->box->setCurrentIndex(1);

    EXPECT_THAT(earlier.paths, testing::ElementsAre(JoinPath("root", CODEC)));
    EXPECT_TRUE(later.paths.empty());
    // The deletion is left to the event loop, so the signal and the slot can finish on a living
    // widget.
    ProcessEvents();
    EXPECT_TRUE(widget.isNull());
}

TEST(SettingsWidget, NotifyingNeverDeletesAWidgetThatNobodyCounts)
{
    QWidget window;
    // The form is held by its Qt parent alone, and no intrusive_ptr is made here. If a
    // notification takes a reference for its own duration, the count drops back to zero at the
    // end, and that must not be mistaken for the last owner leaving.
    auto* form = new Form("", &window);
    RecordingSink sink;
    form->AddNotificationSink(&sink);
    const QPointer<QWidget> widget = form;

    TypeOver(form->edit, "7");
    // Gives a deferred deletion the chance to happen before the pointer is looked at.
    ProcessEvents();
    EXPECT_FALSE(widget.isNull());
    EXPECT_FALSE(sink.paths.empty());
}

TEST(SettingsWidget, ACountedWidgetOutlivesItsQtParentWhileReferencesRemain)
{
    auto window = std::make_unique<QWidget>();
    boost::intrusive_ptr<Form> form = new Form("", window.get());
    form->SetConstraints(Codecs());
    const QPointer<QWidget> widget = form.get();

    // A QWidget deletes its children, yet the counted form survives: it is detached from the
    // window, and its own combo box keeps its items.
    window.reset();
    ASSERT_FALSE(widget.isNull());
    EXPECT_EQ(form->parent(), nullptr);
    EXPECT_EQ(Items(form->box), QStringList({"AAC", "MP3", "FLAC"}));

    // Outside a notification the last release deletes the widget right away, without a pass
    // through the event loop.
    form.reset();
    EXPECT_TRUE(widget.isNull());
}

TEST(SettingsWidget, PushesWhatTheDataHoldsAndPullsEveryControlBack)
{
    Log log;
    // Raises the glog verbosity for the load, so that its detailed messages reach the log, and is
    // set back right after it.
    FLAGS_v = 52;
    const boost::intrusive_ptr<Form> form = new Form("codecNode");
    form->SetConstraints(Codecs());
    // The name of the tree differs from that of the form. This is logged and not refused, and
    // GetData later answers under the form's own name.
    form->SetData(Tree("other", R"({"codec": "flac", "extra": {"kept": true}})"));
    FLAGS_v = 0;

    EXPECT_EQ(form->box->currentText(), "FLAC");
    EXPECT_THAT(log.Infos(), testing::Contains(testing::HasSubstr("Property names aren't the same ('codecNode' vs. "
                                                                  "'other'), is this an intent?")));
    EXPECT_THAT(log.Infos(),
                testing::Contains(testing::AllOf(testing::StartsWith("No data found for tag 'rate/value'\n"),
                                                 testing::HasSubstr("ChildNameIsNotFound"))));

    // The edit holds no value, so no node is made for it; the other nodes pass untouched.
    EXPECT_EQ(Gui::Serialized(form->GetData()),
              Gui::Serialized(Tree("codecNode", R"({"codec": "flac", "extra": {"kept": true}})")));

    // The edit was never given a number, so it hands its text back as a string, and the missing
    // node "rate" is made for it.
    form->edit->setText(QStringLiteral("x"));
    EXPECT_EQ(form->GetData().ChildByPath(RATE), Property("value", "x"));

    // Empty data empties the widget's data and leaves every control as it was.
    form->box->setCurrentIndex(0);
    // The stored tree is dropped, and "extra" with it. What GetData gives next comes from the
    // controls alone: "aac" at index 0 and the "x" left in the edit.
    form->SetData(Property(""));
    EXPECT_EQ(form->box->currentText(), "AAC");
    EXPECT_EQ(Gui::Serialized(form->GetData()),
              Gui::Serialized(Tree("codecNode", R"({"codec": "aac", "rate": {"value": "x"}})")));
}

/// A control that refuses every value as the host refuses to read a value of another kind.
class Refusing final : public Gui::PropertyControl
{
public:
    // An empty value keeps the control out of GetData, so what the tree holds at its tag stays
    // there.
    Property GetValue() const override { return Property(""); }
    // Called for its exception: reading an integer such as 5 as a bool throws. The result is not
    // used.
    void SetValue(const Property& value) override { value.GetBool(); }
};

TEST(SettingsWidget, LoadsEveryOtherControlPastOneThatRefusesItsValue)
{
    Log log;
    const boost::intrusive_ptr<Form> form = new Form("");
    form->RegisterControl("a", new Refusing);
    form->SetConstraints(Codecs());
    form->SetData(Tree("", R"({"a": 5, "codec": "mp3", "rate": {"value": 7}})"));

    EXPECT_EQ(form->box->currentText(), "MP3");
    EXPECT_EQ(form->edit->text(), "7");
    // Exactly one warning is allowed, so the refusal is reported once and the other controls load
    // without complaint.
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::StartsWith("The control of tag 'a' refuses its value")));
    EXPECT_EQ(form->GetData()["a"], Property("a", 5)) << "the refused value stays in the tree";
}

TEST(SettingsWidget, MakesNoNodeForAControlWithoutValueAndPushesNoEmptyNode)
{
    const boost::intrusive_ptr<Form> form = new Form("");
    form->SetConstraints(Codecs());
    // An empty node is what an earlier reading left for a control without a value; it selects nothing.
    form->SetData(Tree("", R"({"codec": {}})"));
    // Not even the first item is taken, as it would be for a text that is not offered.
    EXPECT_EQ(form->box->currentIndex(), -1);
    EXPECT_EQ(Gui::Serialized(form->GetData()), Gui::Serialized(Tree("", R"({"codec": {}})")));

    // Here the codec has no node at all, and none is made for it: nothing is selected in the box
    // and nothing is set in the edit.
    form->SetData(Tree("", R"({"other": 1})"));
    EXPECT_EQ(Gui::Serialized(form->GetData()), Gui::Serialized(Tree("", R"({"other": 1})")));
}

TEST(SettingsWidget, AnOwnerThatReadsItsTreeBackWhileItIsLoadedLosesNothing)
{
    const boost::intrusive_ptr<Form> form = new Form("");
    form->SetConstraints(Codecs());
    form->SetData(Tree("", R"({"codec": "aac", "rate": {"value": 1}})"));

    // As an owner does that keeps its tree in step: every notification replaces the tree it loads from.
    Property tree = Tree("", R"({"codec": "flac", "rate": {"value": 2}})");
    RecordingSink owner;
    owner.reaction = [&] { tree = form->GetData(); };
    form->AddNotificationSink(&owner);
    // The tree passed in is overwritten by the sink while the load is under way. As long as the
    // new rate is not loaded, GetData still reports the old 1, so a load that kept reading from
    // the caller's tree would put 1 into the edit instead of 2.
    form->SetData(tree);
    // The sink is destroyed before the form, so it is unsubscribed first.
    form->RemoveNotificationSink(&owner);

    EXPECT_EQ(form->box->currentText(), "FLAC");
    EXPECT_EQ(form->edit->text(), "2");
}

// A value stands where a control's path needs a node: the control's value takes its place, and the log says so.
TEST(SettingsWidget, ReadsBackThroughAValueThatStandsInTheWayOfAPath)
{
    Log log;
    const boost::intrusive_ptr<Form> form = new Form("");
    form->SetConstraints(Codecs());
    // Here "rate" holds 5 itself instead of a node with a child. While the edit has no value there
    // is nothing to store, so the 5 passes through and no warning is logged.
    form->SetData(Tree("", R"({"codec": "aac", "rate": 5})"));
    EXPECT_EQ(Gui::Serialized(form->GetData()), Gui::Serialized(Tree("", R"({"codec": "aac", "rate": 5})")));

    TypeOver(form->edit, "12");
    Property data("");
    ASSERT_NO_THROW(data = form->GetData());
    EXPECT_EQ(Gui::Serialized(data), Gui::Serialized(Tree("", R"({"codec": "aac", "rate": {"value": "12"}})")));
    EXPECT_THAT(log.Warnings(), testing::ElementsAre("The value '5' at 'rate' stands where the setting 'rate/value' "
                                                     "belongs, and is replaced by it."));
    // Reading again must work whether or not the first read changed the stored tree.
    EXPECT_NO_THROW(form->GetData());

    // A control's own node that holds settings below it gives way too.
    form->SetData(Tree("", R"({"codec": {"name": "aac"}})"));
    // Selecting "mp3" gives the control a value of its own, which replaces the whole node, child
    // "name" included.
    form->box->setCurrentIndex(1);
    EXPECT_EQ(form->GetData()["codec"], Property("codec", "mp3"));
    EXPECT_THAT(log.Warnings(),
                testing::Contains("The settings below 'codec' are replaced by the value of its control."));
}

TEST(SettingsWidget, CreatesTheMissingPathOfATagAndSkipsEmptyKeys)
{
    const boost::intrusive_ptr<Form> form = new Form("");
    auto* edit = new QLineEdit(form.get());
    // The empty key between the slashes is dropped, which leaves the two levels a and b. Neither
    // exists yet, and GetData creates both.
    form->RegisterControl("a//b", PropertyEditBox::Create(edit));
    edit->setText(QStringLiteral("deep"));

    const Property data = form->GetData();
    ASSERT_TRUE(data.ChildExistsByPath(JoinPath("a", "b")));
    EXPECT_EQ(data["a"].Count(), 1U);
    EXPECT_EQ(data["a"]["b"].GetString(), "deep");
}

TEST(SettingsWidget, ALaterControlReplacesTheEarlierOneOfItsTag)
{
    const boost::intrusive_ptr<Form> form = new Form("");
    form->SetConstraints(Codecs());
    auto* other = new QComboBox(form.get());
    const Conf::ConsumerPtr replacement = PropertyComboBox::Create(other, "core");
    // Holds on to the first control, so that a reference count of 1 can show that the form has let
    // go of it.
    const Conf::ConsumerPtr first = form->GetControl(CODEC);
    form->RegisterControl(CODEC, replacement);

    EXPECT_EQ(first->GetRefCount(), 1U);
    EXPECT_EQ(form->GetControl(CODEC), replacement);
    EXPECT_EQ(form->GetControl("nothing"), nullptr);
    // The constraints now go to the replacement, and the reset empties just that one. The old box
    // still has the three codecs of the first call, because its control is no longer registered.
    form->SetConstraints(Codecs());
    form->ResetControls();
    EXPECT_EQ(form->box->count(), 3);
    EXPECT_EQ(other->count(), 0);
}

TEST(SettingsWidget, AlignsLabelsByTheirPresentWidth)
{
    const boost::intrusive_ptr<Form> bare = new Form("");
    QWidget window;
    auto* form = new Form("", &window);
    // The text needs more than 37 pixels, so the result shows that the actual width counts and not
    // the size hint.
    form->label->resize(37, 10);
    EXPECT_EQ(form->GetMaxLabelWidth(), 37);

    form->SetLabelWidth(120);
    EXPECT_EQ(form->label->minimumWidth(), 120);
    EXPECT_EQ(bare->GetWidgetPtr(), bare.get());
}

TEST(PropertyHeader, SetsAndAppendsTypedChildrenOnlyOfArrays)
{
    Property tree = Tree("", R"({"a": "text", "b": 1})");
    // SetChildT overwrites an existing child in place, here at index 0, and appends one when the
    // name is missing. CreateChildT appends even if the name is taken, which is how a second "a"
    // comes to stand at index 3.
    tree.SetChildT("a", 5LL);
    tree.SetChildT("c", std::string("new"));
    tree.CreateChildT("a", std::string("again"));
    // An assertion, because the index reads below need all four children.
    ASSERT_EQ(tree.Count(), 4U);
    EXPECT_EQ(tree[0], Property("a", 5));
    EXPECT_EQ(tree[1], Property("b", 1));
    EXPECT_EQ(tree[2], Property("c", "new"));
    EXPECT_EQ(tree[3], Property("a", "again"));

    Property text("t", "value");
    try {
        // A string can have no children. The exception carries the method name, the property name
        // and a call stack as attached data, and the property is unchanged afterwards.
        text.SetChildT("a", 1LL);
        ADD_FAILURE() << "SetChildT on a string";
    } catch (const Core::MethodIsNotApplicable& error) {
        EXPECT_EQ(*boost::get_error_info<Core::PropertyException::TagMethodName>(error), "SetChildT");
        EXPECT_EQ(*boost::get_error_info<Core::PropertyException::TagPropertyName>(error), "t");
        EXPECT_NE(boost::get_error_info<TagCallStack>(error), nullptr);
    }
    EXPECT_THROW(text.CreateChildT("a", 1LL), Core::MethodIsNotApplicable);
    EXPECT_EQ(text, Property("t", "value"));

    // The original message stays in front, followed by a line break and further text, so code that
    // looks at the start still finds it.
    const std::logic_error error = AddStack(std::logic_error("m"));
    EXPECT_THAT(error.what(), testing::StartsWith("m\n"));
    EXPECT_GT(std::string(error.what()).size(), 2U);
}

} // namespace
} // namespace Zelnor::Test

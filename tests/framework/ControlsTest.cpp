/*
 * Exercises the property controls that tie a Property value to a Qt widget. A value goes in
 * through SetValue and is read back through GetValue or from the widget, so both the display and
 * the round trip are compared. Choices are offered with AddValue and then Commit before a value is
 * set, while ranges go in through SetMinValue, SetMaxValue and SetStep. One table feeds values of
 * foreign kinds to the controls, and a second one calls SameValueAs directly, the conversion that
 * allows a change of kind only between exactly equal values. Where a refusal matters, a Log
 * collects the messages.
 */
#include <support/Support.h>

#include <Gui/Tevrin/PropertyCheckBox.h>
#include <Gui/Tevrin/PropertyComboBox.h>
#include <Gui/Tevrin/PropertyEditBox.h>
#include <Gui/Tevrin/PropertyRadioGroup.h>
#include <Gui/Tevrin/PropertySlider.h>
#include <Gui/Tevrin/PropertySpinBox.h>
#include <Gui/Tevrin/PropertyTextEdit.h>
#include <Gui/UIValueFormatter.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace Zelnor::Test {
namespace {

using Gui::PropertyComboBox;
using Ratio = Property::Ratio;

// The members depend on their order: control is built from the address of box and the formatter
// behind bitrate, and since members are destroyed in reverse, it is released before both of them.
class ComboBox : public testing::Test
{
protected:
    // Uses the name of each property as its label and the property itself as the value, then
    // commits once. After the commit no item is current, so a case that needs a selection must
    // make one.
    void Offer(const std::vector<Property>& values)
    {
        for (const Property& value : values)
            control->AddValue(value.GetName(), value);
        control->Commit();
    }

    QComboBox box;
    const std::unique_ptr<Gui::UIValueFormatter> bitrate{Gui::CreateBitrateUIValueFormatter()};
    Conf::ConsumerPtr control = PropertyComboBox::Create(&box, "core", bitrate.get());
};

TEST_F(ComboBox, LabelsEachKindAsItsValueAsksAndGivesTheValueBack)
{
    Property array = Tree("352 x 288", R"({"width": 352, "height": 288})");
    // Seven values are offered but six items appear, because the property holding nullptr makes
    // none. The integer 128000 is labelled "128" by the bitrate formatter, while true and 1.5 keep
    // the name "aac" untranslated.
    Offer({Property("aac", true), Property("aac", 1.5), Property("aac", 128000LL), Property("aac", "aac"),
           Property("aac", Ratio(30000, 1001)), array, Property("nothing", nullptr)});

    // Only names of strings, rationals and arrays are translated; integers show the formatter's text.
    EXPECT_EQ(Items(&box), QStringList({"aac", "aac", "128", "AAC", "AAC", "352 x 288"}));
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);
    // Filling the box made the first item current for a moment, but the commit cleared that again,
    // so there is no value yet.
    EXPECT_TRUE(control->GetValue().IsEmpty());

    // Apart from the array, these values have an empty name, unlike the offered ones, so an item
    // has to be found by its data.
    for (const Property& value : {Property("", true), Property("", 1.5), Property("", 128000LL), Property("", "aac"),
                                  Property("", Ratio(30000, 1001)), array}) {
        control->SetValue(value);
        EXPECT_TRUE(control->GetValue().HasSameData(value)) << Gui::Serialized(value);
    }
}

TEST_F(ComboBox, TellsValuesOfLookalikeKindsApart)
{
    // QVariant's own comparison would find "1" equal to true and to 1.
    Offer({Property("", "1"), Property("", true), Property("", 1LL)});
    // The search has to pass over the text "1" at index 0 and true at index 1 to reach the integer
    // at index 2.
    control->SetValue(Property("", 1LL));
    EXPECT_EQ(box.currentIndex(), 2);
    control->SetValue(Property("", true));
    EXPECT_EQ(box.currentIndex(), 1);
    // No double is offered, so the exactly equal integer at index 2 is taken for 1.0, and not the
    // text "1" that comes before it.
    control->SetValue(Property("", 1.0));
    EXPECT_EQ(box.currentIndex(), 2);
}

// QVariant compares doubles fuzzily, and 2^53 + 1 becomes 2^53 as a double.
TEST_F(ComboBox, SelectsOnlyAnItemOfExactlyTheSameNumber)
{
    Offer({Property("", 64000LL), Property("", 128000LL), Property("", 1.0), Property("", 9007199254740992.0)});
    // 128000.0000001 is a ten-millionth away from the offered integer and must miss, while
    // 128000.0 hits index 1. The integer 9007199254740993 is 2^53 + 1; turned into a double it
    // would equal the last item, so the comparison may not rest on such a conversion.
    const std::vector<std::pair<Property, int>> cases{
        {Value(128000.0000001), 0},     {Value(128000.0), 1},           {Value(1.0000000000001), 0}, {Value(1LL), 2},
        {Value(9007199254740993LL), 0}, {Value(9007199254740992LL), 3},
    };
    for (const auto& [value, expected] : cases) {
        // A miss leaves the current item, and none of the expected hits is item 0, so starting
        // from 0 makes a wrong match visible.
        box.setCurrentIndex(0);
        control->SetValue(value);
        EXPECT_EQ(box.currentIndex(), expected) << Gui::Serialized(value);
    }
}

TEST_F(ComboBox, ReadsAFractionAsARationalAndAnythingElseAsText)
{
    // A fraction is reduced and its sign normalised: "4/2" becomes 2/1 and "-3/-6" becomes 1/2. A
    // blank, another separator or a zero denominator leaves the text as text. So does overflow:
    // 99999999999999999999 does not fit 64 bits, -9223372036854775808/-1 would need 2^63 as its
    // numerator, and 1/-9223372036854775808 would need 2^63 as its denominator once the sign moves
    // up.
    const std::vector<std::pair<std::string, Property>> cases{
        {"30000/1001", Property("", Ratio(30000, 1001))},
        {"4/2", Property("", Ratio(2, 1))},
        {"-3/-6", Property("", Ratio(1, 2))},
        {"3/2 ", Property("", "3/2 ")},
        {" 3/2", Property("", " 3/2")},
        {"16:9", Property("", "16:9")},
        {"1/0", Property("", "1/0")},
        {"99999999999999999999/1", Property("", "99999999999999999999/1")},
        {"-9223372036854775808/-1", Property("", "-9223372036854775808/-1")},
        {"1/-9223372036854775808", Property("", "1/-9223372036854775808")},
    };
    for (const auto& [text, expected] : cases) {
        // Without the reset the items of earlier cases would pile up; this way each text is the
        // single item of the box.
        control->Reset();
        Offer({Property(text, text)});
        control->SetValue(Property("", text));
        EXPECT_TRUE(control->GetValue().HasSameData(expected)) << text;
    }
}

TEST_F(ComboBox, AValueThatIsNotOfferedLeavesTheCurrentItem)
{
    // An empty box has no first item to fall back on, so the index stays at -1.
    control->SetValue(Property("", "aac"));
    EXPECT_EQ(box.currentIndex(), -1);

    Offer({Property("aac", "aac"), Property("mp3", "mp3"), Property("mp3", "mp3")});
    control->SetValue(Property("", "flac"));
    EXPECT_EQ(box.currentIndex(), 0) << "with nothing current, the first item is taken";
    control->SetValue(Property("", "mp3"));
    EXPECT_EQ(box.currentIndex(), 1) << "the first of two equal items";
    // Unlike the first miss, this one finds an item current, so there is no fall back to index 0.
    control->SetValue(Property("", "flac"));
    control->SetValue(Property("", nullptr));
    EXPECT_EQ(box.currentIndex(), 1);

    box.setCurrentIndex(-1);
    control->SetValue(Property("", nullptr));
    EXPECT_EQ(box.currentIndex(), -1) << "a value of no kind changes nothing at all";
}

TEST_F(ComboBox, CountsArrayItemsAfreshAfterAReset)
{
    const Property size = Tree("", R"({"width": 176, "height": 144})");
    // The array sits at index 1 before the reset and at index 0 after it. A record of index 1 that
    // outlived the reset would make the plain text "{}" come back as a tree.
    Offer({Property("first", "first"), size});
    control->Reset();
    Offer({size, Property("second", "{}")});

    box.setCurrentIndex(0);
    EXPECT_TRUE(control->GetValue().HasSameData(size));
    box.setCurrentIndex(1);
    EXPECT_EQ(control->GetValue(), Property("", "{}")) << "only recorded items are read as trees";
}

// The first item becomes current while it is added, and whoever listens reads it then.
TEST_F(ComboBox, ReadsATreeItemAsATreeFromInsideItsOwnAddition)
{
    const Property size = Tree("", R"({"width": 176, "height": 144})");
    std::vector<Property> seen;
    // The listener calls GetValue in the middle of AddValue, so the item must already be known as
    // a tree when the box emits the signal. Recording it after the insertion would be too late.
    QObject::connect(&box, qOverload<int>(&QComboBox::currentIndexChanged),
                     [&] { seen.push_back(control->GetValue()); });
    Offer({size});
    // Calling front() on an empty vector is undefined, hence an assertion that ends the test
    // first.
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.front().HasSameData(size)) << testing::PrintToString(seen.front());
}

TEST(SimpleControls, TheTextEditGivesBackExactlyTheTextItWasGivenUntilItIsEdited)
{
    QPlainTextEdit text;
    const Conf::ConsumerPtr control = Gui::PropertyTextEdit::Create(&text, nullptr);
    // QPlainTextEdit does not keep these characters: line ends become block breaks, and
    // toPlainText gives a plain space for a no-break space and a newline for U+2029. The values
    // can only be equal if the control remembers what it was given instead of reading the widget.
    for (const char* value : {"x\r\ny", "p\rq", "a\u00a0b", "x\u2029y"}) {
        control->SetValue(Value(value));
        EXPECT_EQ(control->GetValue(), Value(value)) << value;
    }

    // A number is shown as its text, and what the user then types is what it gives back.
    control->SetValue(Value(42LL));
    EXPECT_EQ(text.toPlainText(), "42");
    // With everything selected, the first key replaces the old text. The result is a string
    // although the last value set was an integer.
    text.selectAll();
    QTest::keyClicks(&text, "Hello");
    EXPECT_EQ(control->GetValue(), Value("Hello"));
}

TEST(SimpleControls, ShowOnlyTheKindsTheyHold)
{
    Log log;
    QCheckBox check;
    const Conf::ConsumerPtr checkControl = Gui::PropertyCheckBox::Create(&check);
    // A partly checked box reads as false. The refused integer 1 must leave even this third state
    // alone, which a silent conversion to true would have changed.
    check.setTristate(true);
    check.setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(checkControl->GetValue(), Property("", false));
    checkControl->SetValue(Property("", 1LL));
    EXPECT_EQ(check.checkState(), Qt::PartiallyChecked);
    checkControl->SetValue(Property("", true));
    EXPECT_EQ(checkControl->GetValue(), Property("", true));

    QPlainTextEdit text;
    const Conf::ConsumerPtr textControl = Gui::PropertyTextEdit::Create(&text, nullptr);
    textControl->SetValue(Property("", "abc\n\xF0\x9F\x8E\xAC"));
    EXPECT_EQ(textControl->GetValue(), Property("", "abc\n\xF0\x9F\x8E\xAC"));
    // The text edit refuses a bool, so both its display and its value keep the earlier text.
    textControl->SetValue(Property("", true));
    EXPECT_EQ(text.toPlainText(), "abc\n🎬");
    EXPECT_EQ(textControl->GetValue(), Property("", "abc\n\xF0\x9F\x8E\xAC"));
    textControl->Reset();
    EXPECT_TRUE(text.toPlainText().isEmpty());
    // The two controls report a refusal differently: the text edit logs an info, the check box a
    // warning that names the widget, the value and its kind.
    EXPECT_THAT(log.Infos(), testing::ElementsAre("PropertyTextEdit: Call with unsupported type."));
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::StartsWith("QCheckBox: the value '1' (kind 3)")));
}

TEST(SimpleControls, RadioGroupChecksTheFirstEqualChoice)
{
    Log log;
    QWidget group;
    std::vector<std::pair<Property, QRadioButton*>> choices;
    // Two choices share the value "high", so a hit on index 1 shows that the first match wins. The
    // buttons belong to group, which deletes them, and as siblings they exclude each other in Qt.
    for (const char* value : {"low", "high", "high"})
        choices.emplace_back(Property(value, value), new QRadioButton(&group));
    const Conf::ConsumerPtr control = Gui::PropertyRadioGroup::Create(choices);

    EXPECT_TRUE(control->GetValue().IsEmpty());
    control->SetValue(Property("", "high"));
    EXPECT_TRUE(choices[1].second->isChecked());
    EXPECT_EQ(control->GetValue(), Property("high", "high"));
    control->SetValue(Property("", "medium"));
    EXPECT_TRUE(choices[1].second->isChecked());
    // The first message comes from reading the group while nothing was checked, the second from
    // "medium", which has no button. The successful calls in between log nothing.
    EXPECT_THAT(log.Warnings(), testing::ElementsAre("No radio button is checked!", "Radio button is not found!"));
}

/// A property control on its own Qt control, in the state that a constraint and a first value leave it.
struct BoundControl
{
    // Labels the table row in the trace of a failure.
    std::string name;
    // Makes a fresh Qt control under parent, which owns it, and returns the property control bound
    // to it. It runs once for each value tried, so no control carries its state over to the next
    // value.
    std::function<Conf::ConsumerPtr(QWidget& parent)> bind;
    /// What it shows before, in its own kind.
    Property initial = Value(1LL);
};

// Works without a formatter and labels each item with its serialized value. The combo box belongs
// to parent, so parent has to outlive the use of the returned control.
Conf::ConsumerPtr OfferedCombo(QWidget& parent, const std::vector<Property>& items)
{
    Conf::ConsumerPtr control = PropertyComboBox::Create(new QComboBox(&parent), "core");
    for (const Property& item : items)
        control->AddValue(Gui::Serialized(item), item);
    control->Commit();
    return control;
}

// Every control given every kind of value: it shows the value where its own kind holds exactly the same
// one, and otherwise keeps what it showed and logs why.
TEST(PropertyControls, ShowAValueOfAnotherKindOnlyWhereItIsTheSameValue)
{
    // The order of these values fixes the columns of the table below: cell i of a row is the
    // outcome for values[i].
    const std::vector<Property> values{Value(true),        Value(3.0),         Value(3.5),
                                       Value(3LL),         Value("3"),         Value("x"),
                                       Value(Ratio(3, 1)), Value(Ratio(1, 2)), Tree("", R"({"v": 3})")};
    const Property three = Value(3LL);
    // An empty cell stands for a refusal, after which the control still holds its initial value.
    const std::optional<Property> keeps;
    // Each row needs one cell for each entry of values, because the loop indexes it unchecked.
    // Results are in the control's own kind: a slider turns 3.0, "3" and 3/1 into the integer 3
    // and refuses true, 3.5 and 1/2.
    const std::vector<std::pair<BoundControl, std::vector<std::optional<Property>>>> table{
        {{"check box", [](QWidget& parent) { return Gui::PropertyCheckBox::Create(new QCheckBox(&parent)); },
          Value(false)},
         {Value(true), keeps, keeps, keeps, keeps, keeps, keeps, keeps, keeps}},
        {{"combo box of integers",
          [](QWidget& parent) {
              // The item 1 is current from the start, so for true it is the logged message that
              // shows it did not count as a match for 1.
              return OfferedCombo(parent, {Value(1LL), Value(3LL), Value(44100LL)});
          }},
         {keeps, three, keeps, three, three, keeps, three, keeps, keeps}},
        {{"combo box of texts",
          [](QWidget& parent) {
              // 3.0 and 3 find the item "3" because that is their exact text. The rational 3/1 has
              // the text "3/1", which is not offered, so it is refused here while the text edit
              // further down shows it.
              return OfferedCombo(parent, {Value("1"), Value("3"), Value("x")});
          },
          Value("1")},
         {keeps, Value("3"), keeps, Value("3"), Value("3"), Value("x"), keeps, keeps, keeps}},
        {{"edit box", [](QWidget& parent) { return Gui::PropertyEditBox::Create(new QLineEdit(&parent)); }},
         {keeps, Value(3.0), Value(3.5), three, Value("3"), Value("x"), keeps, keeps, keeps}},
        {{"edit box of bitrates",
          [](QWidget& parent) {
              // The formatter shows kilobits: the text "3000" would read as a thousand times the value.
              static const std::unique_ptr<Gui::UIValueFormatter> bitrate(Gui::CreateBitrateUIValueFormatter());
              // The control is handed a bare pointer, and the static keeps the formatter alive
              // across the calls. With this formatter the box holds integers, so 3.0 becomes 3 and
              // "x" is refused, unlike in the plain edit box above.
              return Gui::PropertyEditBox::Create(new QLineEdit(&parent), bitrate.get());
          }},
         {keeps, three, keeps, three, three, keeps, three, keeps, keeps}},
        {{"radio group",
          [](QWidget& parent) {
              return Gui::PropertyRadioGroup::Create(
                  {{Value(1LL), new QRadioButton(&parent)}, {Value(3LL), new QRadioButton(&parent)}});
          }},
         {keeps, three, keeps, three, three, keeps, three, keeps, keeps}},
        {{"slider", [](QWidget& parent) { return Gui::PropertySlider::Create(new QSlider(&parent)); }},
         {keeps, three, keeps, three, three, keeps, three, keeps, keeps}},
        {{"spin box", [](QWidget& parent) { return Gui::PropertySpinBox::Create(new QSpinBox(&parent)); }},
         {keeps, three, keeps, three, three, keeps, three, keeps, keeps}},
        {{"text edit", [](QWidget& parent) { return Gui::PropertyTextEdit::Create(new QPlainTextEdit(&parent)); },
          Value("1")},
         {keeps, Value("3"), Value("3.5"), Value("3"), Value("3"), Value("x"), Value("3/1"), Value("1/2"), keeps}},
    };

    for (const auto& [bound, expected] : table) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            SCOPED_TRACE(bound.name + " given " + Gui::Serialized(values[i]));
            // Declared before control, so the property control is released before its widget is
            // deleted.
            QWidget parent;
            const Conf::ConsumerPtr control = bound.bind(parent);
            control->SetValue(bound.initial);
            const Property before = control->GetValue();
            // If the initial value had not been taken, a refusal would look the same as an empty
            // control.
            ASSERT_FALSE(before.IsEmpty());

            // The log starts after the initial value is set, so that messages from the setup are
            // not counted.
            Log log;
            control->SetValue(values[i]);
            EXPECT_TRUE(control->GetValue().HasSameData(expected[i].value_or(before)))
                << testing::PrintToString(control->GetValue());
            // A refusal logs exactly one message, an info or a warning depending on the control,
            // and an accepted value logs none. The read just above falls under the same log and
            // must stay silent too.
            EXPECT_EQ(log.Infos().size() + log.Warnings().size(), expected[i] ? 0U : 1U);
        }
    }
}

TEST(SameValue, IsExactlyTheSameNumber)
{
    // Up to 2^53 a double holds each whole number exactly; 2^53 + 1 would be rounded.
    constexpr long long exact = 1LL << 53;
    const std::optional<Property> none;
    // Text converts only in the form in which the number itself is written, so "0.10", "+1", " 2"
    // and "20/2" give nothing. Integers beyond 2^53 in size are not turned into doubles, not even
    // -2^63, which a double could hold. In the other direction the double -2^63 is the smallest
    // 64-bit integer, while 2^63 is one past the largest and gives nothing. The integer 25 becomes
    // 25/1, but the text "25" is no rational.
    const std::vector<std::tuple<PropertyTypes, Property, std::optional<Property>>> cases{
        {PropertyTypes::Double, Value(exact), Value(9007199254740992.0)},
        {PropertyTypes::Double, Value(-exact), Value(-9007199254740992.0)},
        {PropertyTypes::Double, Value(exact + 1), none},
        {PropertyTypes::Double, Value(-exact - 1), none},
        {PropertyTypes::Double, Value(std::numeric_limits<long long>::min()), none},
        {PropertyTypes::Double, Value("0.1"), Value(0.1)},
        {PropertyTypes::Double, Value("1e+300"), Value(1e300)},
        {PropertyTypes::Double, Value("0.10"), none},
        {PropertyTypes::Double, Value(" 2"), none},
        {PropertyTypes::Int64, Value(9007199254740992.0), Value(exact)},
        {PropertyTypes::Int64, Value(-9223372036854775808.0), Value(std::numeric_limits<long long>::min())},
        {PropertyTypes::Int64, Value(9223372036854775808.0), none},
        {PropertyTypes::Int64, Value(2.5), none},
        {PropertyTypes::Int64, Value("9007199254740993"), Value(exact + 1)},
        {PropertyTypes::Int64, Value("+1"), none},
        {PropertyTypes::Int64, Value(Ratio(6, 2)), Value(3LL)},
        {PropertyTypes::String, Value(0.1), Value("0.1")},
        {PropertyTypes::Ratio, Value(25LL), Value(Ratio(25, 1))},
        {PropertyTypes::Ratio, Value("30000/1001"), Value(Ratio(30000, 1001))},
        {PropertyTypes::Ratio, Value("-1/2"), Value(Ratio(-1, 2))},
        {PropertyTypes::Ratio, Value("20/2"), none},
        {PropertyTypes::Ratio, Value("1/0"), none},
        {PropertyTypes::Ratio, Value("+1/2"), none},
        {PropertyTypes::Ratio, Value("1/-2"), none},
        {PropertyTypes::Ratio, Value("25"), none},
        {PropertyTypes::Ratio, Value(" 1/2"), none},
        {PropertyTypes::Bool, Value(1LL), none},
    };
    for (const auto& [kind, value, expected] : cases) {
        const std::optional<Property> same = Gui::SameValueAs(kind, value);
        EXPECT_EQ(same.has_value(), expected.has_value()) << Gui::Serialized(value);
        // A difference in presence has been reported just above; the guard keeps an empty optional
        // from being read.
        if (same && expected) {
            EXPECT_TRUE(same->HasSameData(*expected)) << Gui::Serialized(value) << " gave " << Gui::Serialized(*same);
        }
    }
}

// Control is a pair, first the property control and second the Qt widget it drives, so that one
// test body serves both widgets.
template <class Control>
struct RangeControl : testing::Test
{};

using RangeControls =
    testing::Types<std::pair<Gui::PropertySlider, QSlider>, std::pair<Gui::PropertySpinBox, QSpinBox>>;
TYPED_TEST_SUITE(RangeControl, RangeControls);

TYPED_TEST(RangeControl, TakesIntegerRangesAndSaturatesWhatAnIntCannotHold)
{
    typename TypeParam::second_type qtControl;
    const Conf::ConsumerPtr control = TypeParam::first_type::Create(&qtControl);
    control->SetMinValue(0LL);
    control->SetMaxValue(100LL);
    control->SetStep(5LL);
    // Neither 7.5 nor 2.5 is a whole number, so both calls are ignored and the earlier 100 and 5
    // stay.
    control->SetMaxValue(7.5);
    control->SetStep(2.5);
    EXPECT_EQ(qtControl.maximum(), 100);
    EXPECT_EQ(qtControl.singleStep(), 5);

    // A whole number beyond the range is clamped rather than refused, so 250 becomes 100.
    control->SetValue(Property("", 250LL));
    EXPECT_EQ(control->GetValue(), Property("", 100LL));

    // Cut to 32 bits, 4294967295 would become -1 and -4294967296 would become 0. The limits have
    // to stop at the ends of int instead, and so does the value set afterwards.
    control->SetMaxValue(4294967295LL);
    control->SetMinValue(-4294967296LL);
    EXPECT_EQ(qtControl.maximum(), std::numeric_limits<int>::max());
    EXPECT_EQ(qtControl.minimum(), std::numeric_limits<int>::min());
    control->SetValue(Property("", 4294967295LL));
    EXPECT_EQ(control->GetValue(), Property("", static_cast<long long>(std::numeric_limits<int>::max())));
}

} // namespace
} // namespace Zelnor::Test

/*
 * Exercises PropertyEditBox, which shows a Property in a line edit, keeps the exact value behind a
 * rounded text and holds typed input within a range. Bind attaches a control to a line edit in the
 * shown window and installs two spies, one for corrections and one for edits. A typical case sets
 * bounds or a value, types, ends the edit with a key or a change of focus, and compares text,
 * value and number of corrections. The range sits in the validator of the line edit, so removing
 * the validator also ends the clamping.
 */
#include <support/Support.h>

#include <Gui/Tevrin/NumericLineEdit.h>
#include <Gui/Tevrin/PropertyEditBox.h>
#include <Gui/UIValueFormatter.h>

#include <QDoubleValidator>
#include <QIntValidator>
#include <QScopeGuard>
#include <QSignalSpy>

namespace Zelnor::Test {
namespace {

using Gui::NumericLineEdit;
using Gui::PropertyEditBox;

/// An edit box in a shown window, so that focus and keys behave as they do for a user.
class EditBox : public testing::Test
{
protected:
    // Both line edits are children of window and are deleted with it. The second is a plain
    // QLineEdit that doubles as the place the focus moves to; it is moved down to stand apart from
    // the first.
    void SetUp() override
    {
        edit = new NumericLineEdit(&window);
        other = new QLineEdit(&window);
        other->move(0, 40);
        Show(window);
    }

    // Each call replaces both spies, so the counts start at zero for the control bound last, and
    // earlier controls are no longer watched.
    Conf::ConsumerPtr Bind(QLineEdit* lineEdit, Gui::UIValueFormatter* formatter = nullptr)
    {
        Conf::ConsumerPtr control = PropertyEditBox::Create(lineEdit, formatter);
        // The signal is looked up on the PropertyEditBox itself, hence the cast from the general
        // control type.
        fixed =
            std::make_unique<QSignalSpy>(dynamic_cast<PropertyEditBox*>(control.get()), SIGNAL(ValueFixed(QString)));
        edited = std::make_unique<QSignalSpy>(lineEdit, &QLineEdit::textEdited);
        return control;
    }

    // Gives null when no validator is set or when it is of another class. Integer bounds are kept
    // in a QDoubleValidator as well.
    const QDoubleValidator* Range(QLineEdit* lineEdit) const
    {
        return qobject_cast<const QDoubleValidator*>(lineEdit->validator());
    }

    QWidget window;
    QLineEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    // The spies are declared after window, so they are gone before the window deletes the line
    // edits they watch.
    std::unique_ptr<QSignalSpy> fixed;
    std::unique_ptr<QSignalSpy> edited;
};

TEST_F(EditBox, ShowsSixDigitsYetGivesBackExactlyWhatWasSet)
{
    const Conf::ConsumerPtr control = Bind(edit);
    // The text "1.23457e+06" would read back as 1234570 and not as 1234567, so the value has to
    // come from what was set and not from the text. Integers are shown with all their digits, down
    // to -2^63.
    const std::vector<std::pair<Property, QString>> cases{
        {Value(1234.5678), "1234.57"},
        {Value(1234567.0), "1.23457e+06"},
        {Value(-42LL), "-42"},
        {Value(9007199254740993LL), "9007199254740993"},
        {Value(std::numeric_limits<long long>::min()), "-9223372036854775808"},
        {Value("text"), "text"},
    };
    for (const auto& [value, text] : cases) {
        control->SetValue(value);
        EXPECT_EQ(edit->text(), text);
        EXPECT_EQ(control->GetValue(), value) << text.toStdString();
    }

    control->SetValue(Value(1234567.0));
    // Typing drops the remembered value. The text "25" is then read in the kind of the last value,
    // a double, which gives 25.0 and not an integer.
    TypeOver(edit, "25");
    EXPECT_EQ(control->GetValue(), Value(25.0)) << "an edited text is read anew";
}

TEST_F(EditBox, AnEmptyBoxThatWasNeverGivenAValueHoldsNone)
{
    const Conf::ConsumerPtr control = Bind(edit);
    control->SetMinValue(10LL);
    control->SetMaxValue(100LL);
    // Bounds alone do not make a value, and the lower one is not taken as a default.
    EXPECT_TRUE(control->GetValue().IsEmpty());
    ASSERT_NE(Range(edit), nullptr);
    EXPECT_EQ(Range(edit)->bottom(), 10);
    EXPECT_EQ(Range(edit)->top(), 100);

    control->SetMaxValue(7LL);
    auto* fresh = new QLineEdit(&window);
    const Conf::ConsumerPtr alone = PropertyEditBox::Create(fresh);
    // With just the upper bound given, the lower one keeps the default of a new validator.
    alone->SetMaxValue(100.0);
    EXPECT_EQ(Range(fresh)->bottom(), QDoubleValidator().bottom());
    EXPECT_EQ(Range(fresh)->notation(), QDoubleValidator::StandardNotation);
}

TEST_F(EditBox, WhatIsTypedBeforeAnyValueIsReadInTheKindOfItsRange)
{
    const std::unique_ptr<Gui::UIValueFormatter> bitrate(Gui::CreateBitrateUIValueFormatter());
    // The range holds the lower and the upper bound, or nothing. The kind of the bounds matters,
    // because it decides how typed text is read while no value has been set.
    struct Case
    {
        std::string what;
        Gui::UIValueFormatter* formatter;
        std::optional<std::pair<Property, Property>> range;
        QString typed;
        Property read;
        QString shown;
    };
    // The same "500" ends in different ways. Under bounds of 10 and 100 it becomes the integer
    // 100. With the bitrate formatter it means 500000, which is below 1000000, so the box ends at
    // 1000000, shown as "1000". With neither range nor formatter there is no kind to go by, and it
    // stays text.
    const std::vector<Case> cases = {
        {"whole bounds", nullptr, std::pair(Value(10LL), Value(100LL)), "500", Value(100LL), "100"},
        {"whole bounds, within", nullptr, std::pair(Value(10LL), Value(100LL)), "42", Value(42LL), "42"},
        {"bounds of doubles", nullptr, std::pair(Value(0.5), Value(2.5)), "2.25", Value(2.25), "2.25"},
        {"bounds of doubles, past them", nullptr, std::pair(Value(0.5), Value(2.5)), "0.25", Value(0.5), "0.5"},
        {"a formatter of bitrates", bitrate.get(), std::pair(Value(1000000LL), Value(9800000LL)), "500",
         Value(1000000LL), "1000"},
        {"a formatter without a range", bitrate.get(), std::nullopt, "500", Value(500000LL), "500"},
        {"no range and no formatter", nullptr, std::nullopt, "500", Value(std::string("500")), "500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* lineEdit = new QLineEdit(&window);
        lineEdit->show();
        const Conf::ConsumerPtr control = Bind(lineEdit, c.formatter);
        if (c.range) {
            for (const auto& [bound, isTop] : {std::pair(c.range->first, false), std::pair(c.range->second, true)}) {
                // Each bound is passed in its own type, because a whole bound passed as a double
                // would change the kind in which the text is read.
                if (bound.GetType() == PropertyTypes::Int64)
                    isTop ? control->SetMaxValue(bound.GetInt64()) : control->SetMinValue(bound.GetInt64());
                else
                    isTop ? control->SetMaxValue(bound.GetDouble()) : control->SetMinValue(bound.GetDouble());
            }
        }
        // Leaving the box before anything was typed gives it no value.
        lineEdit->setFocus();
        other->setFocus();
        EXPECT_TRUE(control->GetValue().IsEmpty());

        TypeOver(lineEdit, c.typed);
        // Tab moves the focus on, which ends the edit and brings the typed text into the range.
        QTest::keyClick(lineEdit, Qt::Key_Tab);
        EXPECT_EQ(lineEdit->text(), c.shown);
        const Property read = control->GetValue();
        EXPECT_TRUE(read.HasSameData(c.read)) << Gui::Serialized(read);
        delete lineEdit;
    }
}

TEST_F(EditBox, EndingAnEditClampsOnceInEveryKindOfLineEdit)
{
    // Both line edits go through the same steps, so the clamping cannot depend on anything special
    // to NumericLineEdit.
    for (QLineEdit* lineEdit : {edit, other}) {
        SCOPED_TRACE(lineEdit == edit ? "numeric line edit" : "plain line edit");
        const Conf::ConsumerPtr control = Bind(lineEdit);
        control->SetMinValue(10LL);
        control->SetMaxValue(100LL);
        control->SetValue(Value(50LL));

        TypeOver(lineEdit, "500");
        QTest::keyClick(lineEdit, Qt::Key_Return);
        EXPECT_EQ(lineEdit->text(), "100");
        EXPECT_EQ(fixed->size(), 1);
        EXPECT_EQ(fixed->value(0).at(0).toString(), "100");
        // The correction also goes out as textEdited, which Qt does not emit for a text set by
        // code. A listener that follows just this signal thus learns the corrected text.
        EXPECT_EQ(edited->last().at(0).toString(), "100");
        EXPECT_EQ(control->GetValue(), Value(100LL));

        // An empty text reads as 0 when the edit loses the focus.
        TypeOver(lineEdit, "");
        (lineEdit == edit ? other : edit)->setFocus();
        // 0 lies below the lower bound of 10, so the text becomes "10" and a second correction is
        // counted.
        EXPECT_EQ(lineEdit->text(), "10");
        EXPECT_EQ(fixed->size(), 2);

        TypeOver(lineEdit, "100");
        QTest::keyClick(lineEdit, Qt::Key_Enter);
        EXPECT_EQ(fixed->size(), 2) << "a value on a bound stays";
    }
}

TEST_F(EditBox, ClampsToBoundsThatTheDisplayRoundsWithoutEnd)
{
    struct Case
    {
        Property value;
        double bottom;
        double top;
        Property expected;
    };
    // Six digits cannot show some of these bounds: 1234567 appears as 1.23457e+06, that is
    // 1234570, so a check of the text would find it above the range each time. An integer is
    // clamped to a whole number inside the bounds, so 10.5 to 100.5 gives 11 at the lower end and
    // 100 at the upper. When the bounds are crossed, as in 100 to 10, the lower one wins.
    const std::vector<Case> cases{
        {Value(2000000.0), 0, 1234567, Value(1234567.0)},
        {Value(2000000LL), 0, 1234567, Value(1234567LL)},
        {Value(0.1), 0.123456789, 1, Value(0.123456789)},
        {Value(200LL), 10.5, 100.5, Value(100LL)},
        {Value(5LL), 10.5, 100.5, Value(11LL)},
        {Value(50.0), 100, 10, Value(100.0)},
        {Value(50LL), 100, 10, Value(100LL)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Gui::Serialized(c.value) + " in " + std::to_string(c.bottom) + " to " + std::to_string(c.top));
        auto* lineEdit = new QLineEdit(&window);
        const Conf::ConsumerPtr control = Bind(lineEdit);
        control->SetValue(c.value);
        control->SetMinValue(c.bottom);
        control->SetMaxValue(c.top);
        lineEdit->setFocus();
        QTest::keyClick(lineEdit, Qt::Key_Return);
        EXPECT_EQ(control->GetValue(), c.expected);
        EXPECT_EQ(fixed->size(), 1);
        // Nothing is typed between the two presses of Return, so this one meets the clamped value
        // itself, whose text may be rounded.
        QTest::keyClick(lineEdit, Qt::Key_Return);
        EXPECT_EQ(fixed->size(), 1) << "the clamped value passes the next check";
    }
}

TEST_F(EditBox, ANotANumberBoundIsNoBound)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        Property value;
        double bottom;
        double top;
        Property expected;
    };
    // A NaN compares false with each number, so it cannot act as a limit. The other bound still
    // counts: 9000 under NaN and 8192 becomes 8192, and -5 under 0 and NaN becomes 0.
    const std::vector<Case> cases{
        {Value(1280LL), nan, 8192, Value(1280LL)}, {Value(4000000LL), 0, nan, Value(4000000LL)},
        {Value(-5LL), nan, nan, Value(-5LL)},      {Value(9000LL), nan, 8192, Value(8192LL)},
        {Value(-5LL), 0, nan, Value(0LL)},         {Value(1280.0), nan, nan, Value(1280.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Gui::Serialized(c.value) + " in " + std::to_string(c.bottom) + " to " + std::to_string(c.top));
        auto* lineEdit = new QLineEdit(&window);
        const Conf::ConsumerPtr control = Bind(lineEdit);
        control->SetMinValue(c.bottom);
        control->SetMaxValue(c.top);
        // Here the bounds come first and SetValue clamps by itself, without a key that ends an
        // edit.
        control->SetValue(c.value);
        EXPECT_EQ(control->GetValue(), c.expected);
        EXPECT_EQ(lineEdit->text().toStdString(), Core::PropertyValueToString(c.expected));
    }
}

TEST_F(EditBox, ReadsNumbersInTheSyntaxThatItsValidatorAccepts)
{
    // German uses a comma as the decimal separator. The locale is set before the control is bound,
    // so that what the control creates is created under it. The guard puts the C locale back even
    // when the test stops early.
    QLocale::setDefault(QLocale::German);
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    const Conf::ConsumerPtr control = Bind(other);
    control->SetValue(Value(1.0));
    control->SetMinValue(0.0);
    control->SetMaxValue(10.0);

    TypeOver(other, "1,5");
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_NE(other->text(), "1,5");
    EXPECT_EQ(control->GetValue(), Value(other->text().toDouble()));
    TypeOver(other, "2.5");
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(control->GetValue(), Value(2.5));

    const Conf::ConsumerPtr numeric = Bind(edit);
    numeric->SetValue(Value(0LL));
    TypeOver(edit, "1.5");
    EXPECT_EQ(edit->text(), "15") << "a numeric line edit refuses the separator keys";
}

TEST_F(EditBox, AStringRemovesTheRangeAndUnsupportedKindsLeaveTheEditAsItIs)
{
    Log log;
    const Conf::ConsumerPtr control = Bind(edit);
    control->SetMaxValue(100LL);
    // A string takes the validator away together with the limit of 100, so the "900" typed next is
    // not clamped and comes back as text.
    control->SetValue(Value("500"));
    EXPECT_EQ(edit->validator(), nullptr);
    TypeOver(edit, "900");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(control->GetValue(), Value("900"));

    control->SetValue(Value(7LL));
    // The bool is refused: text and value keep the 7, and the refusal accounts for the single info
    // message.
    control->SetValue(Value(true));
    EXPECT_EQ(edit->text(), "7");
    EXPECT_EQ(control->GetValue(), Value(7LL));
    EXPECT_THAT(log.Infos(), testing::ElementsAre("Call with unsupported type."));
    EXPECT_EQ(fixed->size(), 0);
}

TEST_F(EditBox, ShowsAndReadsIntegersThroughItsFormatter)
{
    const std::unique_ptr<Gui::UIValueFormatter> bitrate(Gui::CreateBitrateUIValueFormatter());
    const Conf::ConsumerPtr control = Bind(edit, bitrate.get());
    // The formatter shows thousands, so 4750 appears as "4.75", while the value comes back in
    // full.
    control->SetValue(Value(4750LL));
    EXPECT_EQ(edit->text(), "4.75");
    EXPECT_EQ(control->GetValue(), Value(4750LL));

    control->SetMaxValue(9800000LL);
    // Setting the maximum installed a validator, and taking it off removes the limit of 9800000.
    // The typed 12000 reads as 12000000 and is not cut back.
    edit->setValidator(nullptr);
    TypeOver(edit, "12000");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(control->GetValue(), Value(12000000LL)) << "no range, no clamp";
}

TEST(Validators, TakeOverTheRangeOfTheirPredecessor)
{
    QDoubleValidator previous(1.5, 7.5, 3);
    const std::unique_ptr<QDoubleValidator> copy(Gui::CreateQDoubleValidator(&previous, nullptr));
    EXPECT_EQ(copy->bottom(), 1.5);
    EXPECT_EQ(copy->top(), 7.5);
    EXPECT_EQ(copy->decimals(), 3);

    QIntValidator ints(-3, 9);
    const std::unique_ptr<QIntValidator> intCopy(Gui::CreateQIntValidator(&ints));
    EXPECT_EQ(intCopy->bottom(), -3);
    EXPECT_EQ(intCopy->top(), 9);
    // Without a Qt parent the unique_ptr is the sole owner; a parent would delete the validator as
    // well.
    EXPECT_EQ(intCopy->parent(), nullptr);
    // A QDoubleValidator is no predecessor for an integer one, so nothing is taken over and the
    // range is the default.
    const std::unique_ptr<QIntValidator> fresh(Gui::CreateQIntValidator(&previous));
    EXPECT_EQ(fresh->top(), QIntValidator().top());
}

} // namespace
} // namespace Zelnor::Test

/*
 * Tests the captions panel and the frame that holds such a panel, above all who keeps whom alive.
 * Both are Qt widgets and reference-counted at once: a parent places a widget, but the intrusive
 * pointers decide how long it lives. A panel comes from a factory, has its caption as its data and
 * is handed to a frame by SetEffectWidget. The frame animates its minimum height between 0 and 200
 * when it is shown or hidden, and passes button presses on to registered sinks. Two fixtures build
 * a fresh panel or frame for each of their tests.
 */
#include "support/Support.h"

#include <Gui/RColorPicker.h>
#include <Gui/Tevrin/EffectGuiCaptions.h>
#include <Gui/Tevrin/EffectSetupWidget.h>

#include <QAbstractAnimation>
#include <QFontDialog>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace Zelnor::Test {
namespace {

using Gui::EffectGuiCaptions;
using EffectPtr = boost::intrusive_ptr<Gui::IEffectGui>;

// Collects the labels first and then the buttons, each group in the order of the object tree. Two
// calls on an unchanged widget give equal lists, so the language tests can compare them whole.
QStringList Texts(const QWidget* widget)
{
    QStringList texts;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* button : widget->findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

TEST(CaptionsPanelFactory, MakesAPanelOnlyWithAParent)
{
    // The cast selects the version for a plain widget, and the next line passes an empty intrusive
    // pointer. Neither may produce a panel without a parent.
    EXPECT_FALSE(EffectGuiCaptions::CreateSettingsWidget(static_cast<QWidget*>(nullptr)));
    EXPECT_FALSE(EffectGuiCaptions::CreateSettingsWidget(Gui::SettingsWidgetPtr()));

    QWidget parent;
    const EffectPtr first = EffectGuiCaptions::CreateSettingsWidget(&parent);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetWidgetPtr()->parent(), &parent);
    EXPECT_EQ(first->GetRefCount(), 1u);

    const EffectPtr second = EffectGuiCaptions::CreateSettingsWidget(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetWidgetPtr()->parent(), first->GetWidgetPtr());
    EXPECT_EQ(second->GetEffectName(), "Captions");
    EXPECT_EQ(second->GetEffectCategory(), "Undefined");
    EXPECT_EQ(second->ClassID(), "");
    EXPECT_TRUE(second->GetEffectIcon().isNull());
}

class CaptionsPanel : public testing::Test
{
protected:
    CaptionsPanel()
        : m_panel(EffectGuiCaptions::CreateSettingsWidget(&m_window))
        , m_text(Find<QPlainTextEdit>(&m_window, "plainTextEdit"))
    {
        m_panel->AddNotificationSink(&m_sink);
        m_window.resize(m_panel->GetWidgetPtr()->size());
        m_window.show();
    }

    // The order matters: the panel is created inside the window and the edit is then searched in
    // it, so the window must be constructed first. It is also destroyed after the panel's pointer.
    // The edit is not owned here.
    QWidget m_window;
    EffectPtr m_panel;
    QPlainTextEdit* m_text;
    RecordingSink m_sink;
};

TEST_F(CaptionsPanel, HandsItsCaptionToANewPanel)
{
    m_text->setFocus();
    QTest::keyClicks(m_text, "Fin");
    const Property caption = m_panel->GetData();
    EXPECT_EQ(caption, Value(std::string("Fin")));

    QWidget other;
    const EffectPtr panel = EffectGuiCaptions::CreateSettingsWidget(&other);
    panel->SetData(caption);
    EXPECT_EQ(Find<QPlainTextEdit>(&other)->toPlainText(), "Fin");
    EXPECT_EQ(panel->GetData(), caption);

    // The same panel takes a caption back after another, and a caption over several lines.
    for (const std::string text : {"Line one\nLine two", "", "Fin"}) {
        m_panel->SetData(Value(text));
        EXPECT_EQ(m_panel->GetData(), Value(text));
    }
    // Neither typing nor SetData notifies the sink, so whoever wants the caption has to fetch it
    // with GetData.
    EXPECT_THAT(m_sink.paths, testing::IsEmpty());
}

TEST_F(CaptionsPanel, ShowsANumberAsItsTextAndGivesBackWhatIsTypedOverIt)
{
    // An integer goes in and a string comes out once the text has been replaced: the panel does
    // not go back to the type it was given.
    m_panel->SetData(Value(42LL));
    EXPECT_EQ(m_text->toPlainText(), "42");
    m_text->setFocus();
    m_text->selectAll();
    QTest::keyClicks(m_text, "Hello");
    EXPECT_EQ(m_panel->GetData(), Value(std::string("Hello")));
}

TEST_F(CaptionsPanel, StoresNothingButTheCaption)
{
    Find<QSlider>(&m_window, "transparencySlider")->setValue(37);
    EXPECT_EQ(Find<QLabel>(&m_window, "label_2")->text(), "37");
    QTest::keyClicks(m_text, "Hi");
    EXPECT_EQ(m_panel->GetData(), Value(std::string("Hi")));
    EXPECT_THAT(m_sink.paths, testing::IsEmpty());
}

TEST_F(CaptionsPanel, ShowsOneFontDialogThatChangesNothing)
{
    QTest::keyClicks(m_text, "Hi");
    auto* font = Find<QPushButton>(&m_window, "fontButton");
    // A dialog with an event loop of its own would hold up the first click until it was closed.
    // Here both clicks return, and the second adds no second dialog.
    QTest::mouseClick(font, Qt::LeftButton);
    QTest::mouseClick(font, Qt::LeftButton);
    const QList<QFontDialog*> dialogs = m_window.findChildren<QFontDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0]->isVisible());

    dialogs[0]->setCurrentFont(QFont("DejaVu Sans", 20));
    EXPECT_EQ(m_text->font(), QApplication::font());
    EXPECT_EQ(m_panel->GetData(), Value(std::string("Hi")));
    dialogs[0]->hide();
}

TEST_F(CaptionsPanel, KeepsItsTextsInEveryLanguageAndLaysThemOutCleanly)
{
    ExpectCleanLayout(m_window, "EffectGuiCaptions");
    const QStringList texts = Texts(&m_window);
    EXPECT_THAT(texts, testing::IsSupersetOf({"Font", "Transparency", "0", "%", "p"}));
    const OtherLanguage language;
    EXPECT_EQ(Texts(&m_window), texts);
}

TEST(EffectPanels, LayOutCleanlyWhenBuiltInAnotherLanguage)
{
    const OtherLanguage language;
    const boost::intrusive_ptr<Gui::EffectSetupWidget> frame(new Gui::EffectSetupWidget);
    frame->SetEffectWidget(EffectGuiCaptions::CreateSettingsWidget(frame.get()));
    frame->show();
    // Measured once the frame has grown to its full height, not half way.
    QTRY_COMPARE(frame->minimumHeight(), 200);
    // Grows the frame to its size hint without shrinking it in either direction: a hint of 300 by
    // 150 and a size of 200 by 200 give 300 by 200.
    frame->resize(frame->sizeHint().expandedTo(frame->size()));
    ExpectCleanLayout(*frame, "EffectSetupWidget-translated");
}

struct PanelSink : Gui::IEffectPanelSink
{
    explicit PanelSink(std::vector<std::string>& calls, std::string name)
        : calls(calls)
        , name(std::move(name))
    {}

    void OnReset() override { calls.push_back(name + " reset"); }
    void OnApply() override { calls.push_back(name + " apply"); }
    void OnCancel() override { calls.push_back(name + " cancel"); }

    // A reference, so sinks with different names write to one list and the order between them can
    // be seen. The list must outlive the sinks.
    std::vector<std::string>& calls;
    std::string name;
};

class SetupFrame : public testing::Test
{
protected:
    SetupFrame()
        : m_frame(new Gui::EffectSetupWidget)
    {}

    void Press(const char* button) { QTest::mouseClick(Find<QPushButton>(m_frame.get(), button), Qt::LeftButton); }

    /// Waits for the animation to end, and expects it to have ended at \a height.
    void ExpectHeightSettlesAt(int height)
    {
        const auto animating = [this] {
            const QList<QAbstractAnimation*> animations = m_frame->findChildren<QAbstractAnimation*>();
            return std::any_of(animations.begin(), animations.end(), [](const QAbstractAnimation* animation) {
                return animation->state() != QAbstractAnimation::Stopped;
            });
        };
        // Polls while the event loop runs, since the animation advances there. The height is
        // compared after the animation has stopped, because a check on the height alone could pass
        // while it is still moving.
        QTRY_VERIFY_WITH_TIMEOUT(!animating(), 10000);
        EXPECT_EQ(m_frame->minimumHeight(), height);
    }

    boost::intrusive_ptr<Gui::EffectSetupWidget> m_frame;
};

TEST_F(SetupFrame, PassesEveryPressToEachSinkOnceInTheOrderOfTheirAddresses)
{
    std::vector<std::string> calls;
    // An array places its elements at rising addresses, so "first" is told first although it is
    // registered after "second". The null pointer and the repeated registration must add no calls.
    std::array<PanelSink, 2> sinks{PanelSink(calls, "first"), PanelSink(calls, "second")};
    m_frame->RegisterSink(&sinks[1]);
    m_frame->RegisterSink(nullptr);
    m_frame->RegisterSink(&sinks[0]);
    m_frame->RegisterSink(&sinks[1]);
    m_frame->show();

    Press("pushButton_Apply");
    Press("pushButton_Cancel");
    m_frame->UnregisterSink(&sinks[0]);
    Press("pushButton_Reset");
    EXPECT_THAT(calls,
                testing::ElementsAre("first apply", "second apply", "first cancel", "second cancel", "second reset"));
}

TEST_F(SetupFrame, ExpandsOnShowAndCollapsesOnTheNextShowOrHide)
{
    m_frame->show();
    EXPECT_TRUE(m_frame->isVisible());
    ExpectHeightSettlesAt(200);

    // Shown again while it is visible, an expanded frame collapses.
    m_frame->show();
    EXPECT_TRUE(m_frame->isVisible());
    ExpectHeightSettlesAt(0);
    m_frame->show();
    ExpectHeightSettlesAt(200);

    m_frame->hide();
    EXPECT_FALSE(m_frame->isVisible());
    ExpectHeightSettlesAt(0);
    m_frame->show();
    EXPECT_TRUE(m_frame->isVisible());
    ExpectHeightSettlesAt(200);
}

TEST_F(SetupFrame, IgnoresAShowOrHideWhileItAnimates)
{
    // Hiding a collapsed frame changes nothing, and yet takes its time.
    m_frame->hide();
    m_frame->show();
    ExpectHeightSettlesAt(0);
    m_frame->show();
    // If this call were not ignored it would collapse the frame again, and the height would settle
    // at 0 instead of 200.
    m_frame->show();
    ExpectHeightSettlesAt(200);

    m_frame->hide();
    m_frame->show();
    // An ignored show still makes the frame visible. What it does not do is turn the collapse
    // round, so a further show is needed to reach 200.
    EXPECT_TRUE(m_frame->isVisible());
    ExpectHeightSettlesAt(0);
    m_frame->show();
    ExpectHeightSettlesAt(200);
}

TEST_F(SetupFrame, HoldsOneEffectWidgetAtATime)
{
    QWidget host;
    const EffectPtr first = EffectGuiCaptions::CreateSettingsWidget(&host);
    QPointer<QWidget> second = EffectGuiCaptions::CreateSettingsWidget(&host)->GetWidgetPtr();
    m_frame->show();
    QTRY_COMPARE(m_frame->minimumHeight(), 200);

    m_frame->SetEffectWidget(first);
    EXPECT_EQ(first->GetWidgetPtr()->parent(), m_frame.get());
    EXPECT_TRUE(first->GetWidgetPtr()->isVisible());
    EXPECT_EQ(m_frame->EffectWidget(), first);

    EffectPtr secondEffect = EffectGuiCaptions::CreateSettingsWidget(&host);
    second = secondEffect->GetWidgetPtr();
    m_frame->SetEffectWidget(secondEffect);
    secondEffect.reset();
    // The first effect is detached and hidden but stays alive, because the test still holds a
    // pointer to it.
    EXPECT_EQ(first->GetWidgetPtr()->parent(), nullptr);
    EXPECT_FALSE(first->GetWidgetPtr()->isVisible());
    // The frame's animated minimum height leaves its width to its owner.
    m_frame->resize(m_frame->sizeHint().expandedTo(m_frame->size()));
    ExpectCleanLayout(*m_frame, "EffectSetupWidget");

    // The frame held the only reference to the second effect.
    m_frame->SetEffectWidget(nullptr);
    EXPECT_FALSE(m_frame->EffectWidget());
    // The deletion may wait for the event loop, so events are run before the pointer is checked.
    ProcessEvents();
    EXPECT_TRUE(second.isNull());
}

TEST_F(SetupFrame, LeavesAnEffectThatOthersHoldAliveWhenItGoes)
{
    QWidget host;
    const EffectPtr kept = EffectGuiCaptions::CreateSettingsWidget(&host);
    m_frame->SetEffectWidget(kept);
    m_frame.reset();
    // Qt deletes the children of a widget along with it. The frame therefore has to take the
    // effect out before it goes and give back its reference, which leaves the count at 1.
    EXPECT_EQ(kept->GetWidgetPtr()->parent(), nullptr);
    EXPECT_FALSE(kept->GetWidgetPtr()->isVisible());
    EXPECT_EQ(kept->GetRefCount(), 1u);

    boost::intrusive_ptr<Gui::EffectSetupWidget> owner = new Gui::EffectSetupWidget;
    owner->SetEffectWidget(EffectGuiCaptions::CreateSettingsWidget(&host));
    const QPointer<QWidget> owned = owner->EffectWidget()->GetWidgetPtr();
    owner.reset();
    ProcessEvents();
    EXPECT_TRUE(owned.isNull());
}

TEST_F(SetupFrame, LeavesAnEffectThatAnotherFrameTookToThatFrame)
{
    QWidget host;
    const EffectPtr effect = EffectGuiCaptions::CreateSettingsWidget(&host);
    const boost::intrusive_ptr<Gui::EffectSetupWidget> other(new Gui::EffectSetupWidget);
    other->show();
    m_frame->SetEffectWidget(effect);
    other->SetEffectWidget(effect);

    // Replacing the effect and going both leave the widget where the other frame put it.
    m_frame->SetEffectWidget(EffectGuiCaptions::CreateSettingsWidget(&host));
    m_frame.reset();
    // A frame that detached its old effect without looking at the current parent would take the
    // widget away from the other frame. indexOf would then give -1 instead of 0.
    EXPECT_EQ(effect->GetWidgetPtr()->parent(), other.get());
    EXPECT_TRUE(effect->GetWidgetPtr()->isVisible());
    EXPECT_EQ(other->findChild<QLayout*>("effectWidgetLayout")->indexOf(effect->GetWidgetPtr()), 0);
}

TEST(SetupFrameLife, OutlivesItsParentWhileHeldAndMayBeReleasedByASink)
{
    struct Releaser : Gui::IEffectPanelSink
    {
        void OnReset() override {}
        // Drops a reference from inside the frame's own notification, and in this test it is the
        // last one.
        void OnApply() override { frame.reset(); }
        void OnCancel() override {}
        boost::intrusive_ptr<Gui::EffectSetupWidget> frame;
    };
    std::array<Releaser, 2> sinks;
    {
        // The parent is destroyed at the end of this scope. Qt would delete the frame with it, so
        // the frame must leave its parent first, as the sinks still hold it.
        QWidget parent;
        sinks[0].frame = new Gui::EffectSetupWidget(&parent);
        sinks[1].frame = sinks[0].frame;
    }
    const QPointer<QWidget> frame = sinks[0].frame.get();
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame->parent(), nullptr);

    // The sink that is told first lets go of the last reference, and the frame still tells the other.
    sinks[1].frame.reset();
    for (Releaser& sink : sinks)
        sinks[0].frame->RegisterSink(&sink);
    sinks[0].frame->show();
    QTest::mouseClick(Find<QPushButton>(frame, "pushButton_Apply"), Qt::LeftButton);
    EXPECT_FALSE(sinks[0].frame);
    ProcessEvents();
    EXPECT_TRUE(frame.isNull());
}

TEST_F(SetupFrame, KeepsItsTextsInEveryLanguage)
{
    // The texts must stay as they are when a language arrives, unlike those of the codec forms.
    const QStringList texts = Texts(m_frame.get());
    EXPECT_THAT(texts, testing::UnorderedElementsAre("Reset", "Cancel", "Apply"));
    const OtherLanguage language;
    EXPECT_EQ(Texts(m_frame.get()), texts);
}

} // namespace
} // namespace Zelnor::Test

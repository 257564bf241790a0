/*
 * Opens the preset dialog on chosen presets and checks what it shows and how it ends: the selected
 * item, the tabs, the advanced toggle, the debug panel, the size and the translated texts. Tests
 * switch presets through the preset box, as a user would, and then look up child widgets by type
 * or object name. The advanced toggle is kept in the application's settings, which outlive a
 * dialog, so a test that wants a certain state sets it before opening one. Two tests near the end
 * count live objects and changes of parent, to catch leftovers and needless moves when presets are
 * switched.
 */
#include "DialogFixture.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatFile.h>
#include <Gui/Tevrin/Settings.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds a lookup of a preset's position to the shared fixture. The index fits the preset box as
// long as the dialog was opened on the storage's whole list.
class PresetDialogLoading : public DialogTest
{
protected:
    /// Where the storage lists the preset, which is where the dialog lists it.
    int IndexOf(const std::string& id) const
    {
        const Conf::PresetList& presets = storage->GetPresets();
        // Finds the preset by pointer, not by identifier. One that is not in the list gives the
        // list's size, which is no valid index.
        return static_cast<int>(std::find(presets.begin(), presets.end(), storage->GetPreset(id)) - presets.begin());
    }
};

// Counts the lines that contain the text anywhere. A line counts once, however often the text
// occurs in it.
std::size_t CountOf(const std::vector<std::string>& lines, const std::string& text)
{
    return std::count_if(lines.begin(), lines.end(),
                         [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The initial preset is found in the list by its identifier. Null or an unknown identifier falls
// back to the first item.
TEST_F(PresetDialogLoading, LoadsTheInitialPresetOrTheFirst)
{
    const Conf::PresetList& presets = storage->GetPresets();
    {
        const Log log;
        const auto dialog = Open(presets[5]);
        EXPECT_EQ(PresetBox(*dialog)->currentIndex(), 5);
        // The first item loads as it is added, then the initial preset.
        EXPECT_EQ(CountOf(log.Infos(), "Loading preset ["), 2U);
        EXPECT_EQ(CountOf(log.Infos(), "] is loaded."), 2U);
        EXPECT_EQ(dialog->windowTitle(), "MP4 Settings");
        // There is no result while the dialog is still open, although a preset is loaded.
        EXPECT_EQ(dialog->GetConvertationPreset(), nullptr);
    }

    // The copy differs from a listed preset in its identifier, which is enough for the dialog not
    // to find it.
    const Conf::EditablePresetPtr stranger = CopyOf(presets[5]);
    stranger->SetId("nowhere");
    for (const Conf::PresetPtr& initial : {Conf::PresetPtr(), Conf::PresetPtr(stranger)}) {
        const auto dialog = Open(initial);
        EXPECT_EQ(PresetBox(*dialog)->currentIndex(), 0);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        // Escape returns the initial preset as it was passed in, even when it is null or not in
        // the list, and not the first item that is shown instead.
        EXPECT_EQ(dialog->GetConvertationPreset(), initial);
    }

    // Of two presets with the initial one's identifier, the later one is taken.
    const auto twins = Open({presets[0], presets[5], presets[1], presets[5]}, presets[5]);
    EXPECT_EQ(PresetBox(*twins)->currentIndex(), 3);
}

TEST_F(PresetDialogLoading, WithoutPresetsItLoadsNothingAndDoesNoHarm)
{
    // A name is waiting as the answer, so if Save As did ask for one, the count checked below
    // would drop to 0.
    answers.names.emplace_back("Never asked");
    const auto dialog = Open({}, nullptr);
    EXPECT_EQ(PresetBox(*dialog)->count(), 0);
    EXPECT_EQ(dialog->windowTitle(), "");
    // With nothing loaded there is no container to decide which tabs to leave out, so both stay.
    EXPECT_EQ(Tabs(*dialog)->count(), 2);

    QTest::mouseClick(Button(*dialog, "saveAsButton"), Qt::LeftButton);
    QTest::mouseClick(Button(*dialog, "deleteButton"), Qt::LeftButton);
    EXPECT_EQ(answers.names.size(), 1U);
    PressOk(*dialog);
    // OK still accepts the dialog, but with no preset there is nothing to return or store.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetConvertationPreset(), nullptr);
    EXPECT_THAT(UserPresets(OpenStorage()), IsEmpty());
}

TEST_F(PresetDialogLoading, TheDebugPanelShowsThePresetsDataAsPlainText)
{
    const Conf::EditablePresetPtr marked = CopyOf(BuiltIn("mp3-320"));
    // If the panel took this text as HTML, the tags would turn into formatting and be missing from
    // the plain text read below.
    marked->SetName("<b>bold</b> & <i>more</i>");
    const auto dialog = Open({BuiltIn("mp4-720p"), marked}, marked, true);

    const std::string initial = Find<QTextBrowser>(dialog.get(), "initialData")->toPlainText().toStdString();
    const std::string current = Find<QTextBrowser>(dialog.get(), "json")->toPlainText().toStdString();
    EXPECT_THAT(initial, HasSubstr("\"<b>bold</b> & <i>more</i>\""));
    EXPECT_THAT(initial, HasSubstr("\"mp3-320\""));
    // The current data belongs to the dialog's working copy, which already carries the copy's
    // name, while the initial data shows the preset as it was passed in.
    EXPECT_THAT(current, HasSubstr("(my copy)"));
    EXPECT_FALSE(Find<QFrame>(dialog.get(), "debugPanel")->isHidden());

    // Asks isHidden because neither dialog is shown: isVisible would be false for both and could
    // not tell them apart.
    EXPECT_TRUE(Find<QFrame>(Open().get(), "debugPanel")->isHidden());
}

// One preset with the tab titles it should produce, in order, and whether the codec chooser on the
// first tab is shown.
struct TabCase
{
    std::string presetId;
    QStringList titles;
    bool chooserShown;
};

TEST_F(PresetDialogLoading, ShowsATabForEachStreamThatTheContainerTakes)
{
    const std::vector<TabCase> cases{
        {"mp4-720p", {"Video", "Audio"}, true},
        {"ogg-vorbis", {"Audio"}, true},
        {"png-frames", {"Video"}, true},
        // A lone tab with a single codec besides the automatic one is named after it.
        {"mp3-320", {"MP3"}, false},
        {"flac-original", {"FLAC"}, false},
        {"gif-480", {"GIF"}, false},
    };
    // One dialog serves all cases, so each case also checks that the switch clears away the tabs
    // and titles of the one before.
    const auto dialog = Open();
    for (const TabCase& tab : cases) {
        SCOPED_TRACE(tab.presetId);
        Choose(PresetBox(*dialog), QString::fromStdString(storage->LocalizedName(BuiltIn(tab.presetId))));
        EXPECT_EQ(TabTitles(*dialog), tab.titles);
        // The dialog itself is not shown, so isVisibleTo asks whether the widget would be visible
        // if it were.
        EXPECT_TRUE(Tabs(*dialog)->isVisibleTo(dialog.get()));
        const QWidget* page = Tabs(*dialog)->widget(0);
        const auto* chooser = Find<QComboBox>(page);
        EXPECT_EQ(chooser->isVisibleTo(dialog.get()), tab.chooserShown);
        // A hidden chooser still has to be filled: it is left out of sight, not left unset.
        EXPECT_GT(chooser->count(), 0);
    }

    // For DVD the whole tab widget is hidden, not just its pages.
    Choose(PresetBox(*dialog), QString::fromStdString(storage->LocalizedName(BuiltIn("dvd-pal-wide"))));
    EXPECT_FALSE(Tabs(*dialog)->isVisibleTo(dialog.get()));
}

TEST_F(PresetDialogLoading, KeepsTheCurrentTabWhileItExists)
{
    const auto dialog = Open(BuiltIn("mp4-720p"));
    // Index 1 is the audio tab. The next MP4 preset has two tabs as well and keeps it, while the
    // MP3 preset has a single tab, so the index has to fall back to 0.
    Tabs(*dialog)->setCurrentIndex(1);
    Choose(PresetBox(*dialog), QString::fromStdString(storage->LocalizedName(BuiltIn("mp4-1080p"))));
    EXPECT_EQ(Tabs(*dialog)->currentIndex(), 1);
    Choose(PresetBox(*dialog), QString::fromStdString(storage->LocalizedName(BuiltIn("mp3-320"))));
    EXPECT_EQ(Tabs(*dialog)->currentIndex(), 0);
}

/// A preset whose format node holds \a streams, in this order, taken from the streams of \a from.
Conf::EditablePresetPtr WithStreams(const std::string& container, const std::string& from,
                                    const std::vector<std::string>& types)
{
    Conf::EditablePresetPtr preset = CopyOf(BuiltIn(from));
    Property format = preset->GetFormat();
    format.SetChildT(Conf::IFormatFile::TAG_CONTAINER, container);
    Property streams(IPreset::KEY_STREAMS);
    for (const std::string& type : types) {
        // Appends the source's streams of this type, so the order of the types decides the order
        // of the streams. The key is the count so far: from a source with one stream of each type,
        // "video" then "audio" gives video the key "0" and audio "1". A type that the source lacks
        // adds nothing.
        for (unsigned i = 0; i < preset->GetStreamCount(); ++i) {
            if (preset->GetStream(i)[IPreset::KEY_TYPE_ID].GetString() == type) {
                Property stream = preset->GetStream(i);
                streams.SetChild(std::to_string(streams.Count()), stream);
            }
        }
    }
    // Puts the collected streams in place of the source's. The preset itself takes the changed
    // format with SetFormat below.
    format.SetChild(IPreset::KEY_STREAMS, streams);
    preset->SetFormat(format);
    return preset;
}

TEST_F(PresetDialogLoading, EachTabTakesTheFirstStreamOfItsType)
{
    // An audio-only container under a preset that begins with a video stream.
    const Conf::EditablePresetPtr audioLast = WithStreams("mp3", "mp4-mpeg4", {"video", "audio"});
    // The audio stream is second here, at key "1", so a dialog that took the first stream for its
    // first tab would load video settings into the audio tab.
    const auto dialog = Open({audioLast}, nullptr);
    EXPECT_EQ(TabTitles(*dialog), QStringList{"MP3"});
    EXPECT_EQ(Find<QComboBox>(Tabs(*dialog)->widget(0))->currentText(), "MP3");

    // A video-only MP4 shows no audio settings that it could not keep.
    const Conf::EditablePresetPtr videoOnly = WithStreams("mp4", "mp4-720p", {"video"});
    const auto videoDialog = Open({videoOnly}, nullptr);
    EXPECT_EQ(TabTitles(*videoDialog), QStringList{"Video"});
    SaveAs(*videoDialog, "Video only");
    // Needed before the lookup below, because operator[] on a missing name would insert a null
    // pointer.
    ASSERT_EQ(UserPresets(OpenStorage()).count("Video only"), 1U);
    // Equal formats show that saving did not add an audio stream that the preset never had.
    EXPECT_EQ(UserPresets(OpenStorage())["Video only"]->GetFormat(), videoOnly->GetFormat());
}

// The state of the toggle belongs to the application, its visibility to the loaded preset. Both
// have to work independently.
TEST_F(PresetDialogLoading, TheAdvancedToggleIsKeptAndShownForWidgetsThatHaveAdvancedSettings)
{
    const auto dialog = Open(BuiltIn("mp4-720p"));
    QToolButton* toggle = Button(*dialog, "advancedButton");
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->text(), "Show Advanced");
    // The MP4 format widget has advanced settings, whatever tab is current.
    for (int tab : {0, 1}) {
        Tabs(*dialog)->setCurrentIndex(tab);
        EXPECT_TRUE(toggle->isVisibleTo(dialog.get()));
    }
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(toggle->text(), "Hide Advanced");
    // The click writes the setting at once, without waiting for OK, and the dialog opened next
    // reads it.
    EXPECT_TRUE(App::Application::Instance().GetSettings()->GetBool(Gui::Settings::showAdvancedSettings, false));

    const auto reopened = Open(BuiltIn("mp3-320"));
    EXPECT_TRUE(Button(*reopened, "advancedButton")->isChecked());
    EXPECT_EQ(Button(*reopened, "advancedButton")->text(), "Hide Advanced");
    // The MP3 preset has no advanced settings, so the button is hidden, yet it stays checked for a
    // later preset that has some.
    EXPECT_FALSE(Button(*reopened, "advancedButton")->isVisibleTo(reopened.get()));
}

TEST_F(PresetDialogLoading, CopiesThePresetNameByKeyOrMenu)
{
    const auto dialog = Open(BuiltIn("mp3-320"));
    // Keyboard focus needs a shown window, and the checks below depend on which widget has it.
    Show(*dialog);
    const QString name = PresetBox(*dialog)->currentText();
    QClipboard* clipboard = QGuiApplication::clipboard();

    // The dialog opens with the focus in the preset box, which takes other keys for itself.
    ASSERT_EQ(QApplication::focusWidget(), PresetBox(*dialog));
    // Tries the box, an ordinary settings field and the dialog itself, since the key has to work
    // wherever the focus is.
    for (QWidget* focus : {static_cast<QWidget*>(PresetBox(*dialog)), Find<QWidget>(dialog.get(), "sampleRateBox"),
                           static_cast<QWidget*>(dialog.get())}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        focus->setFocus();
        clipboard->setText("before");
        // A plain C must not copy. Sending it first also shows that the later change of the
        // clipboard comes from the Ctrl key being held.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
        EXPECT_EQ(clipboard->text(), "before");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), name);
    }

    // A field of text copies what is selected in it, and the name when nothing is.
    const auto video = Open(BuiltIn("mp4-720p"));
    Show(*video);
    // The width field has to be on the current tab, or it could not take the focus.
    Tabs(*video)->setCurrentWidget(Find(video.get(), "videoTab"));
    auto* width = Find<QLineEdit>(video.get(), "widthEdit");
    width->setFocus();
    // Clears a selection that taking the focus may have made, so that the name is what gets
    // copied.
    width->deselect();
    QTest::keyClick(width, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), PresetBox(*video)->currentText());
    width->selectAll();
    QTest::keyClick(width, Qt::Key_C, Qt::ControlModifier);
    // The selected text is the width of the 720p preset, which shows that the field's own copy has
    // priority over the name.
    EXPECT_EQ(clipboard->text(), "1280");

    // Also in the debug panel's read-only fields, which would not claim the key themselves.
    const auto debug = Open(BuiltIn("mp3-320"), true);
    Show(*debug);
    for (const char* field : {"initialData", "json"}) {
        SCOPED_TRACE(field);
        auto* data = Find<QTextBrowser>(debug.get(), field);
        data->setFocus();
        QTextCursor cursor = data->textCursor();
        cursor.clearSelection();
        data->setTextCursor(cursor);
        QTest::keyClick(data, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), PresetBox(*debug)->currentText());
        // Moves cursor and anchor to the start together. The next move keeps the anchor, so the
        // first two words become the selection.
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 2);
        data->setTextCursor(cursor);
        ASSERT_FALSE(cursor.selectedText().isEmpty());
        QTest::keyClick(data, Qt::Key_C, Qt::ControlModifier);
        // QTextCursor gives line breaks in a selection as paragraph separators, while the
        // clipboard holds newlines, so they are converted before the comparison.
        EXPECT_EQ(clipboard->text(), cursor.selectedText().replace(QChar::ParagraphSeparator, '\n'));
    }

    clipboard->setText("before");
    // Answered from within the menu's own event loop, once the menu is there.
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), "Copy preset name");
        // Down highlights the single entry and Return triggers it, which closes the menu and lets
        // the emit below return.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    emit PresetBox(*dialog)->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(clipboard->text(), name);
}

// Return and Enter accept the dialog and Escape rejects it, also with a modifier held that a plain
// key comparison might not expect.
TEST_F(PresetDialogLoading, ReturnAndEnterKeepEscapeCancelsWhateverTheModifiers)
{
    const Conf::PresetPtr initial = storage->GetPreset("mp4-720p");
    const std::vector<std::tuple<Qt::Key, Qt::KeyboardModifiers, int>> keys{
        {Qt::Key_Return, Qt::NoModifier, QDialog::Accepted},
        {Qt::Key_Return, Qt::ShiftModifier, QDialog::Accepted},
        {Qt::Key_Enter, Qt::KeypadModifier, QDialog::Accepted},
        {Qt::Key_Escape, Qt::ControlModifier, QDialog::Rejected},
    };
    for (const auto& [key, modifiers, result] : keys) {
        const auto dialog = Open(initial);
        Show(*dialog);
        // Rejected is 0, the value a new dialog starts with. With -1 set first, an Escape that did
        // nothing would fail the check below.
        dialog->setResult(-1);
        QTest::keyClick(dialog.get(), key, modifiers);
        EXPECT_EQ(dialog->result(), result) << key;
        // Unedited, OK keeps the chosen preset itself, and Escape returns to the initial one.
        EXPECT_EQ(dialog->GetConvertationPreset(), initial);
    }

    const auto dialog = Open(initial);
    EXPECT_EQ(Find<QDialogButtonBox>(dialog.get())->button(QDialogButtonBox::Ok)->property("SubStyle"), "Ok");
    EXPECT_EQ(Find<QDialogButtonBox>(dialog.get())->button(QDialogButtonBox::Cancel)->property("SubStyle"), "Cancel");
    EXPECT_EQ(PresetBox(*dialog)->property("presetBox"), true);
}

// The box is sized by a length rather than by measuring each name, which a storage of many presets would
// pay for at every opening: with the built-ins it comes out as wide as a box that measures them, and a long
// name leaves the dialog as wide as it was.
TEST_F(PresetDialogLoading, ThePresetBoxIsAsWideAsTheBuiltInNamesWithoutMeasuringThem)
{
    const auto dialog = Open();
    Show(*dialog);
    const QComboBox* box = PresetBox(*dialog);
    // A plain combo box with the same font and items, which does measure its names, gives the
    // width to compare with.
    QComboBox measuring;
    measuring.setFont(box->font());
    for (int i = 0; i < box->count(); ++i)
        measuring.addItem(box->itemText(i));
    // Two pixels of difference are allowed. A longer built-in name widens the measuring box alone,
    // so the dialog's length has to be adjusted along with such a name.
    EXPECT_NEAR(box->sizeHint().width(), measuring.sizeHint().width(), 2);

    // A copy of the list, so that adding the long name does not touch the storage.
    Conf::PresetList presets = storage->GetPresets();
    const Conf::EditablePresetPtr longName = CopyOf(presets[0]);
    longName->SetName("A preset whose name is much longer than the longest name of every built-in preset together");
    presets.push_back(longName);
    const auto withLongName = Open(presets, nullptr);
    Show(*withLongName);
    // The long name may neither widen the box nor, through it, the dialog. A box that measured its
    // items would fail here.
    EXPECT_EQ(PresetBox(*withLongName)->sizeHint(), box->sizeHint());
    EXPECT_EQ(withLongName->width(), dialog->width());
}

// Both ways end in Rejected, so a caller can tell them apart only by the preset: Cancel returns
// the initial one, closing the window returns null.
TEST_F(PresetDialogLoading, CancelAndTheCloseControlEndDifferently)
{
    const Conf::PresetPtr initial = BuiltIn("mp3-320");
    const auto cancelled = Open(initial);
    Find<QDialogButtonBox>(cancelled.get())->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(cancelled->GetConvertationPreset(), initial);

    const auto closed = Open(initial);
    Show(*closed);
    closed->close();
    EXPECT_EQ(closed->result(), QDialog::Rejected);
    EXPECT_EQ(closed->GetConvertationPreset(), nullptr);
}

TEST_F(PresetDialogLoading, EveryTabIsWholeAndTheHeightFollowsTheContent)
{
    for (const char* id : {"mp4-720p", "dvd-pal-wide", "mp3-320", "3gp-qcif", "png-frames", "jpeg-frames"}) {
        for (const bool advanced : {false, true}) {
            // Stored before the dialog is opened, since that is when it reads the setting.
            App::Application::Instance().GetSettings()->SetBool(Gui::Settings::showAdvancedSettings, advanced);
            const auto dialog = Open(storage->GetPreset(id));
            Show(*dialog);
            std::vector<int> heights;
            // At least one pass, so that a preset without tabs still gets its layout checked.
            for (int tab = 0; tab < std::max(1, Tabs(*dialog)->count()); ++tab) {
                Tabs(*dialog)->setCurrentIndex(tab);
                // Names the layout for messages: "mp4-720p" on tab 1 with advanced settings gives
                // "dialog-mp4-720p-1-advanced".
                const QString name = QString("dialog-%1-%2%3").arg(id).arg(tab).arg(advanced ? "-advanced" : "");
                ExpectCleanLayout(*dialog, name);
                EXPECT_EQ(dialog->width(), 560) << name.toStdString();
                // The height has to follow the content of the current tab. A dialog that kept the
                // height of its tallest tab would fail after a change of tab.
                EXPECT_EQ(dialog->height(), dialog->sizeHint().height()) << name.toStdString();
                heights.push_back(dialog->height());
            }
            // The audio tab of a video preset holds less than its video tab, and so does the dialog.
            if (heights.size() == 2) {
                EXPECT_LT(heights[1], heights[0]) << id;
            }
        }
    }
}

// A widget that outlives the preset it was built for would add up with each switch, so the counts
// are compared after many of them.
TEST_F(PresetDialogLoading, SwitchingPresetsLeavesNoObjectBehind)
{
    const auto dialog = Open({BuiltIn("mp4-1080p"), BuiltIn("mp4-720p")}, nullptr);
    Show(*dialog);
    QComboBox* box = PresetBox(*dialog);
    // Down goes to the second preset and Up back to the first, so a call ends on the preset it
    // began with. Events are processed after each key so that work posted by one switch is done
    // before the next.
    const auto switchTwice = [box] {
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            QTest::keyClick(box, key);
            QApplication::processEvents();
        }
    };
    // One round before counting, so that objects created once, at first use, are part of the
    // starting numbers.
    switchTwice();
    const auto objects = dialog->findChildren<QObject*>().size();
    // Counted over the whole application as well, which also finds widgets that were left without
    // a parent and so are no children of the dialog.
    const auto widgets = QApplication::allWidgets().size();

    for (int i = 0; i < 5; ++i)
        switchTwice();
    // The counts can be compared only on the same preset, which has to be the first one again
    // after 10 switches.
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(dialog->findChildren<QObject*>().size(), objects);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

/// Counts the times that a whole settings widget moves to another parent below the watched widget.
class Reparentings : public QObject
{
public:
    explicit Reparentings(const QWidget* below)
        : m_below(below)
    {
        // Installed on the application, the filter sees the events of widgets that do not exist
        // yet. Qt removes it when this object is destroyed.
        qApp->installEventFilter(this);
    }

    // Read directly by the test once the switches are done.
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // While a widget is being built it is no settings widget yet, and while it is being deleted no more.
        const auto* widget = qobject_cast<QWidget*>(watched);
        // The event arrives when the new parent is already set, so the ancestor check tells where
        // the widget has moved to and not where it came from.
        if (event->type() == QEvent::ParentChange && dynamic_cast<Gui::ISettingsWidget*>(watched)
            && m_below->isAncestorOf(widget))
            ++count;
        // Lets the event go on to its receiver: the filter watches and changes nothing.
        return false;
    }

private:
    // Not owned. The watched widget has to outlive this object.
    const QWidget* m_below;
};

TEST_F(PresetDialogLoading, EachStreamWidgetIsBuiltOnThePageThatShowsIt)
{
    // A widget that moves under another parent takes the style sheets of its new ancestors once more, all of it.
    const auto dialog = Open({BuiltIn("mp4-1080p"), BuiltIn("mp4-720p")}, nullptr);
    Show(*dialog);
    // Starts after the dialog is shown, so that moves made while it was first built are not
    // counted.
    const Reparentings moves(Tabs(*dialog));
    QTest::keyClick(PresetBox(*dialog), Qt::Key_Down);
    // Choosing another codec replaces the codec's widget without a change of preset, which is a
    // second way to build a widget for a page.
    Choose(Find<QComboBox>(Find<QWidget>(dialog.get(), "videoTab"), "codecBox"), "H.265");
    QApplication::processEvents();

    EXPECT_EQ(moves.count, 0);
    // Checks that the widgets are really there: a count of 0 moves would also come from a page
    // where nothing was built.
    const QList<QWidget*> shown = Find<QWidget>(dialog.get(), "videoTab")->findChildren<QWidget*>();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](QWidget* widget) { return dynamic_cast<Gui::ISettingsWidget*>(widget) != nullptr; }),
              4)
        << "the codec chooser, and the widgets of the resize filter, the codec and the frame rate";
}

TEST_F(PresetDialogLoading, FollowsTheLanguage)
{
    const auto dialog = Open(BuiltIn("mp4-720p"));
    QTest::mouseClick(Button(*dialog, "advancedButton"), Qt::LeftButton);
    // The other language lasts as long as this object, here to the end of the test. Its texts
    // carry their translation context in brackets.
    const OtherLanguage language;
    EXPECT_EQ(Find<QLabel>(dialog.get(), "presetLabel")->text(), "[PresetDialog] Preset:");
    EXPECT_EQ(TabTitles(*dialog), (QStringList{"[PresetDialog] Video", "[PresetDialog] Audio"}));
    // The context differs from that of the label and tabs, because this text is set in the
    // dialog's code and depends on the toggle's state.
    EXPECT_EQ(Button(*dialog, "advancedButton")->text(), "[Zelnor::Gui::PresetDialog] Hide Advanced");
    // The title is made as a preset loads.
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings");

    // A tab that the loaded preset leaves out is named in the new language when a later preset shows it.
    const QStringList names = Items(PresetBox(*dialog));
    Choose(PresetBox(*dialog), names[IndexOf("mp3-320")]);
    Choose(PresetBox(*dialog), names[IndexOf("mp4-1080p")]);
    EXPECT_EQ(TabTitles(*dialog), (QStringList{"[PresetDialog] Video", "[PresetDialog] Audio"}));
}

// A lone tab bears its codec's name, which a new translation of the tabs must not replace with
// "Audio".
TEST_F(PresetDialogLoading, ALanguageChangeLeavesALoneTabItsCodecsName)
{
    const auto dialog = Open(BuiltIn("mp4-720p"));
    Choose(PresetBox(*dialog), QString::fromStdString(storage->LocalizedName(storage->GetPreset("mp3-320"))));
    const QStringList lone = TabTitles(*dialog);
    {
        const OtherLanguage language;
        EXPECT_EQ(TabTitles(*dialog), lone);
    }
    // Leaving the block switches the language back, which is a second change that the title has to
    // survive.
    EXPECT_EQ(TabTitles(*dialog), lone);
    Choose(PresetBox(*dialog), QString::fromStdString(storage->LocalizedName(storage->GetPreset("mp4-1080p"))));
    // With two tabs the ordinary titles have to return, so the codec's name must not have replaced
    // the audio tab's own title for good.
    EXPECT_EQ(TabTitles(*dialog), (QStringList{"Video", "Audio"}));
}

} // namespace
} // namespace Zelnor::Test

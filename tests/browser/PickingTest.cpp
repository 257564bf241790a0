/*
 * Drives the preset browser as a user does, by typing, arrow keys, clicks and hovering, and checks
 * which preset comes out. The fixture swaps in a storage with an empty format group and a user
 * preset before the trees are filled, so that row positions and preset numbers differ. A Picks
 * object made before an action gathers the ids and numbers that the browser signals, and the tests
 * lead them back to rows through the lookups. The id goes out before the number, and some tests
 * rest on that order.
 */
#include "Browser.h"

#include <QPointer>

namespace Zelnor::Test {
namespace {

using Gui::PresetTreeWidget;
using testing::ElementsAre;

/// The stand-in's presets, with a format group of no presets standing first.
StandIn::PresetCatalog WithAnEmptyGroup()
{
    StandIn::PresetCatalog catalog = StandIn::BuiltInPresets();
    auto& formats = catalog.groups.at(ClientAPI::PresetStorage::PresetGroupFormat);
    formats.insert(formats.begin(), "format_nothing");
    return catalog;
}

// In these tests row 0 of the Formats tree is the user's own group with "Mine", row 1 the empty
// group and row 2 format_mp4. Preset numbers skip group rows, so "Mine" is 0 and the first preset
// of format_mp4 is 1.
class Picking : public Browser
{
protected:
    Picking()
    {
        // The order counts: this storage replaces the base fixture's and must be there before a
        // preset is saved into it. Initialize() comes last, so the first fill already holds both
        // changes.
        storage = StandIn::OpenPresetStorage(DataFolder(), WithAnEmptyGroup());
        SaveUserPreset("Mine");
        browser->Initialize(storage);
    }

    void ShowTab(Mode mode)
    {
        const std::map<Mode, void (PresetTreeWidget::*)()> show{{Mode::LastUsed, &PresetTreeWidget::ShowLastUsed},
                                                                {Mode::Devices, &PresetTreeWidget::ShowDevices},
                                                                {Mode::Formats, &PresetTreeWidget::ShowFormats},
                                                                {Mode::Images, &PresetTreeWidget::ShowImages},
                                                                {Mode::Search, &PresetTreeWidget::ShowSearch}};
        (browser.get()->*show.at(mode))();
        // A failed ASSERT returns from ShowTab() alone; the calling test runs on with the wrong
        // tab in front.
        ASSERT_EQ(browser->GetCurrentDisplayMode(), mode);
    }
};

TEST_F(Picking, TheKeyboardAloneFindsAndPicksAPreset)
{
    Show(*browser);
    ProcessEvents();
    ASSERT_TRUE(SearchField()->hasFocus());
    const Picks picks(browser.get());

    QTest::keyClicks(QApplication::focusWidget(), "VERTICAL");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_FALSE(browser->isVisible());
    EXPECT_EQ(SearchField()->text(), "VERTICAL") << "the arrows and Return never reach the field";
    ASSERT_THAT(picks.ids, ElementsAre("phone-vertical"));
    ASSERT_EQ(picks.numbers.size(), 1U);
    // The signalled number counts the preset rows of the tab it came from, and it must index the
    // sorted list as well.
    EXPECT_EQ(IdOf(browser->PresetItemByIndex(picks.numbers[0], Mode::Search)), "phone-vertical");
    EXPECT_EQ(browser->GetPresetsSortedList().at(picks.numbers[0])->GetId(), "phone-vertical");
}

TEST_F(Picking, WithoutASearchTabTheFieldTakesNoTextAndTheModeFollowsTheShownPage)
{
    browser->RemoveTabItem("searchTab");
    Show(*browser);
    ProcessEvents();
    const Picks picks(browser.get());

    QTest::keyClicks(QApplication::focusWidget(), "vertical");
    EXPECT_EQ(SearchField()->text(), "");
    EXPECT_EQ(SearchField()->placeholderText(), "") << "nothing to find";
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::LastUsed);
    // The first Down selects row 0 and the second row 1. Last Used has no group rows, so Return
    // must report number 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(picks.numbers.size(), 1U);
    EXPECT_EQ(picks.numbers[0], 1);
    EXPECT_EQ(browser->GetPresetsSortedList().at(1)->GetId(), picks.ids.at(0));

    // A text that reaches the field all the same leaves the mode with the page.
    ShowTab(Mode::Formats);
    SearchField()->setText("mp4");
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Formats);
    // The group opens in the tab that the mode names, so a mode that had slipped to Search would
    // leave it closed here. A count of one also shows that no other group opened.
    browser->ExpandGroup("format_mp4");
    QTreeWidget* formats = Tree("formatsTree");
    int expanded = 0;
    for (int i = 0; i < formats->topLevelItemCount(); ++i)
        expanded += formats->topLevelItem(i)->isExpanded() ? 1 : 0;
    EXPECT_EQ(expanded, 1);
}

// Typing leaves Devices for Search, and emptying the field otherwise goes back to the tab where
// the search began. With Devices removed in between there is nowhere to go back to.
TEST_F(Picking, EmptyingTheSearchStaysOnItWhenTheTabItBeganInIsGone)
{
    ShowTab(Mode::Devices);
    QTest::keyClicks(SearchField(), "m");
    browser->RemoveTabItem("devicesTab");
    QTest::keyClick(SearchField(), Qt::Key_Backspace);
    EXPECT_EQ(Tabs()->currentWidget()->objectName(), "searchTab");
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Search);
}

// A receiver that reports the use, as hosts do, rebuilds the Last Used rows, the clicked one too.
TEST_F(Picking, EveryPresetRowOfEveryTabLeadsBackToItsPreset)
{
    // Qt runs slots in the order of their connection, so the history is updated and the Last Used
    // rows are rebuilt before a Picks object made later sees the id.
    QObject::connect(browser.get(), qOverload<std::string>(&PresetTreeWidget::PresetSelected), browser.get(),
                     &PresetTreeWidget::AddPresetToLastUsedHistory);
    SearchField()->setText("h.26");

    for (const Mode mode : {Mode::Search, Mode::LastUsed, Mode::Devices, Mode::Formats, Mode::Images}) {
        ShowTab(mode);
        QTreeWidget* tree = browser->CurrentTreeWidget();
        // Used for its count alone, since a click in Last Used replaces the items that this list
        // points to.
        const QList<QTreeWidgetItem*> rows = PresetRows(tree);
        ASSERT_FALSE(rows.isEmpty());
        for (int i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "tab " << static_cast<int>(mode) << ", row " << i);
            // Rebuilt rows are closed groups and new objects.
            QTreeWidgetItem* row = PresetRows(tree).at(i);
            // Read before the click, after which the row may no longer exist.
            const std::string id = IdOf(row);
            const Picks picks(browser.get());
            Click(row);

            ASSERT_THAT(picks.ids, ElementsAre(id));
            ASSERT_EQ(picks.numbers.size(), 1U);
            // The lookup runs after any rebuild, so the number has to fit the rows as they stand
            // then, not as they stood at the click.
            EXPECT_EQ(IdOf(browser->PresetItemByIndex(picks.numbers[0], mode)), id);
            EXPECT_EQ(browser->GetPresetsSortedList().at(picks.numbers[0])->GetId(), id);
        }
    }
}

TEST_F(Picking, GroupRowsHaveNoNumber)
{
    ShowTab(Mode::Formats);
    QTreeWidget* tree = Tree("formatsTree");
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1) << "the user's own";
    ASSERT_EQ(tree->topLevelItem(1)->childCount(), 0) << "the empty group";
    QTreeWidgetItem* afterIt = tree->topLevelItem(2)->child(0);

    EXPECT_EQ(browser->PresetItemIndexInCurrentList(afterIt), 1);
    EXPECT_EQ(browser->PresetItemByIndex(1, Mode::Formats), afterIt);
    EXPECT_EQ(browser->GetGroupForPreset(1, Mode::Formats), "format_mp4");
    for (int group = 0; group < 3; ++group)
        EXPECT_EQ(browser->PresetItemIndexInCurrentList(tree->topLevelItem(group)), -1);
}

TEST_F(Picking, AGroupRowOpensAndClosesWithoutASignal)
{
    ShowTab(Mode::Formats);
    const Picks picks(browser.get());
    QTreeWidget* tree = Tree("formatsTree");
    Show(*browser);

    Click(tree->topLevelItem(0));
    EXPECT_TRUE(browser->isVisible()) << "a group without presets is no preset";
    QTreeWidgetItem* group = tree->topLevelItem(tree->topLevelItemCount() - 1);
    Click(group);
    EXPECT_TRUE(group->isExpanded());
    // The rows of the last group open below the others, so the browser has to scroll until the
    // last child lies inside the viewport.
    EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualItemRect(group->child(group->childCount() - 1))));
    Click(group);
    EXPECT_FALSE(group->isExpanded());
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(picks.ids.empty());
}

TEST_F(Picking, NoSecondSignalWhenThePresetOrTheBrowserIsGone)
{
    SearchField()->setText("Mine");
    const Picks picks(browser.get());
    // The preset vanishes while its id signal is still being handled, after picks has noted the
    // id. The browser has to notice this before it sends the number, and then send none.
    const QMetaObject::Connection deleting =
        QObject::connect(browser.get(), qOverload<std::string>(&PresetTreeWidget::PresetSelected), browser.get(),
                         [this](const std::string& id) { storage->DeletePreset(storage->GetPreset(id)); });
    Click(PresetRows(Tree("searchTree")).at(0));
    EXPECT_EQ(picks.ids.size(), 1U);
    EXPECT_TRUE(picks.numbers.empty());
    // Without this the next pick would delete its preset too, and the second half would no longer
    // test the loss of the browser alone.
    QObject::disconnect(deleting);

    // Deleting the browser inside a click would pull the tree out from under its own mouse handler; a
    // key leaves nothing of the browser running.
    ShowTab(Mode::LastUsed);
    QPointer<PresetTreeWidget> watch(browser.get());
    QObject::connect(browser.get(), qOverload<std::string>(&PresetTreeWidget::PresetSelected), browser.get(),
                     [this](const std::string& /*id*/) { browser.reset(); });
    QObject::connect(browser.get(), qOverload<int>(&PresetTreeWidget::PresetSelected), [](int) { ADD_FAILURE(); });
    QLineEdit* field = SearchField();
    QTest::keyClick(field, Qt::Key_Down);
    // Pressed, not clicked: the press destroys the field along with the browser, and no widget is
    // left to take a release.
    QTest::keyPress(field, Qt::Key_Return);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(Picking, TheKeysWalkTheShownRowsAndSwitchTabs)
{
    QLineEdit* field = SearchField();
    ShowTab(Mode::Formats);
    QTreeWidget* formats = Tree("formatsTree");
    QTreeWidgetItem* last = formats->topLevelItem(formats->topLevelItemCount() - 1);
    last->setExpanded(true);

    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(formats->selectedItems(), QList{last->child(last->childCount() - 1)});
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(formats->selectedItems(), QList{last->child(last->childCount() - 1)}) << "no wrap at the end";

    QTest::keyClicks(field, "mp3");
    ASSERT_EQ(browser->GetCurrentDisplayMode(), Mode::Search);
    QTreeWidget* search = Tree("searchTree");
    EXPECT_TRUE(formats->selectedItems().isEmpty());
    // Down without a selection takes the first row, and Up on the first row stays there, so the
    // two keys end on the first match.
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Up);
    ASSERT_EQ(search->selectedItems().size(), 1);
    EXPECT_EQ(IdOf(search->selectedItems().at(0)), "mp3-320") << "the topmost shown row; Up stops there";
    EXPECT_EQ(field->cursorPosition(), 3);

    QTest::keyClick(field, Qt::Key_Right);
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Search) << "Right stops short of Search";
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Images);
    EXPECT_TRUE(field->text().isEmpty());
    // At most four of the five tabs can lie to the left, so the extra presses show that Left stops
    // at the first tab and does not wrap.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(field, Qt::Key_Left);
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::LastUsed);

    QTest::keyClicks(field, "no such preset");
    QTest::keyClick(field, Qt::Key_Down);
    const Picks picks(browser.get());
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_TRUE(search->selectedItems().isEmpty());
    EXPECT_TRUE(picks.ids.empty());
}

// Scrolling brings another row under the resting mouse, which must not take the selection.
TEST_F(Picking, TheKeysMoveFromTheHoveredRowAlsoWhenTheListScrolls)
{
    Show(*browser);
    QTest::keyClicks(SearchField(), "a");
    QTreeWidget* search = Tree("searchTree");
    const QList<QTreeWidgetItem*> rows = PresetRows(search);
    ASSERT_GT(rows.size(), 20);
    QTest::mouseMove(search->viewport(), search->visualItemRect(rows[2]).center());
    ASSERT_EQ(search->selectedItems(), QList{rows[2]});

    for (int i = 0; i < 15; ++i)
        QTest::keyClick(SearchField(), Qt::Key_Down);
    // Fifteen steps from row 2 give row 17. If a row that scrolled under the mouse took the
    // selection, the walk would go on from there and end elsewhere.
    EXPECT_EQ(search->selectedItems(), QList{rows[17]});
    const Picks picks(browser.get());
    QTest::keyClick(SearchField(), Qt::Key_Return);
    EXPECT_THAT(picks.ids, ElementsAre(IdOf(rows[17])));
}

TEST_F(Picking, TypingSearchesNamesAndExtensionsAndEmptyingReturns)
{
    ShowTab(Mode::Devices);
    QLineEdit* field = SearchField();
    const auto shown = [this] {
        std::vector<std::string> ids;
        for (const QTreeWidgetItem* row : PresetRows(Tree("searchTree")))
            ids.push_back(IdOf(row));
        return ids;
    };

    QTest::keyClicks(field, "FLAC");
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Search);
    EXPECT_THAT(shown(), ElementsAre("flac-original", "flac-96k"));
    TypeOver(field, "m4a");
    EXPECT_THAT(shown(), ElementsAre("m4a-aac", "m4a-alac")) << "found by extension";

    TypeOver(field, "");
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Devices);
    EXPECT_THAT(shown(), ElementsAre("m4a-aac", "m4a-alac")) << "the Search rows keep their filter";
    EXPECT_FALSE(Find<QWidget>(browser.get(), "clearSearchButton")->isEnabled());
}

TEST_F(Picking, HoverSelectsTheRowUnderTheMouseAndLeavingClearsIt)
{
    Show(*browser);
    QTreeWidget* tree = Tree("lastUsedTree");
    QTreeWidgetItem* row = tree->topLevelItem(4);
    // The mouse rests on row 3 first, so that going to row 4 is a real move. The row selected by
    // code in the Search tree between the two moves must lose its selection to the hover, although
    // it stands in another tree.
    QTest::mouseMove(tree->viewport(), tree->visualItemRect(tree->topLevelItem(3)).center());
    Tree("searchTree")->topLevelItem(0)->setSelected(true);
    QTest::mouseMove(tree->viewport(), tree->visualItemRect(row).center());
    ProcessEvents();
    EXPECT_EQ(tree->selectedItems(), QList{row});
    EXPECT_TRUE(Tree("searchTree")->selectedItems().isEmpty());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Tabs(), &leave);
    EXPECT_TRUE(tree->selectedItems().isEmpty());
}

TEST_F(Picking, LookupsByNumberIdAndGroup)
{
    ShowTab(Mode::Formats);
    QTreeWidget* tree = Tree("formatsTree");
    QTreeWidgetItem* mp4 = tree->topLevelItem(2);
    ASSERT_EQ(mp4->data(0, Gui::GroupTagRole).toString(), "format_mp4");
    const int mp4First = 1;

    EXPECT_EQ(browser->GetGroupForPreset(mp4First, Mode::Formats), "format_mp4");
    // Misses are told apart: a tab without groups or a number past the end gives an empty text or
    // nullptr, while a negative number throws.
    EXPECT_EQ(browser->GetGroupForPreset(0, Mode::Search), "");
    EXPECT_EQ(browser->GetGroupForPreset(100000, Mode::Formats), "");
    EXPECT_THROW(browser->GetGroupForPreset(-1, Mode::Formats), std::invalid_argument);
    EXPECT_THROW(browser->PresetItemByIndex(-1, Mode::LastUsed), std::invalid_argument);
    EXPECT_EQ(browser->PresetItemByIndex(100000, Mode::Devices), nullptr);

    // This index counts shown rows, groups included, unlike the preset numbers above. Three closed
    // groups put format_mp4 at 2, and once it is open its first preset is at 3. A negative index
    // gives nullptr here and does not throw.
    EXPECT_EQ(browser->ItemInCurrentListByIndex(2), mp4);
    browser->ExpandGroup("format_mp4");
    EXPECT_TRUE(mp4->isExpanded());
    EXPECT_EQ(browser->ItemInCurrentListByIndex(3), mp4->child(0));
    EXPECT_EQ(browser->ItemInCurrentListByIndex(-1), nullptr);
    EXPECT_THROW(browser->ScrollToGroup(nullptr), std::invalid_argument);

    ShowTab(Mode::LastUsed);
    browser->ExpandGroup("format_avi");
    EXPECT_FALSE(tree->topLevelItem(4)->isExpanded());

    const Log log;
    EXPECT_TRUE(browser->GetPresetAdditionalIcon("mp4-720p").isNull());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(browser->GetPresetAdditionalIcon("no-such-preset").isNull());
    EXPECT_EQ(log.Errors().size(), 1U);

    QTreeWidgetItem* searchRow = browser->PresetItemByIndex(3, Mode::Search);
    // BadgeRole holds the number of another role, whose data is the icon to show. Setting it on
    // the Search row is enough for the lookup by id to find the badge.
    searchRow->setData(0, Gui::BadgeRole, static_cast<int>(Gui::CudaBadgeRole));
    EXPECT_FALSE(browser->GetPresetAdditionalIcon(IdOf(searchRow)).isNull());
}

} // namespace
} // namespace Zelnor::Test

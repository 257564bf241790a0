/*
 * Checks which presets the Last Used tab lists, in which order, and which badge their rows show.
 * Most expectations are put together from the storage's default presets followed by the ids added,
 * ten rows in all unless a test sets another length. The history lives in the application's
 * settings, which the browsers of a test share, so a test can plant a stored text before
 * Initialize() or read a history back through a second browser.
 */
#include "Browser.h"

#include <Gui/Tevrin/Settings.h>

#include <QDataStream>

#include <algorithm>
#include <functional>

namespace Zelnor::Test {
namespace {

using testing::ElementsAre;

class History : public Browser
{
protected:
    static App::ApplicationSettings& Store() { return *App::Application::Instance().GetSettings(); }

    /// The ids of the Last Used rows, top to bottom.
    std::vector<std::string> LastUsed() const { return LastUsedOf(*browser); }

    // Takes the browser as an argument, so that tests which make further browsers can read those
    // as well as the fixture's.
    static std::vector<std::string> LastUsedOf(const Gui::PresetTreeWidget& view)
    {
        const auto* tree = view.findChild<QTreeWidget*>("lastUsedTree");
        std::vector<std::string> ids;
        ids.reserve(tree->topLevelItemCount());
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            ids.push_back(IdOf(tree->topLevelItem(i)));
        return ids;
    }

    /// The default presets of the stand-in, in storage order.
    std::vector<std::string> Defaults() const
    {
        Conf::PresetList presets;
        storage->GetPresetsByTag(Conf::IPreset::KEY_DEFAULT_PRESET, presets);
        std::vector<std::string> ids;
        for (const Conf::PresetPtr& preset : presets)
            ids.push_back(preset->GetId());
        return ids;
    }

    /// The last \a count defaults, without \a except.
    std::vector<std::string> LastDefaults(std::size_t count, const std::vector<std::string>& except = {}) const
    {
        std::vector<std::string> ids;
        for (const std::string& id : Defaults()) {
            if (std::find(except.begin(), except.end(), id) == except.end())
                ids.push_back(id);
        }
        // The exceptions are taken out before the tail is cut, so an earlier default moves up: of
        // a, b, c and d, the last 2 without c are b and d. The minimum keeps the start inside the
        // list when fewer than count remain.
        return {ids.end() - static_cast<std::ptrdiff_t>(std::min(count, ids.size())), ids.end()};
    }

    static std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }
};

TEST_F(History, StartsWithTheLastDefaultPresets)
{
    // With ten defaults or fewer, the last ten could not be told from all of them.
    ASSERT_GT(Defaults().size(), 10U);
    browser->Initialize(storage);
    EXPECT_EQ(LastUsed(), LastDefaults(10));
}

TEST_F(History, NewUsesComeLastAndDisplaceDefaultsThenTheOldest)
{
    browser->Initialize(storage);
    browser->AddPresetToLastUsedHistory("mp3-320");
    browser->AddPresetToLastUsedHistory("avi-720p");
    // Two additions leave room for eight defaults. mp3-320 is excepted so that it is expected
    // once, at its new place, even if it is a default itself.
    EXPECT_EQ(LastUsed(), Joined(LastDefaults(8, {"mp3-320"}), {"mp3-320", "avi-720p"}));

    browser->AddPresetToLastUsedHistory("mp3-320");
    EXPECT_EQ(LastUsed(), Joined(LastDefaults(8, {"mp3-320"}), {"avi-720p", "mp3-320"})) << "moved, not repeated";

    const std::string shownDefault = LastDefaults(1).at(0);
    browser->AddPresetToLastUsedHistory(shownDefault);
    // The added default was already on show, so it only moves to the end: seven other defaults and
    // three uses still make ten.
    EXPECT_EQ(LastUsed(), Joined(LastDefaults(7, {"mp3-320", shownDefault}), {"avi-720p", "mp3-320", shownDefault}));

    std::vector<std::string> eleven;
    for (const Conf::PresetPtr& preset : storage->GetPresets()) {
        // Only presets that are not defaults are taken, so no expected row can be a default left
        // over from the start.
        if (eleven.size() < 11 && !preset->HasTag(Conf::IPreset::KEY_DEFAULT_PRESET))
            eleven.push_back(preset->GetId());
    }
    for (const std::string& id : eleven)
        browser->AddPresetToLastUsedHistory(id);
    // Eleven additions to a list of ten push out the first of them, along with everything listed
    // before.
    EXPECT_EQ(LastUsed(), std::vector(eleven.begin() + 1, eleven.end()));
}

TEST_F(History, SurvivesARestart)
{
    browser->Initialize(storage);
    browser->AddPresetToLastUsedHistory("mp3-320");
    browser->AddPresetToLastUsedHistory("unknown-to-the-storage");
    // The first browser is gone before the second is made, so the list can only come from what was
    // stored.
    browser.reset();

    App::Application::Instance().SetDataFolder(DataFolder());
    TestBrowser restarted;
    const Log log;
    restarted.Initialize(OpenStorage());
    // Nine defaults, not eight: the unknown id takes up no place in the list.
    EXPECT_EQ(LastUsedOf(restarted), Joined(LastDefaults(9, {"mp3-320"}), {"mp3-320"}));
    EXPECT_THAT(log.Warnings(), ElementsAre("Can not load one of last used presets by id: unknown-to-the-storage"));
}

TEST_F(History, ACorruptOneGivesTheDefaultsAndALogLine)
{
    struct Case
    {
        std::string stored;
        std::size_t errors;
        std::size_t warnings;
    };
    // The first text breaks off in the middle of the JSON and counts as an error; the second is
    // valid JSON with a number where the list belongs, which is a warning.
    for (const Case& c :
         {Case{"{\"lastUsedPresetsHistory\": [{\"\": \"mp3-", 1, 0}, Case{"{\"lastUsedPresetsHistory\": 5}", 0, 1}}) {
        SCOPED_TRACE(c.stored);
        Store().SetString(Gui::Settings::lastUsedPresetsHistory, c.stored);
        const Log log;
        TestBrowser view;
        view.Initialize(storage);
        EXPECT_EQ(LastUsedOf(view), LastDefaults(10));
        EXPECT_EQ(log.Errors().size(), c.errors);
        EXPECT_EQ(log.Warnings().size(), c.warnings);

        // An addition afterwards has to work as on a fresh history: one default gives way to the
        // new id.
        view.AddPresetToLastUsedHistory("mp3-320");
        EXPECT_EQ(LastUsedOf(view), Joined(LastDefaults(9, {"mp3-320"}), {"mp3-320"}));
    }
}

TEST_F(History, TakesTheStoredListAsItStands)
{
    Store().SetString(Gui::Settings::lastUsedPresetsHistory,
                      R"({"lastUsedPresetsHistory": [{"": "mp3-320"}, {"": 7}, {"": "avi-720p"}, {"": "mp3-320"}]})");
    // The stored list has four entries against a length of 2. The number 7 gives no row; the other
    // three are all shown, as neither the length nor the repetition is applied on loading.
    Store().SetInt(Gui::Settings::lastUsedPresetsHistoryLength, 2);
    browser->Initialize(storage);
    EXPECT_THAT(LastUsed(), ElementsAre("mp3-320", "avi-720p", "mp3-320")) << "longer than the length, repeated";

    browser->AddPresetToLastUsedHistory("wav-cd");
    // The addition applies the length from the front: of mp3-320, avi-720p, mp3-320 and wav-cd,
    // the last two stay.
    EXPECT_THAT(LastUsed(), ElementsAre("mp3-320", "wav-cd"));

    // The browser is not initialised again, so the addition itself has to heed the new length.
    // Zero and a negative length both empty the list.
    Store().SetInt(Gui::Settings::lastUsedPresetsHistoryLength, 0);
    browser->AddPresetToLastUsedHistory("wav-cd");
    EXPECT_TRUE(LastUsed().empty());
    Store().SetInt(Gui::Settings::lastUsedPresetsHistoryLength, -3);
    browser->AddPresetToLastUsedHistory("wav-cd");
    EXPECT_TRUE(LastUsed().empty());
}

// An addition before the first fill, bound or not, keeps what the store holds.
TEST_F(History, AnEarlyAdditionKeepsTheStoredHistory)
{
    browser->Initialize(storage);
    browser->AddPresetToLastUsedHistory("mp3-320");

    TestBrowser unbound;
    unbound.AddPresetToLastUsedHistory("avi-720p");
    // Without a storage the addition shows no row yet; it appears once Initialize() has run.
    EXPECT_EQ(unbound.findChild<QTreeWidget*>("lastUsedTree")->topLevelItemCount(), 0);
    unbound.Initialize(storage);
    // mp3-320 was added through the other browser, so it would be missing here if the early
    // addition had replaced the stored history with its own id alone.
    EXPECT_EQ(LastUsedOf(unbound), Joined(LastDefaults(8, {"mp3-320"}), {"mp3-320", "avi-720p"}));
}

TEST_F(History, ABadgeOfASearchRowShowsOnItsLastUsedRow)
{
    browser->Initialize(storage);
    QTreeWidgetItem* searchRow = PresetRows(Tree("searchTree")).at(5);
    // The badge role holds the number of another role, and the icon itself lies under that one.
    searchRow->setData(0, Gui::BadgeRole, static_cast<int>(Gui::LosslessBadgeRole));
    browser->AddPresetToLastUsedHistory(IdOf(searchRow));
    browser->AddPresetToLastUsedHistory("wav-cd");

    QTreeWidget* tree = Tree("lastUsedTree");
    // Of the ten rows, the badged preset is next to last, because wav-cd was added after it.
    EXPECT_EQ(tree->topLevelItem(8)->data(0, Gui::BadgeRole), static_cast<int>(Gui::LosslessBadgeRole));
    EXPECT_EQ(tree->topLevelItem(9)->data(0, Gui::BadgeRole), static_cast<int>(Gui::NoBadgeRole));
    EXPECT_FALSE(browser->GetPresetAdditionalIcon(IdOf(searchRow)).isNull());
}

// The browser finds a preset's Search row as the first Search row that holds its id now, also after a caller
// changed the ids of rows, through any way of writing them.
TEST_F(History, ABadgeComesFromTheFirstSearchRowThatHoldsTheIdNow)
{
    using Change = std::function<void(const QList<QTreeWidgetItem*>& rows, const std::string& id)>;
    const auto written = [](QTreeWidgetItem* row, const std::string& id) {
        row->setData(0, Gui::PresetIdRole, QString::fromStdString(id));
    };
    // The id is changed in a copy that belongs to no tree and reaches the row through the stream,
    // so setData() is not called on the row itself.
    const auto streamed = [](QTreeWidgetItem* row, const std::string& id) {
        QTreeWidgetItem source(*row);
        source.setData(0, Gui::PresetIdRole, QString::fromStdString(id));
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << source;
        QDataStream in(bytes);
        in >> *row;
    };
    // Assignment copies the data from a copy outside the tree, while the row keeps its place in
    // the tree.
    const auto assigned = [](QTreeWidgetItem* row, const std::string& id) {
        QTreeWidgetItem source(*row);
        source.setData(0, Gui::PresetIdRole, QString::fromStdString(id));
        *row = source;
    };
    // With distinct ids at the start, the first row that holds the id after each change is, in
    // turn, row 5, none, row 2, row 5, row 3, none and row 5.
    const std::vector<std::pair<const char*, Change>> changes{
        {"nothing", [](const QList<QTreeWidgetItem*>&, const std::string&) {}},
        {"the row's id written",
         [&](const QList<QTreeWidgetItem*>& rows, const std::string&) { written(rows[5], "a"); }},
        {"an earlier row's written to it",
         [&](const QList<QTreeWidgetItem*>& rows, const std::string& id) { written(rows[2], id); }},
        {"a later row's written to it",
         [&](const QList<QTreeWidgetItem*>& rows, const std::string& id) { written(rows[9], id); }},
        {"an earlier row's read from a stream",
         [&](const QList<QTreeWidgetItem*>& rows, const std::string& id) { streamed(rows[3], id); }},
        {"the row's assigned another's",
         [&](const QList<QTreeWidgetItem*>& rows, const std::string&) { assigned(rows[5], "b"); }},
        {"the row's given back after it was written",
         [&](const QList<QTreeWidgetItem*>& rows, const std::string& id) {
             written(rows[5], "c");
             written(rows[5], id);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        TestBrowser view;
        view.Initialize(storage);
        const QList<QTreeWidgetItem*> rows = PresetRows(view.findChild<QTreeWidget*>("searchTree"));
        // The rows that the changes can confuse get different badges: rows 2, 3, 5 and 9 are
        // offset by 2, 3, 0 and 4, so a badge taken from the wrong one shows.
        for (int i = 0; i < rows.size(); ++i)
            rows[i]->setData(0, Gui::BadgeRole, Gui::LosslessBadgeRole + i % 5);
        const std::string id = IdOf(rows[5]);
        // A first use, so that whatever the browser keeps to find the rows is made before the change.
        view.AddPresetToLastUsedHistory(IdOf(rows[7]));

        change(rows, id);
        view.AddPresetToLastUsedHistory(id);
        // Searches the live rows from the top after the change, which gives the expected answer
        // independently of how the browser finds it.
        const auto first =
            std::find_if(rows.begin(), rows.end(), [&](const QTreeWidgetItem* row) { return IdOf(row) == id; });
        // When no Search row holds the id any more, the preset is still listed as used, but
        // without a badge.
        const QVariant badge =
            first == rows.end() ? QVariant(static_cast<int>(Gui::NoBadgeRole)) : (*first)->data(0, Gui::BadgeRole);
        EXPECT_EQ(LastUsedOf(view).back(), id);
        EXPECT_EQ(view.findChild<QTreeWidget*>("lastUsedTree")->topLevelItem(9)->data(0, Gui::BadgeRole), badge);
        const QIcon icon = view.GetPresetAdditionalIcon(id);
        // QIcon has no comparison, so the cache keys are compared: copies of one icon share a key,
        // and null icons have the same one.
        EXPECT_EQ(icon.cacheKey(), first == rows.end() ? QIcon().cacheKey()
                                                       : (*first)->data(0, badge.toInt()).value<QIcon>().cacheKey());
    }
}

} // namespace
} // namespace Zelnor::Test

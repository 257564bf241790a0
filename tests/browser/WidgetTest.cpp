#include "Browser.h"

#include <Core/RefCounted.h>
#include <Gui/Tevrin/Settings.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

namespace Zelnor::Test {
namespace {

/// Counts the storage's calls of a subscriber.
struct CountingStorage final : RefCounted<ClientAPI::PresetStorage>
{
    explicit CountingStorage(ClientAPI::PresetStoragePtr inner)
        : inner(std::move(inner))
    {}

    const Conf::PresetList& GetPresets() const override { return inner->GetPresets(); }
    void Subscribe(ClientAPI::IPresetStorageEvent* subscriber) override
    {
        ++subscribed;
        inner->Subscribe(subscriber);
    }
    void Unsubscribe(ClientAPI::IPresetStorageEvent* subscriber) override
    {
        ++unsubscribed;
        inner->Unsubscribe(subscriber);
    }
    std::vector<std::string> GetGroupTags(const std::string& kind) const override { return inner->GetGroupTags(kind); }
    void GetPresetsByTag(const std::string& tag, Conf::PresetList& presets) const override
    {
        inner->GetPresetsByTag(tag, presets);
        if (tag == brokenTag)
            presets.insert(presets.begin() + 1, nullptr);
    }
    Conf::PresetPtr GetPreset(const std::string& id) const override { return inner->GetPreset(id); }
    std::string LocalizedName(const Conf::PresetPtr& preset) const override { return inner->LocalizedName(preset); }
    std::string LocalizedName(const std::string& tag) const override { return inner->LocalizedName(tag); }
    std::string UserPresetName(const Conf::PresetPtr& preset) const override { return inner->UserPresetName(preset); }
    void SetPreset(const Conf::EditablePresetPtr& preset) override { inner->SetPreset(preset); }
    void DeletePreset(const Conf::PresetPtr& preset) override { inner->DeletePreset(preset); }

    ClientAPI::PresetStoragePtr inner;
    int subscribed = 0;
    int unsubscribed = 0;
    /// A tag whose presets come with a null among them, as no storage should give them.
    std::string brokenTag;
};

TEST_F(Browser, IsBuiltAsItsFormSaysAndStartsUnbound)
{
    EXPECT_EQ(browser->objectName(), "PresetTreeWidget");
    QTabWidget* tabs = Tabs();
    ASSERT_EQ(tabs->count(), 5);
    const QStringList titles{"Last Used", "Devices", "Formats", "Images", "Search"};
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i), titles[i]);
    EXPECT_FALSE(tabs->tabBar()->isTabEnabled(4));
    EXPECT_TRUE(Find<QWidget>(browser.get(), "searchTab")->isEnabled());
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::LastUsed);
    EXPECT_EQ(SearchField()->placeholderText(), "Find Presets");
    for (const QTreeWidget* tree : browser->findChildren<QTreeWidget*>()) {
        EXPECT_EQ(tree->topLevelItemCount(), 0);
        EXPECT_EQ(tree->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(tree->isHeaderHidden());
    }
    EXPECT_EQ(browser->GetPresetTitleColor(), QColor("#000000"));
    EXPECT_EQ(browser->GetPresetDescriptionColor(), QColor("#767676"));
    EXPECT_EQ(browser->GetPresetBackgroundColor(), QColor("#71c6ed"));
    EXPECT_EQ(browser->property("presetDescriptionFontSize"), 11);
    EXPECT_EQ(browser->property("presetAdditionalIconSpacing"), 10);
    EXPECT_EQ(browser->property("presetNestedSpacing"), 40);

    browser->LoadPresets();
    browser->Redraw();
    EXPECT_EQ(Tree("searchTree")->topLevelItemCount(), 0) << "no rows while unbound";
}

TEST_F(Browser, BindingFillsEveryTabAndFixesTheHeight)
{
    browser->Initialize(storage);
    Show(*browser);

    EXPECT_EQ(Tree("searchTree")->topLevelItemCount(), static_cast<int>(storage->GetPresets().size()));
    EXPECT_EQ(Tree("lastUsedTree")->topLevelItemCount(), Gui::Settings::lastUsedPresetsHistoryLengthDefault);
    EXPECT_EQ(Tree("devicesTree")->topLevelItemCount(), 4);
    EXPECT_EQ(Tree("formatsTree")->topLevelItemCount(), 15);
    EXPECT_TRUE(Tabs()->isTabEnabled(3));
    const int frame = Tree("lastUsedTree")->lineWidth();
    EXPECT_EQ(Tabs()->height(), 43 * 10 + Tabs()->tabBar()->height() + 2 * frame);
    EXPECT_EQ(Tabs()->minimumHeight(), Tabs()->maximumHeight());
}

TEST_F(Browser, RefusesNoStorageAndChangesNothing)
{
    browser->Initialize(storage);
    const int rows = Tree("searchTree")->topLevelItemCount();
    try {
        browser->Initialize(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("Preset storage is not set\n"));
    }
    SaveUserPreset("Still bound");
    EXPECT_EQ(Tree("searchTree")->topLevelItemCount(), rows + 1);
}

TEST_F(Browser, FollowsTheStorageAndRebindingWithdrawsTheEarlierSubscription)
{
    const boost::intrusive_ptr<CountingStorage> first(new CountingStorage(storage));
    const boost::intrusive_ptr<CountingStorage> second(new CountingStorage(OpenStorage()));
    browser->Initialize(first);
    browser->ShowFormats();
    SearchField()->setText("H.265");
    browser->ShowFormats();

    const Conf::EditablePresetPtr mine = SaveUserPreset("My H.265 copy", "mp4-hevc");
    EXPECT_EQ(Tree("formatsTree")->topLevelItem(0)->data(0, Gui::GroupTagRole), "user_preset");
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Formats);
    EXPECT_EQ(Tabs()->currentWidget()->objectName(), "formatsTab");

    browser->Initialize(second);
    EXPECT_EQ(first->unsubscribed, 1);
    storage->DeletePreset(storage->GetPreset(mine->GetId()));
    EXPECT_EQ(Tree("formatsTree")->topLevelItem(0)->data(0, Gui::GroupTagRole), "format_mp4")
        << "the rows of the second storage";

    browser.reset();
    EXPECT_EQ(second->unsubscribed, 1);
    EXPECT_EQ(first->subscribed + second->subscribed, 2);
}

TEST_F(Browser, ANewPresetIsFilteredAtOnceWhileASearchRuns)
{
    browser->Initialize(storage);
    QTest::keyClicks(SearchField(), "zebra");
    SaveUserPreset("Zebra stripes");
    QTreeWidget* search = Tree("searchTree");
    int shown = 0;
    for (int i = 0; i < search->topLevelItemCount(); ++i)
        shown += search->topLevelItem(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 1);
}

TEST_F(Browser, ANullPresetIsLeftOutAndTheOthersShow)
{
    // The history holds a preset, so that each default is compared with it.
    browser->AddPresetToLastUsedHistory("mp3-320");
    const struct
    {
        std::string tag;
        Mode mode;
        const char* tree;
        int rows;
        /// Whether the null stands where a row is made; a default that the tab has no place for is not.
        int errors;
    } cases[] = {{"format_avi", Mode::Formats, "formatsTree", 15, 1},
                 {Conf::IPreset::KEY_DEFAULT_PRESET, Mode::LastUsed, "lastUsedTree", 10, 0}};
    for (const auto& [tag, mode, tree, rows, errors] : cases) {
        SCOPED_TRACE(tag);
        const boost::intrusive_ptr<CountingStorage> broken(new CountingStorage(storage));
        broken->brokenTag = tag;
        Log log;
        browser->Initialize(broken);
        EXPECT_EQ(Tree(tree)->topLevelItemCount(), rows);
        EXPECT_EQ(log.Errors().size(), errors);
        EXPECT_THAT(log.Errors(), testing::Each(testing::StartsWith("A preset of the storage is null")));
        for (int i = 0; browser->PresetItemByIndex(i, mode); ++i)
            EXPECT_NE(IdOf(browser->PresetItemByIndex(i, mode)), "");
    }
}

TEST_F(Browser, AnEmptiedStorageLeavesTheRows)
{
    StandIn::PresetCatalog catalog = StandIn::BuiltInPresets();
    const boost::intrusive_ptr<CountingStorage> emptied(
        new CountingStorage(StandIn::OpenPresetStorage(DataFolder(), {{}, catalog.groups})));
    browser->Initialize(storage);
    browser->Initialize(emptied);
    EXPECT_EQ(Tree("searchTree")->topLevelItemCount(), static_cast<int>(storage->GetPresets().size()));
}

TEST_F(Browser, IsBarredFromShowingFor200MillisecondsAfterAHide)
{
    Show(*browser);
    SearchField()->clearFocus();
    QElapsedTimer sinceHide;
    sinceHide.start();
    browser->hide();
    browser->show();
    EXPECT_FALSE(browser->isVisible());
    ASSERT_TRUE(ShowOnceAllowed(*browser));
    // A coarse timer may fire up to 5% early.
    EXPECT_GE(sinceHide.elapsed(), 190);
    EXPECT_NE(browser->focusWidget(), SearchField());
    ProcessEvents();
    EXPECT_EQ(browser->focusWidget(), SearchField());
}

TEST_F(Browser, SwitchingTabsKeepsThePreviousModeAndEmptiesTheSearchSilently)
{
    browser->Initialize(storage);
    browser->ShowDevices();
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Devices);
    QTest::keyClicks(SearchField(), "m");
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Search);

    browser->ShowFormats();
    EXPECT_TRUE(SearchField()->text().isEmpty());
    EXPECT_TRUE(Find<QWidget>(browser.get(), "clearSearchButton")->isEnabled()) << "the field was emptied silently";
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Formats);

    browser->SelectDisplayMode(Mode::Formats);
    QTest::keyClicks(SearchField(), "m");
    QTest::mouseClick(Find<QWidget>(browser.get(), "clearSearchButton"), Qt::LeftButton);
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Formats) << "back to where the search began";

    browser->ShowSearch();
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Search);
}

TEST_F(Browser, TheArrowsReachADisabledImagesTab)
{
    StandIn::PresetCatalog noImages = StandIn::BuiltInPresets();
    noImages.groups.at(ClientAPI::PresetStorage::PresetGroupImages).clear();
    browser->Initialize(StandIn::OpenPresetStorage(DataFolder(), noImages));
    ASSERT_FALSE(Tabs()->tabBar()->isTabEnabled(3));

    browser->ShowFormats();
    QTest::keyClick(SearchField(), Qt::Key_Right);
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Images);
    EXPECT_TRUE(Find<QWidget>(browser.get(), "imagesTab")->isEnabled());

    // A refill disables the tab again, and leaves the user where they are.
    const std::pair<const char*, std::function<void()>> refills[] = {
        {"Redraw", [this] { browser->Redraw(); }},
        {"a language change", [] { const OtherLanguage language; }},
        {"a storage event", [this] { SaveUserPreset("Mine"); }}};
    for (const auto& [name, refill] : refills) {
        refill();
        EXPECT_FALSE(Tabs()->tabBar()->isTabEnabled(3)) << name;
        EXPECT_EQ(Tabs()->currentWidget()->objectName(), "imagesTab") << name;
        EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Images) << name;
    }
}

TEST_F(Browser, RemovesTabsByThePagesName)
{
    browser->RemoveTabItem("lastUsedTree");
    browser->RemoveTabItem("nothing");
    EXPECT_EQ(Tabs()->count(), 5);
    browser->RemoveTabItem("imagesTab");
    ASSERT_EQ(Tabs()->count(), 4);

    browser->Initialize(storage);
    EXPECT_GT(Tree("imagesTree")->topLevelItemCount(), 0);
    browser->ShowFormats();
    QTest::keyClick(SearchField(), Qt::Key_Right);
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Formats) << "no Images tab to go to";

    const OtherLanguage language;
    EXPECT_EQ(Tabs()->tabText(3), "[PresetTreeWidget] Search");
}

TEST_F(Browser, ALanguageChangeRetitlesAndRebuildsButKeepsModeAndHeight)
{
    browser->Initialize(storage);
    browser->ShowFormats();
    const int height = Tabs()->height();
    QTreeWidgetItem* before = Tree("searchTree")->topLevelItem(0);

    const OtherLanguage language;
    EXPECT_EQ(Tabs()->tabText(2), "[PresetTreeWidget] Formats");
    EXPECT_EQ(SearchField()->placeholderText(), "[Zelnor::Gui::PresetTreeWidget] Find Presets");
    EXPECT_EQ(Tabs()->property("walkthroughWidget"), "[PresetTreeWidget] locatePresetsWidget");
    EXPECT_EQ(Tree("lastUsedTree")->property("walkthroughWidget"), "locatePresetsWidget");
    EXPECT_NE(Tree("searchTree")->topLevelItem(0), before);
    EXPECT_EQ(browser->GetCurrentDisplayMode(), Mode::Formats);
    EXPECT_EQ(Tabs()->height(), height);
}

// A storage that hands out a null preset: the language change leaves it out and fills the rest.
TEST_F(Browser, ALanguageChangeLeavesOutANullPresetAndFillsTheRest)
{
    const boost::intrusive_ptr<CountingStorage> broken(new CountingStorage(storage));
    browser->Initialize(broken);
    const QList<QTreeWidgetItem*> before = PresetRows(Tree("formatsTree"));
    broken->brokenTag = "format_avi";
    Log log;
    const OtherLanguage language;
    EXPECT_EQ(Tabs()->tabText(2), "[PresetTreeWidget] Formats");
    EXPECT_EQ(PresetRows(Tree("formatsTree")).size(), before.size());
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::StartsWith("A preset of the storage is null")));
}

TEST_F(Browser, StyleSheetsReachTheRowsAndTheDelegate)
{
    browser.reset();
    qApp->setStyleSheet("Zelnor--Gui--PresetTreeWidget { qproperty-presetNestedSpacing: 7; "
                        "qproperty-presetTitleColor: #123456; qproperty-presetDescriptionFontSize: 13; }");
    browser = std::make_unique<TestBrowser>();
    qApp->setStyleSheet({});
    EXPECT_EQ(browser->GetPresetNestedSpacing(), 7);

    browser->Initialize(storage);
    const QString text = Tree("lastUsedTree")->topLevelItem(0)->text(0);
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("color: #123456"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("font-size: 13px"));
}

// The tabs share the width of the browser; disabled tabs must not make it grow.
TEST_F(Browser, KeepsItsWidthAsAWindowAndInALayout)
{
    StandIn::PresetCatalog noImages = StandIn::BuiltInPresets();
    noImages.groups.at(ClientAPI::PresetStorage::PresetGroupImages).clear();

    for (const bool withImages : {true, false}) {
        for (const bool inLayout : {false, true}) {
            SCOPED_TRACE(testing::Message() << "images " << withImages << ", in a layout " << inLayout);
            QWidget window;
            auto browserInWindow = std::make_unique<TestBrowser>(inLayout ? &window : nullptr);
            if (inLayout)
                (new QVBoxLayout(&window))->addWidget(browserInWindow.get());
            browserInWindow->Initialize(withImages ? storage : StandIn::OpenPresetStorage(DataFolder(), noImages));
            QWidget& shown = inLayout ? window : *browserInWindow;
            shown.resize(396, 600);
            Show(shown);
            ASSERT_TRUE(SettleLayout(shown));
            EXPECT_EQ(shown.width(), 396);
            const QTabWidget* tabs = Find<QTabWidget>(browserInWindow.get(), "treeTab");
            EXPECT_EQ(tabs->tabBar()->isTabEnabled(3), withImages);
            EXPECT_LE(tabs->minimumSizeHint().width(), tabs->width());
            EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width());
            shown.resize(520, 600);
            ASSERT_TRUE(SettleLayout(shown));
            EXPECT_EQ(shown.width(), 520);
            shown.resize(396, 600);
            ASSERT_TRUE(SettleLayout(shown));
            EXPECT_EQ(shown.width(), 396);
        }
    }
}

TEST_F(Browser, TheEnabledTabsShareTheWidthTheFirstTakingTheRemainder)
{
    QTabWidget* tabs = Tabs();
    Show(*browser);
    const std::vector<std::pair<int, QString>> cases{
        {396, "QTabBar::tab:enabled { width: 98px; } QTabBar::tab:first { width: 97px;}; "},
        {401, "QTabBar::tab:enabled { width: 99px; } QTabBar::tab:first { width: 99px;}; "},
    };
    for (const auto& [width, sheet] : cases) {
        tabs->resize(width, 300);
        EXPECT_EQ(tabs->styleSheet(), sheet);
    }
}

} // namespace
} // namespace Zelnor::Test

namespace Zelnor::Test {
namespace {

// Each tab with a long name, a selected row, an open group and a badge.
TEST_F(Browser, EveryTabShowsItsRowsWhole)
{
    SaveUserPreset("My very own preset for the long evening films of the whole family, in full", "mkv-hevc-surround");
    browser->Initialize(storage);
    QTreeWidgetItem* badged = browser->PresetItemByIndex(1, Mode::Search);
    badged->setData(0, Gui::BadgeRole, static_cast<int>(Gui::LosslessBadgeRole));
    browser->AddPresetToLastUsedHistory(IdOf(badged));
    browser->AddPresetToLastUsedHistory(storage->GetPresets().back()->GetId());
    Show(*browser);

    const std::vector<std::pair<Mode, QString>> tabs{{Mode::LastUsed, "lastUsed"},
                                                     {Mode::Devices, "devices"},
                                                     {Mode::Formats, "formats"},
                                                     {Mode::Images, "images"},
                                                     {Mode::Search, "search"}};
    for (const auto& [mode, name] : tabs) {
        if (mode == Mode::Search)
            QTest::keyClicks(SearchField(), "mp");
        else
            browser->SelectDisplayMode(mode);
        QTreeWidget* tree = browser->CurrentTreeWidget();
        ASSERT_EQ(browser->GetCurrentDisplayMode(), mode);
        if (mode == Mode::Devices || mode == Mode::Formats || mode == Mode::Images) {
            tree->topLevelItem(0)->setExpanded(true);
            browser->PresetItemByIndex(0, mode)->setData(0, Gui::BadgeRole, static_cast<int>(Gui::NvencBadgeRole));
        }
        QTest::keyClick(SearchField(), Qt::Key_Down);
        QTest::keyClick(SearchField(), Qt::Key_Down);
        ASSERT_EQ(tree->selectedItems().size(), 1);
        ExpectCleanLayout(*browser, "browser-" + name);
        EXPECT_EQ(browser->width(), 396);
    }
}

} // namespace
} // namespace Zelnor::Test

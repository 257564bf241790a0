#pragma once

#include <support/Support.h>

#include <Gui/Tevrin/PresetTreeWidget.h>

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace Zelnor::Test {

/// The browser, with the operations of its own parts opened to the tests.
class TestBrowser : public Gui::PresetTreeWidget
{
public:
    using PresetTreeWidget::PresetTreeWidget;

    using PresetTreeWidget::CreatePresetWidgetItem;
    using PresetTreeWidget::CurrentTreeWidget;
    using PresetTreeWidget::GetAudioStreamDescription;
    using PresetTreeWidget::GetVideoStreamDescription;
    using PresetTreeWidget::PresetGroupIcon;
    using PresetTreeWidget::PresetIcon;
    using PresetTreeWidget::ScrollToGroup;
    using PresetTreeWidget::SelectDisplayMode;
};

using Mode = Gui::PresetTreeWidget::DisplayMode;

class Browser : public testing::Test
{
protected:
    QTabWidget* Tabs() const { return Find<QTabWidget>(browser.get(), "treeTab"); }
    QTreeWidget* Tree(const QString& name) const { return Find<QTreeWidget>(browser.get(), name); }
    QLineEdit* SearchField() const { return Find<QLineEdit>(browser.get(), "search"); }

    /// Stores a copy of a built-in preset as a user preset of that name.
    Conf::EditablePresetPtr SaveUserPreset(const std::string& name, const std::string& sourceId = "mp4-720p");

    /// Clicks the row, scrolling it into view first.
    static void Click(QTreeWidgetItem* row);
    /// Every shown preset row of the tree, in display order, each group opened.
    static QList<QTreeWidgetItem*> PresetRows(QTreeWidget* tree);
    static std::string IdOf(const QTreeWidgetItem* row);

    ClientAPI::PresetStoragePtr storage = OpenStorage();
    std::unique_ptr<TestBrowser> browser = std::make_unique<TestBrowser>();
};

/// The ids that the two PresetSelected() signals sent.
struct Picks : QObject
{
    explicit Picks(Gui::PresetTreeWidget* browser);

    std::vector<std::string> ids;
    std::vector<int> numbers;
};

} // namespace Zelnor::Test

/*
 * Carries out the steps that the browser tests share: storing a preset, clicking and listing rows,
 * and recording the selection signals.
 */
#include "Browser.h"

namespace Zelnor::Test {

Conf::EditablePresetPtr Browser::SaveUserPreset(const std::string& name, const std::string& sourceId)
{
    Conf::EditablePresetPtr preset = CopyOf(storage->GetPreset(sourceId));
    preset->SetName(name);
    storage->SetPreset(preset);
    return preset;
}

void Browser::Click(QTreeWidgetItem* row)
{
    QTreeWidget* tree = row->treeWidget();
    // Scrolling comes first, since visualItemRect() is relative to the viewport and a row out of
    // view could not be hit there.
    tree->scrollToItem(row);
    const QPoint centre = tree->visualItemRect(row).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
}

QList<QTreeWidgetItem*> Browser::PresetRows(QTreeWidget* tree)
{
    tree->expandAll();
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        if (row->isHidden())
            continue;
        // A top-level row without children counts only if it holds a preset id, so an empty group
        // is not taken for a preset.
        if (row->childCount() == 0 && row->data(0, Gui::PresetIdRole).isValid())
            rows << row;
        for (int child = 0; child < row->childCount(); ++child)
            rows << row->child(child);
    }
    return rows;
}

std::string Browser::IdOf(const QTreeWidgetItem* row)
{
    return row ? row->data(0, Gui::PresetIdRole).toString().toStdString() : std::string("(none)");
}

Picks::Picks(Gui::PresetTreeWidget* browser)
{
    // The signal has two overloads, told apart by parameter type; with this object as context,
    // both connections end when it is destroyed.
    QObject::connect(browser, qOverload<std::string>(&Gui::PresetTreeWidget::PresetSelected), this,
                     [this](const std::string& id) { ids.push_back(id); });
    QObject::connect(browser, qOverload<int>(&Gui::PresetTreeWidget::PresetSelected), this,
                     [this](int number) { numbers.push_back(number); });
}

} // namespace Zelnor::Test

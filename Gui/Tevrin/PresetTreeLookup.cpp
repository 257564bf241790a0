// How the host finds rows and presets by id, by group and by number.

#include "PresetSearchRow.h"
#include "PresetTreeWidget.h"
#include "ui_PresetTreeWidget.h"

#include <glog/logging.h>

namespace Zelnor::Gui {

namespace {

// The tag only has to be present: a row with an empty string as its tag is still a group row.
bool IsGroupRow(const QTreeWidgetItem* row)
{
    return row->data(0, GroupTagRole).isValid();
}

/// Calls \a visit with each preset row of \a tree in the order of preset numbers, until it returns true.
/// Hidden rows, and group rows even without presets, have no number.
template <class Visit>
void ForEachNumberedRow(const QTreeWidget& tree, Visit&& visit)
{
    // A hidden top-level row takes its children out of the numbering too, while a collapsed
    // group's children keep their numbers.
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree.topLevelItem(i);
        if (row->isHidden())
            continue;
        if (!IsGroupRow(row) && row->childCount() == 0) {
            if (visit(row))
                return;
            continue;
        }
        for (int child = 0; child < row->childCount(); ++child) {
            if (!row->child(child)->isHidden() && visit(row->child(child)))
                return;
        }
    }
}

// The lookups below count the index down through the groups, where a negative one would pass as
// lying in the first group; it throws std::invalid_argument instead.
void RefuseNegative(int index)
{
    if (index < 0)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Index can't be negative")));
}

} // namespace

// A plain walk that reads each row's id as it stands now and returns the first match, or null.
QTreeWidgetItem* PresetTreeWidget::PresetItemByPresetId(const std::string& presetId,
                                                        const QList<QTreeWidgetItem*>& rows) const
{
    const QString id = QString::fromStdString(presetId);
    for (QTreeWidgetItem* row : rows) {
        if (row->data(0, PresetIdRole).toString() == id)
            return row;
    }
    return nullptr;
}

QTreeWidgetItem* PresetTreeWidget::SearchRowByPresetId(const std::string& presetId) const
{
    // The index is rebuilt only when the count of id writes has moved. The count is shared by all
    // browsers, so a write in another one also causes a rebuild here. A new row is not marked yet,
    // so writing its id does not move the count.
    if (m_searchIndexWrites != PresetSearchRow::IndexedIdWrites()) {
        m_searchRowsById.clear();
        m_searchRowsById.reserve(m_searchItems.size());
        for (QTreeWidgetItem* row : m_searchItems) {
            // The cast relies on m_searchItems holding nothing but PresetSearchRow. Marking the
            // row makes a later write of its id move the count and so outdate this index.
            static_cast<PresetSearchRow*>(row)->MarkIndexed();
            // The first row of an id is the one that a walk finds.
            const QString id = row->data(0, PresetIdRole).toString();
            if (!m_searchRowsById.contains(id))
                m_searchRowsById.insert(id, row);
        }
        m_searchIndexWrites = PresetSearchRow::IndexedIdWrites();
    }

    const QString id = QString::fromStdString(presetId);
    QTreeWidgetItem* row = m_searchRowsById.value(id);
    // A row given another's data by assignment tells no one: the walk answers for it.
    if (row && row->data(0, PresetIdRole).toString() != id)
        return PresetItemByPresetId(presetId, m_searchItems);
    return row;
}

QTreeWidgetItem* PresetTreeWidget::GroupItemById(const std::string& groupTag, QList<QTreeWidgetItem*> rows)
{
    const QString tag = QString::fromStdString(groupTag);
    for (QTreeWidgetItem* row : std::as_const(rows)) {
        // A missing tag also reads as an empty string, so without the validity check an empty
        // groupTag would match rows that are no groups.
        const QVariant rowTag = row->data(0, GroupTagRole);
        if (rowTag.isValid() && rowTag.toString() == tag)
            return row;
    }
    return nullptr;
}

// Null means that the mode has no groups, as with Last Used and Search. Otherwise the pointer
// leads to the widget's own list, not to a copy.
const QList<QTreeWidgetItem*>* PresetTreeWidget::GroupRowsOf(DisplayMode mode) const
{
    switch (mode) {
    case DisplayMode::Formats:
        return &m_formatGroupItems;
    case DisplayMode::Devices:
        return &m_deviceGroupItems;
    case DisplayMode::Images:
        return &m_imageGroupItems;
    default:
        return nullptr;
    }
}

void PresetTreeWidget::ExpandGroup(const std::string& groupTag)
{
    // The group is looked up among those of the current mode, so it stands in the current tree. An
    // unknown tag or a mode without groups does nothing.
    const QList<QTreeWidgetItem*>* groups = GroupRowsOf(m_displayMode);
    QTreeWidgetItem* group = groups ? GroupItemById(groupTag, *groups) : nullptr;
    QTreeWidget* tree = CurrentTreeWidget();
    if (!group || !tree)
        return;
    // Expanded first, because the children of a collapsed group have no place to scroll to.
    tree->expandItem(group);
    ScrollToGroup(group);
}

void PresetTreeWidget::ScrollToGroup(QTreeWidgetItem* group)
{
    if (!group)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Specified group item can't be NULL")));
    QTreeWidget* tree = CurrentTreeWidget();
    if (!tree)
        return;
    // The last row first, then the group: as much of the opened group as fits comes into view.
    if (group->childCount() > 0)
        tree->scrollToItem(group->child(group->childCount() - 1), QAbstractItemView::EnsureVisible);
    tree->scrollToItem(group, QAbstractItemView::EnsureVisible);
}

// Returns a reference to a member. In Search mode that list is emptied and filled again at each
// call, so a reference kept from an earlier call shows the new contents.
const PresetTreeWidget::PresetList& PresetTreeWidget::GetPresetsSortedList()
{
    switch (m_displayMode) {
    case DisplayMode::LastUsed:
        return m_lastUsedPresets;
    case DisplayMode::Formats:
        return m_formatPresets;
    case DisplayMode::Devices:
        return m_devicePresets;
    case DisplayMode::Images:
        return m_imagePresets;
    case DisplayMode::Search:
        break;
    }

    // An entry for every shown row, also for a preset that the storage no longer knows. The storage may
    // report a change while it is asked, and the rows make way for new ones: the ids are taken first.
    std::vector<std::string> shown;
    for (const QTreeWidgetItem* row : std::as_const(m_searchItems)) {
        if (!row->isHidden())
            shown.push_back(row->data(0, PresetIdRole).toString().toStdString());
    }
    m_searchPresets.clear();
    // Entry n belongs to the n-th shown row, the one that PresetItemByIndex() gives for Search. An
    // exception from the storage passes to the caller and leaves the list filled only up to that
    // id.
    for (const std::string& id : shown)
        m_searchPresets.push_back(m_presetStorage->GetPreset(id));
    return m_searchPresets;
}

QTreeWidgetItem* PresetTreeWidget::PresetItemByIndex(int index, DisplayMode mode) const
{
    RefuseNegative(index);
    if (mode == DisplayMode::Search) {
        for (QTreeWidgetItem* row : m_searchItems) {
            // Only shown rows count the index down. With the rows shown, hidden, shown and index
            // 1, the first lowers it to 0, the second is skipped and the third is returned.
            if (!row->isHidden() && index-- == 0)
                return row;
        }
        return nullptr;
    }
    if (mode == DisplayMode::LastUsed)
        return index < m_lastUsedItems.size() ? m_lastUsedItems.at(index) : nullptr;

    const QList<QTreeWidgetItem*>* groups = GroupRowsOf(mode);
    if (!groups)
        return nullptr;
    // With groups of 3 and 2 presets, index 4 passes the first group, becomes 1 and gives the
    // second child of the second group. Hidden rows count here, unlike in Search.
    for (QTreeWidgetItem* group : *groups) {
        if (index < group->childCount())
            return group->child(index);
        index -= group->childCount();
    }
    return nullptr;
}

// Walks the groups as PresetItemByIndex() does, so both agree on an index. The result is empty for
// a mode without groups and for an index past the last preset.
std::string PresetTreeWidget::GetGroupForPreset(int index, DisplayMode mode) const
{
    RefuseNegative(index);
    const QList<QTreeWidgetItem*>* groups = GroupRowsOf(mode);
    if (!groups)
        return {};
    for (const QTreeWidgetItem* group : *groups) {
        if (index < group->childCount())
            return group->data(0, GroupTagRole).toString().toStdString();
        index -= group->childCount();
    }
    return {};
}

// Counts the rows as the tree lists them, group rows included, so these are not preset numbers.
// With a collapsed group followed by an expanded one of 2 presets, 0 and 1 are the groups, and 2
// and 3 the presets.
QTreeWidgetItem* PresetTreeWidget::ItemInCurrentListByIndex(int index)
{
    const QTreeWidget* tree = CurrentTreeWidget();
    if (index < 0 || !tree)
        return nullptr;

    int shown = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        if (row->isHidden())
            continue;
        if (shown++ == index)
            return row;
        // The children of a collapsed group are not listed and take no index.
        for (int child = 0; row->isExpanded() && child < row->childCount(); ++child) {
            if (!row->child(child)->isHidden() && shown++ == index)
                return row->child(child);
        }
    }
    return nullptr;
}

// Gives the preset number, which skips group rows. The item is only compared by address, so null,
// a group row, a hidden row or a row of another tree gives -1.
int PresetTreeWidget::PresetItemIndexInCurrentList(QTreeWidgetItem* item)
{
    const QTreeWidget* tree = CurrentTreeWidget();
    if (!tree)
        return -1;
    int number = 0;
    int found = -1;
    ForEachNumberedRow(*tree, [&](const QTreeWidgetItem* row) {
        if (row == item)
            found = number;
        ++number;
        return found >= 0;
    });
    return found;
}

// Finds the row by what it holds, not by its address, so the answer also serves after the rows
// were made anew. The group is part of the question because one preset may stand in several
// groups.
std::optional<int> PresetTreeWidget::PresetNumberInCurrentList(const QString& presetId, const QString& groupTag) const
{
    const QTreeWidget* tree = CurrentTreeWidget();
    if (!tree)
        return std::nullopt;
    int number = 0;
    std::optional<int> found;
    ForEachNumberedRow(*tree, [&](const QTreeWidgetItem* row) {
        // A top-level preset row has no group; it matches a null or an empty groupTag, which
        // QString compares as equal.
        const QString rowGroup = row->parent() ? row->parent()->data(0, GroupTagRole).toString() : QString();
        if (row->data(0, PresetIdRole).toString() == presetId && rowGroup == groupTag)
            found = number;
        ++number;
        return found.has_value();
    });
    return found;
}

QIcon PresetTreeWidget::GetPresetAdditionalIcon(const std::string& presetId) const
{
    const QTreeWidgetItem* row = SearchRowByPresetId(presetId);
    if (!row) {
        LOG(ERROR) << "Can not find preset item by preset id " << presetId << '\n';
        return {};
    }
    // The badge is stored as the number of another role, and the icon lies under that role.
    // Validity is checked first, since a missing value would read as 0, which is the display role.
    const QVariant badge = row->data(0, BadgeRole);
    if (!badge.isValid() || badge.toInt() == NoBadgeRole)
        return {};
    return row->data(0, badge.toInt()).value<QIcon>();
}

} // namespace Zelnor::Gui

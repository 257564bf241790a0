#include "PresetSearchRow.h"

#include "PresetTreeWidget.h"

#include <QTreeWidget>

namespace Zelnor::Gui {

quint64 PresetSearchRow::s_indexedIdWrites = 0;

PresetSearchRow::PresetSearchRow(const QTreeWidgetItem& row)
    : PresetRow(row)
{
    FoldTexts();
}

void PresetSearchRow::setData(int column, int role, const QVariant& value)
{
    PresetRow::setData(column, role, value);
    if (column != 0)
        return;
    if (role == PresetIdRole && m_indexed)
        ++s_indexedIdWrites;
    if (role == PresetNameRole)
        m_foldedName = Fold(data(0, PresetNameRole).toString());
    else if (role == PresetExtensionRole)
        m_foldedExtension = Fold(data(0, PresetExtensionRole).toString());
    else
        return;
    // A row that stands in no tree is compared anew by the next search that meets it in one.
    if (treeWidget())
        m_stale = true;
}

void PresetSearchRow::read(QDataStream& in)
{
    PresetRow::read(in);
    FoldTexts();
    m_stale = true;
    if (m_indexed)
        ++s_indexedIdWrites;
}

bool PresetSearchRow::Matches(const QStringMatcher& folded) const
{
    return folded.indexIn(m_foldedName) >= 0 || folded.indexIn(m_foldedExtension) >= 0;
}

void PresetSearchRow::Show(bool shown, int row)
{
    m_shown = shown;
    m_stale = false;
    // A row finds its own place by a search through its tree's rows; the caller knows it.
    QTreeWidget* tree = treeWidget();
    if (tree->topLevelItem(row) == this)
        tree->setRowHidden(row, QModelIndex(), !shown);
    else
        setHidden(!shown);
}

void PresetSearchRow::FoldTexts()
{
    m_foldedName = Fold(data(0, PresetNameRole).toString());
    m_foldedExtension = Fold(data(0, PresetExtensionRole).toString());
}

} // namespace Zelnor::Gui

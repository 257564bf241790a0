#pragma once

#include "PresetRow.h"

#include <QString>
#include <QStringMatcher>

namespace Zelnor::Gui {

/// A row of the Search tab.
///
/// It keeps case-folded copies of the two texts that a search looks in, the name and the extension, renewed
/// whenever either is written, so that a keystroke compares them as they are without folding them again.
/// It also keeps the state that the last search gave it, so that a search touches only the rows whose state
/// changes.
class PresetSearchRow final : public PresetRow
{
public:
    /// A shown row without data, of the default type.
    PresetSearchRow() = default;
    /// A shown copy of \a row, of the same type.
    explicit PresetSearchRow(const QTreeWidgetItem& row);

    void setData(int column, int role, const QVariant& value) override;
    void read(QDataStream& in) override;

    /// \a text as a search compares it. Qt compares case-insensitively by these foldings.
    static QString Fold(const QString& text) { return text.toCaseFolded(); }

    /// Whether the name or the extension contains the text that \a folded looks for, a text that Fold()
    /// gave, as `QString::contains` finds it case-insensitively in the texts themselves.
    bool Matches(const QStringMatcher& folded) const;

    /// Whether the last search showed the row.
    bool IsShown() const { return m_shown; }
    /// Whether the row may no longer follow the last search: its texts were written since while it stood in
    /// a tree, or it stood in no tree when a search ran.
    bool IsStale() const { return m_stale; }
    void MarkStale() { m_stale = true; }
    /// Shows or hides the row in its tree at \a row, its place among the tree's top-level rows when it
    /// stands there, and records that it follows the search again.
    void Show(bool shown, int row);

    /// Marks the row as one that an index by preset id holds.
    void MarkIndexed() { m_indexed = true; }
    /// How many times the id of a row that an index holds was written, in any browser: an index made
    /// since the count last changed answers as a walk through its rows would.
    static quint64 IndexedIdWrites() { return s_indexedIdWrites; }

private:
    void FoldTexts();

    QString m_foldedName;
    QString m_foldedExtension;
    bool m_shown = true;
    bool m_stale = false;
    bool m_indexed = false;

    static quint64 s_indexedIdWrites;
};

} // namespace Zelnor::Gui

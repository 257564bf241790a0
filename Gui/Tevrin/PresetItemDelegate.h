#pragma once

#include <QFont>
#include <QStyledItemDelegate>

namespace Zelnor::Gui {

/// Paints the browser's rows: the icon, two lines of rich text centred in the row, and the badge at the
/// right end. A selected row is filled with the background colour across its whole width; the rows of
/// a group are indented by the nested spacing.
class PresetItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    PresetItemDelegate(int minimumHeight, QObject* parent);

    // Plain stores: nothing is repainted.
    void SetDefaultFont(const QFont& font) { m_defaultFont = font; }
    void SetPresetBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    void SetPresetAdditionalIconSpacing(int spacing) { m_additionalIconSpacing = spacing; }
    void SetPresetNestedSpacing(int spacing) { m_nestedSpacing = spacing; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_minimumHeight;
    QFont m_defaultFont;
    QColor m_backgroundColor;
    int m_additionalIconSpacing = 0;
    int m_nestedSpacing = 0;
};

} // namespace Zelnor::Gui

#pragma once

#include <QCache>
#include <QFont>
#include <QPair>
#include <QStyledItemDelegate>
#include <QTextDocument>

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
    void SetDefaultFont(const QFont& font);
    void SetPresetBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    void SetPresetAdditionalIconSpacing(int spacing) { m_additionalIconSpacing = spacing; }
    void SetPresetNestedSpacing(int spacing) { m_nestedSpacing = spacing; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    /// The row text laid out for painting.
    const QTextDocument& PaintedText(const QString& html) const;
    /// The size of the row text laid out to \a width in the application font.
    QSizeF MeasuredText(const QString& html, int width) const;

    // A view lays out and paints its shown rows again at every hover, scroll and filter, and laying out
    // rich text costs far more than drawing it: the texts of the rows last seen are kept laid out.
    mutable QCache<QString, QTextDocument> m_painted;
    mutable QCache<QPair<QString, int>, QSizeF> m_measured;
    mutable QFont m_measuredFont;

    int m_minimumHeight;
    QFont m_defaultFont;
    QColor m_backgroundColor;
    int m_additionalIconSpacing = 0;
    int m_nestedSpacing = 0;
};

} // namespace Zelnor::Gui

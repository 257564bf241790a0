#include "PresetItemDelegate.h"

#include "PresetTreeWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace Zelnor::Gui {

namespace {

/// The largest size at which a badge is drawn.
constexpr QSize BADGE_BOUND(100, 100);

/// The number of the role that holds the row's badge, or 0 for none.
int BadgeOf(const QModelIndex& index)
{
    if (!index.model())
        return 0;
    const QVariant badge = index.data(BadgeRole);
    return badge.isValid() && badge.toInt() != NoBadgeRole ? badge.toInt() : 0;
}

} // namespace

PresetItemDelegate::PresetItemDelegate(int minimumHeight, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_minimumHeight(minimumHeight)
{}

void PresetItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);

    painter->save();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();

    QTextDocument document;
    document.setDefaultFont(m_defaultFont);
    document.setHtml(opt.text);

    if (opt.state & QStyle::State_Selected)
        painter->fillRect(opt.rect, m_backgroundColor);
    if (index.model() && index.parent().isValid())
        opt.rect.setLeft(opt.rect.left() + m_nestedSpacing);

    // The style draws the icon; the text and the selection are the delegate's.
    opt.text.clear();
    opt.state &= ~QStyle::State_Selected;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, nullptr);

    const int badge = BadgeOf(index);
    QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, nullptr);
    const int offset = static_cast<int>((text.height() - document.size().height()) * 0.5);
    const int right = badge ? text.right() - m_additionalIconSpacing : text.right();
    painter->translate(text.left(), text.top() + offset);
    painter->setClipRect(QRect(QPoint(0, 0), QPoint(right - text.left(), text.bottom() - text.top() - 2 * offset)));
    document.documentLayout()->draw(painter, QAbstractTextDocumentLayout::PaintContext());
    painter->restore();

    painter->save();
    if (badge) {
        const QPixmap pixmap = index.data(badge).value<QIcon>().pixmap(BADGE_BOUND);
        text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, nullptr);
        const int dy = (text.height() - pixmap.height()) / 2;
        painter->drawPixmap(QRect(text.right() + 1 - pixmap.width() - m_additionalIconSpacing, text.top() + dy,
                                  pixmap.width(), text.height() - 2 * dy),
                            pixmap);
    }
    painter->restore();
}

QSize PresetItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);

    QTextDocument document;
    document.setHtml(opt.text);
    document.setTextWidth(opt.rect.width());
    return {static_cast<int>(document.idealWidth()),
            std::max(static_cast<int>(document.size().height()), m_minimumHeight)};
}

} // namespace Zelnor::Gui

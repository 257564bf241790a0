/*
 * Draws view rows whose text is HTML, with a badge icon near the right edge of rows that name one.
 * Painting and measuring each keep a cache, filled from const methods: paint() reuses whole
 * documents by text, in the font from SetDefaultFont(), while sizeHint() reuses plain sizes by
 * text and width, in the application font. A font change empties the cache it affects.
 */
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

/// How many row texts stay laid out: several screens of rows.
constexpr int KEPT_TEXTS = 256;

/// The number of the role that holds the row's badge, or 0 for none.
int BadgeOf(const QModelIndex& index)
{
    if (!index.model())
        return 0;
    const QVariant badge = index.data(BadgeRole);
    // The badge value is itself a role number, under which paint() then finds the icon; a value
    // that does not convert to a number gives 0 and so counts as none.
    return badge.isValid() && badge.toInt() != NoBadgeRole ? badge.toInt() : 0;
}

} // namespace

PresetItemDelegate::PresetItemDelegate(int minimumHeight, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_painted(KEPT_TEXTS)
    , m_measured(KEPT_TEXTS)
    , m_minimumHeight(minimumHeight)
{}

void PresetItemDelegate::SetDefaultFont(const QFont& font)
{
    if (font == m_defaultFont)
        return;
    m_defaultFont = font;
    // Kept documents were built with the old font and would go on showing it.
    m_painted.clear();
}

const QTextDocument& PresetItemDelegate::PaintedText(const QString& html) const
{
    if (const QTextDocument* known = m_painted.object(html))
        return *known;

    auto* document = new QTextDocument;
    document->setDefaultFont(m_defaultFont);
    document->setHtml(html);
    // The cache owns the document now and deletes the least recently used one when full, so the
    // returned reference holds only until the next insertion or clear.
    m_painted.insert(html, document);
    return *document;
}

QSizeF PresetItemDelegate::MeasuredText(const QString& html, int width) const
{
    // A new document takes the application font, which may have changed since.
    const QFont applicationFont;
    if (applicationFont != m_measuredFont) {
        m_measuredFont = applicationFont;
        m_measured.clear();
    }
    // The width decides where lines wrap, so one text has a size for each width.
    const QPair<QString, int> key(html, width);
    if (const QSizeF* known = m_measured.object(key))
        return *known;

    QTextDocument document;
    document.setHtml(html);
    document.setTextWidth(width);
    const QSizeF size(document.idealWidth(), document.size().height());
    m_measured.insert(key, new QSizeF(size));
    return size;
}

void PresetItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);

    painter->save();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();

    // Fetched before opt.text is cleared below, since the HTML is the key.
    const QTextDocument& document = PaintedText(opt.text);

    if (opt.state & QStyle::State_Selected)
        painter->fillRect(opt.rect, m_backgroundColor);
    // Indented only after the fill, so the selection spans the full row for nested items too.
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
    // In translated coordinates: a 40 high area with a 20 high document gives offset 10 and clips
    // to rows 0 to 19.
    painter->setClipRect(QRect(QPoint(0, 0), QPoint(right - text.left(), text.bottom() - text.top() - 2 * offset)));
    document.documentLayout()->draw(painter, QAbstractTextDocumentLayout::PaintContext());
    painter->restore();

    // The badge is placed in view coordinates, so the text's translation and clip had to be undone
    // first.
    painter->save();
    if (badge) {
        const QPixmap pixmap = index.data(badge).value<QIcon>().pixmap(BADGE_BOUND);
        text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, nullptr);
        const int dy = (text.height() - pixmap.height()) / 2;
        // With an odd difference the icon stretches by one pixel: height 33 and pixmap 16 give dy
        // 8 and a height of 17.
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

    const QSizeF text = MeasuredText(opt.text, opt.rect.width());
    return {static_cast<int>(text.width()), std::max(static_cast<int>(text.height()), m_minimumHeight)};
}

} // namespace Zelnor::Gui

/*
 * Turns a preset's title and description into the rich text of a row. Each text is elided while
 * still plain, then has its cut isolates closed, then is escaped, and last is wrapped in coloured
 * spans; eliding escaped text would measure and cut the markup. The results are kept in two hashes
 * inside the look, and IsFor() tells whether a look still fits the font, colours, size and
 * direction in use.
 */
#include "PresetRow.h"

#include <QStringBuilder>

#include <algorithm>

namespace Zelnor::Gui {

namespace {

const QChar FIRST_STRONG_ISOLATE(0x2068);
const QChar POP_DIRECTIONAL_ISOLATE(0x2069);

bool OpensIsolate(QChar c)
{
    // Left-to-right, right-to-left and first strong isolates.
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

/// \a text with every isolate that it opens closed at its end, as when an elision cut the text between
/// the two, and without the closings of isolates that it did not open, which would close one around it.
QString WithIsolatesClosed(const QString& text)
{
    const bool isolates =
        std::any_of(text.begin(), text.end(), [](QChar c) { return OpensIsolate(c) || c == POP_DIRECTIONAL_ISOLATE; });
    if (!isolates)
        return text;

    QString balanced;
    int open = 0;
    for (const QChar c : text) {
        if (OpensIsolate(c)) {
            ++open;
        } else if (c == POP_DIRECTIONAL_ISOLATE) {
            // For example, U+2069 a U+2068 b becomes a U+2068 b U+2069: the first closing meets a
            // count of 0 and is dropped, the opening raises the count to 1, and one closing is
            // appended at the end.
            if (open == 0)
                continue;
            --open;
        }
        balanced.append(c);
    }
    if (open > 0)
        balanced.append(QString(open, POP_DIRECTIONAL_ISOLATE));
    return balanced;
}

/// Names are text, never markup: each goes in escaped.
QString Escaped(const QString& text)
{
    // These four characters are the ones that toHtmlEscaped() replaces; a text without them is
    // returned shared, not rebuilt.
    for (const QChar c : text) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char('"'))
            return text.toHtmlEscaped();
    }
    return text;
}

} // namespace

QString Isolated(const QString& text)
{
    // The isolate takes its direction from the first strong letter of the text, whatever the
    // direction around it.
    return FIRST_STRONG_ISOLATE % WithIsolatesClosed(text) % POP_DIRECTIONAL_ISOLATE;
}

// The colour names and the size text are derived once, here. Changing a colour or the size of a
// finished look would leave them, and the texts already hashed, behind.
PresetRowLook::PresetRowLook(const QFont& font, const QColor& titleColor, const QColor& descriptionColor,
                             int descriptionSize, Qt::LayoutDirection direction)
    : font(font)
    , metrics(font)
    , titleColor(titleColor)
    , descriptionColor(descriptionColor)
    , descriptionSize(descriptionSize)
    , titleColorName(titleColor.name())
    , descriptionColorName(descriptionColor.name())
    , descriptionSizeText(QString::number(descriptionSize))
    , direction(direction)
    , directionMark(direction == Qt::RightToLeft ? 0x200F : 0x200E)
{}

// The keys of the hashes hold only texts and a width, so a difference in any of these values means
// that the hashed texts no longer apply. The font is compared last, after the cheaper values.
bool PresetRowLook::IsFor(const QFont& otherFont, const QColor& otherTitleColor, const QColor& otherDescriptionColor,
                          int otherDescriptionSize, Qt::LayoutDirection otherDirection) const
{
    return otherDirection == direction && otherDescriptionSize == descriptionSize && otherTitleColor == titleColor
           && otherDescriptionColor == descriptionColor && otherFont == font;
}

namespace {

PresetRowTexts NewRowTexts(const PresetRowLook& look, const QString& title, const QString& description, int width)
{
    // elidedText() gives back the same text when it fits, so equality tells whether the title is
    // shown whole.
    QString shownTitle = look.metrics.elidedText(title, Qt::ElideRight, width);
    const bool wholeTitle = shownTitle == title;
    if (!wholeTitle)
        shownTitle = WithIsolatesClosed(shownTitle);

    PresetRowTexts texts;
    // Without a description the row has a single line, and its tool tip stays empty unless the
    // title was cut.
    if (description.isEmpty()) {
        if (!wholeTitle)
            texts.toolTip = QLatin1String("<p style='white-space:pre'><span style=\"color: ") % look.titleColorName
                            % QLatin1String("\">") % look.directionMark % Escaped(title) % QLatin1String("</span></p>");
        texts.display = QLatin1String("<span style=\"color: ") % look.titleColorName % QLatin1String("\">")
                        % look.directionMark % Escaped(shownTitle) % QLatin1String("</span>");
        return texts;
    }

    // The key leaves the title out, so presets with different titles share one elided description.
    const QPair<QString, int> key(description, width);
    auto shown = look.shownDescriptions.constFind(key);
    if (shown == look.shownDescriptions.constEnd()) {
        const QString elided = look.metrics.elidedText(description, Qt::ElideRight, width);
        const bool whole = elided == description;
        // Whether the description is whole is decided before escaping and stored: "A & B" may fit
        // entirely although its escaped form differs from it.
        shown = look.shownDescriptions.insert(key, {Escaped(whole ? elided : WithIsolatesClosed(elided)), whole});
    }

    // One cut line is enough for the tool tip to give both texts in full.
    if (!wholeTitle || !shown->whole)
        texts.toolTip = QLatin1String("<p style='white-space:pre'><span style=\"color: ") % look.titleColorName
                        % QLatin1String("\">") % look.directionMark % Escaped(title)
                        % QLatin1String("</span><br><span style=\"color: ") % look.descriptionColorName
                        % QLatin1String("; font-size: ") % look.descriptionSizeText % QLatin1String("px;\">")
                        % Escaped(description) % QLatin1String("</span></p>");
    texts.display = QLatin1String("<span style=\"color: ") % look.titleColorName % QLatin1String("\">")
                    % look.directionMark % Escaped(shownTitle) % QLatin1String("</span><br><span style=\"color: ")
                    % look.descriptionColorName % QLatin1String("; font-size: ") % look.descriptionSizeText
                    % QLatin1String("px\">") % shown->escaped % QLatin1String("</span>");
    return texts;
}

} // namespace

PresetRowTexts MakeRowTexts(const PresetRowLook& look, const QString& title, const QString& description, int width)
{
    const QPair<QPair<QString, QString>, int> key(qMakePair(title, description), width);
    // The first request for a title, description and width makes the texts; later ones get copies
    // that share the same string data.
    auto texts = look.rowTexts.constFind(key);
    if (texts == look.rowTexts.constEnd())
        texts = look.rowTexts.insert(key, NewRowTexts(look, title, description, width));
    return *texts;
}

// The copy belongs to no tree and has no parent or children, whatever the source row has.
PresetRow::PresetRow(const QTreeWidgetItem& row)
    : QTreeWidgetItem(row)
{}

} // namespace Zelnor::Gui

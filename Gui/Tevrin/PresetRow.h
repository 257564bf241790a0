#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPair>
#include <QSharedData>
#include <QString>
#include <QTreeWidgetItem>

namespace Zelnor::Gui {

/// \a text as a run of its own: whatever direction controls it holds end with it, and it changes how no
/// text around it reads.
QString Isolated(const QString& text);

/// What a row shows of its title and description: the display text, and the tool tip when the row shows
/// less than the whole.
struct PresetRowTexts
{
    QString display;
    QString toolTip;
};

/// How the browser writes a row's texts: the font that they are elided in, and the colours and the
/// description size of the markup, as they stood when the row was elided.
struct PresetRowLook : QSharedData
{
    PresetRowLook(const QFont& font, const QColor& titleColor, const QColor& descriptionColor, int descriptionSize,
                  Qt::LayoutDirection direction);

    bool IsFor(const QFont& font, const QColor& titleColor, const QColor& descriptionColor, int descriptionSize,
               Qt::LayoutDirection direction) const;

    QFont font;
    QFontMetrics metrics;
    QColor titleColor;
    QColor descriptionColor;
    int descriptionSize;
    QString titleColorName;
    QString descriptionColorName;
    QString descriptionSizeText;
    Qt::LayoutDirection direction;
    /// Begins each text: Qt takes the direction of a row's text from its first letter, also one inside an
    /// isolated name, so the texts begin with a mark of the browser's own direction.
    QChar directionMark;

    /// What a row shows of a description in one width.
    struct ShownDescription
    {
        QString escaped;
        bool whole;
    };
    /// Descriptions repeat from preset to preset: each is elided once for each width.
    mutable QHash<QPair<QString, int>, ShownDescription> shownDescriptions;
    /// Each preset has a row in several tabs, and every refill makes them anew: the texts of one title and
    /// description in one width are made once while the look stands, and the rows share them.
    mutable QHash<QPair<QPair<QString, QString>, int>, PresetRowTexts> rowTexts;
};

/// The texts of a row of \a title and \a description in \a width pixels.
PresetRowTexts MakeRowTexts(const PresetRowLook& look, const QString& title, const QString& description, int width);

/// A preset row of the browser. Its texts are data like any other, so every reader of a row, a copy, a
/// clone, a stream or the model's item data, gets what painting shows.
class PresetRow : public QTreeWidgetItem
{
public:
    PresetRow() = default;
    /// A copy of \a row's data, of the same type.
    explicit PresetRow(const QTreeWidgetItem& row);
};

} // namespace Zelnor::Gui

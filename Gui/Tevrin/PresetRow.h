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

/// How the browser writes a row's texts: the font that they are elided in, and the colours and the
/// description size of the markup, as they stood when the row was elided.
struct PresetRowLook : QSharedData
{
    PresetRowLook(const QFont& font, const QColor& titleColor, const QColor& descriptionColor, int descriptionSize);

    bool IsFor(const QFont& font, const QColor& titleColor, const QColor& descriptionColor, int descriptionSize) const;

    QFont font;
    QFontMetrics metrics;
    QColor titleColor;
    QColor descriptionColor;
    int descriptionSize;
    QString titleColorName;
    QString descriptionColorName;
    /// Descriptions repeat from preset to preset: each is elided once for each width.
    mutable QHash<QPair<QString, int>, QString> elidedDescriptions;
};

/// What a row shows of its title and description: the display text, and the tool tip when the row shows
/// less than the whole.
struct PresetRowTexts
{
    QString display;
    QString toolTip;
};

/// The texts of a row of \a title and \a description in \a width pixels.
PresetRowTexts MakeRowTexts(const PresetRowLook& look, const QString& title, const QString& description, int width);

/// A preset row of the browser, which makes its display text and tool tip when they are first read.
///
/// A tree paints only the rows that it shows, and eliding the texts of every row would cost most of a
/// refill. Elide() therefore records the width and the look; the texts follow from them and from the
/// title and description as they stand then, whenever they are read. A write of the title, the
/// description or either text settles the texts first, so every reader sees what an eager elision
/// would have written.
class PresetRow : public QTreeWidgetItem
{
public:
    PresetRow() = default;
    /// A copy of \a row's data, of the same type.
    explicit PresetRow(const QTreeWidgetItem& row);

    /// Gives the row the display text and tool tip of its title and description in \a width pixels.
    void Elide(QExplicitlySharedDataPointer<const PresetRowLook> look, int width);

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;
    void read(QDataStream& in) override;
    void write(QDataStream& out) const override;
    QTreeWidgetItem* clone() const override;

private:
    /// Makes the texts that Elide() left for their first reading.
    void Settle() const;
    /// Hands the texts that the row answers itself to \a row.
    void CopyTextsTo(QTreeWidgetItem& row) const;

    /// Set while the texts wait to be made.
    mutable QExplicitlySharedDataPointer<const PresetRowLook> m_look;
    mutable int m_width = 0;
    mutable QString m_display;
    mutable QString m_toolTip;
    /// Whether the row answers these roles itself, rather than the data that its base holds.
    bool m_ownsDisplay = false;
    bool m_ownsToolTip = false;
};

} // namespace Zelnor::Gui

#include "PresetRow.h"

#include "PresetTreeWidget.h"

#include <QDataStream>

namespace Zelnor::Gui {

PresetRowLook::PresetRowLook(const QFont& font, const QColor& titleColor, const QColor& descriptionColor,
                             int descriptionSize)
    : font(font)
    , metrics(font)
    , titleColor(titleColor)
    , descriptionColor(descriptionColor)
    , descriptionSize(descriptionSize)
    , titleColorName(titleColor.name())
    , descriptionColorName(descriptionColor.name())
{}

bool PresetRowLook::IsFor(const QFont& otherFont, const QColor& otherTitleColor, const QColor& otherDescriptionColor,
                          int otherDescriptionSize) const
{
    return otherDescriptionSize == descriptionSize && otherTitleColor == titleColor
           && otherDescriptionColor == descriptionColor && otherFont == font;
}

PresetRowTexts MakeRowTexts(const PresetRowLook& look, const QString& title, const QString& description, int width)
{
    const QString shownTitle = look.metrics.elidedText(title, Qt::ElideRight, width);

    // Names are text, never markup or patterns: each goes in escaped, and every template is filled in
    // one pass.
    PresetRowTexts texts;
    if (description.isEmpty()) {
        if (shownTitle != title)
            texts.toolTip = QStringLiteral("<p style='white-space:pre'><span style=\"color: %1\">%2</span></p>")
                                .arg(look.titleColorName, title.toHtmlEscaped());
        texts.display =
            QStringLiteral("<span style=\"color: %1\">%2</span>").arg(look.titleColorName, shownTitle.toHtmlEscaped());
        return texts;
    }

    const QPair<QString, int> key(description, width);
    auto shownDescription = look.elidedDescriptions.constFind(key);
    if (shownDescription == look.elidedDescriptions.constEnd())
        shownDescription =
            look.elidedDescriptions.insert(key, look.metrics.elidedText(description, Qt::ElideRight, width));

    const QString fontSize = QString::number(look.descriptionSize);
    if (shownTitle != title || *shownDescription != description)
        texts.toolTip = QStringLiteral("<p style='white-space:pre'><span style=\"color: %1\">%2</span><br>"
                                       "<span style=\"color: %3; font-size: %4px;\">%5</span></p>")
                            .arg(look.titleColorName, title.toHtmlEscaped(), look.descriptionColorName, fontSize,
                                 description.toHtmlEscaped());
    texts.display = QStringLiteral("<span style=\"color: %1\">%2</span><br>"
                                   "<span style=\"color: %3; font-size: %4px\">%5</span>")
                        .arg(look.titleColorName, shownTitle.toHtmlEscaped(), look.descriptionColorName, fontSize,
                             shownDescription->toHtmlEscaped());
    return texts;
}

PresetRow::PresetRow(const QTreeWidgetItem& row)
    : QTreeWidgetItem(row)
{}

void PresetRow::Elide(QExplicitlySharedDataPointer<const PresetRowLook> look, int width)
{
    m_look = std::move(look);
    m_width = width;
    m_display.clear();
    m_toolTip.clear();
    m_ownsDisplay = true;
    m_ownsToolTip = true;
}

void PresetRow::Settle() const
{
    if (!m_look)
        return;
    PresetRowTexts texts = MakeRowTexts(*m_look, QTreeWidgetItem::data(0, TitleTextRole).toString(),
                                        QTreeWidgetItem::data(0, DescriptionTextRole).toString(), m_width);
    m_display = std::move(texts.display);
    m_toolTip = std::move(texts.toolTip);
    m_look.reset();
}

QVariant PresetRow::data(int column, int role) const
{
    if (column == 0) {
        if (m_ownsDisplay && (role == Qt::DisplayRole || role == Qt::EditRole)) {
            Settle();
            return m_display;
        }
        if (m_ownsToolTip && role == Qt::ToolTipRole) {
            Settle();
            return m_toolTip;
        }
    }
    return QTreeWidgetItem::data(column, role);
}

void PresetRow::setData(int column, int role, const QVariant& value)
{
    if (column == 0) {
        switch (role) {
        case TitleTextRole:
        case DescriptionTextRole:
            Settle();
            break;
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (m_ownsDisplay) {
                Settle();
                // As the base does, an equal value changes nothing and tells no one.
                if (value == QVariant(m_display))
                    return;
                m_ownsDisplay = false;
                m_display.clear();
            }
            break;
        case Qt::ToolTipRole:
            if (m_ownsToolTip) {
                Settle();
                if (value == QVariant(m_toolTip))
                    return;
                m_ownsToolTip = false;
                m_toolTip.clear();
            }
            break;
        default:
            break;
        }
    }
    QTreeWidgetItem::setData(column, role, value);
}

void PresetRow::read(QDataStream& in)
{
    m_look.reset();
    m_display.clear();
    m_toolTip.clear();
    m_ownsDisplay = false;
    m_ownsToolTip = false;
    QTreeWidgetItem::read(in);
}

void PresetRow::CopyTextsTo(QTreeWidgetItem& row) const
{
    if (m_ownsToolTip)
        row.QTreeWidgetItem::setData(0, Qt::ToolTipRole, data(0, Qt::ToolTipRole));
    if (m_ownsDisplay)
        row.QTreeWidgetItem::setData(0, Qt::DisplayRole, data(0, Qt::DisplayRole));
}

void PresetRow::write(QDataStream& out) const
{
    if (!m_ownsDisplay && !m_ownsToolTip) {
        QTreeWidgetItem::write(out);
        return;
    }
    // The copy stands in no tree, so writing its texts tells no one.
    QTreeWidgetItem copy(*this);
    CopyTextsTo(copy);
    copy.write(out);
}

QTreeWidgetItem* PresetRow::clone() const
{
    QTreeWidgetItem* copy = QTreeWidgetItem::clone();
    CopyTextsTo(*copy);
    return copy;
}

} // namespace Zelnor::Gui

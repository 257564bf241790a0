/*
 * Fills a combo box with the values a setting allows and translates between item data and
 * properties. ToItemData() packs a property into a QVariant on the way in, and ValueAt() rebuilds
 * it on the way out; ratios and arrays travel as text. That text does not tell an array from a
 * string, so AddValue() records the positions of arrays for ValueAt(), and Reset() drops them
 * together with the items. SetValue() searches the items twice, first by their data and then by
 * the value they stand for.
 */
#include "PropertyComboBox.h"

#include "PropertyUtils.h"

#include <Gui/UIValueFormatter.h>

#include <QComboBox>
#include <QRegularExpression>

#include <optional>

namespace Zelnor::Gui {

using Core::Property;

namespace {

// None gives an invalid QVariant, on which AddValue() adds no item and SetValue() returns without
// touching the selection.
QVariant ToItemData(const Property& value)
{
    switch (value.GetType()) {
    case PropertyTypes::Bool:
        return value.GetBool();
    case PropertyTypes::Double:
        return value.GetDouble();
    case PropertyTypes::Int64:
        return value.GetInt64();
    case PropertyTypes::String:
    case PropertyTypes::Ratio:
        return QString::fromStdString(Core::PropertyValueToString(value));
    case PropertyTypes::Array:
        return QString::fromStdString(Serialized(value));
    case PropertyTypes::None:
        break;
    }
    return {};
}

bool IsNumber(const QVariant& data)
{
    return data.type() == QVariant::LongLong || data.type() == QVariant::Double;
}

/// QVariant's own comparison converts, so that true would select an item holding "high", and compares
/// doubles fuzzily, so that 128000.0000001 would select 128000.
bool IsSameData(const QVariant& a, const QVariant& b)
{
    if (a.type() != b.type())
        return false;
    return a.type() == QVariant::Double ? a.toDouble() == b.toDouble() : a == b;
}

std::optional<Property::Ratio> ToRatio(const QString& text)
{
    static const QRegularExpression fraction(QStringLiteral(R"(\A([+-]?\d+)/([+-]?\d+)\z)"));
    const QRegularExpressionMatch match = fraction.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    bool numeratorFits = false;
    const long long numerator = match.captured(1).toLongLong(&numeratorFits);
    // toLongLong() returns 0 for a number beyond 64 bits, so the zero test below rejects such a
    // denominator along with a real zero.
    const long long denominator = match.captured(2).toLongLong();
    // Moving the sign to the numerator negates both numbers, which the smallest one does not survive.
    const bool overflows = denominator < 0 && std::min(numerator, denominator) == std::numeric_limits<long long>::min();
    if (!numeratorFits || denominator == 0 || overflows)
        return std::nullopt;
    return Property::Ratio(numerator, denominator);
}

} // namespace

Conf::ConsumerPtr PropertyComboBox::Create(QComboBox* comboBox, const std::string& localizationDomain,
                                           UIValueFormatter* formatter)
{
    return new PropertyComboBox(comboBox, localizationDomain, formatter);
}

PropertyComboBox::PropertyComboBox(QComboBox* comboBox, const std::string& localizationDomain,
                                   UIValueFormatter* formatter)
    : m_comboBox(comboBox)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
    , m_formatter(formatter)
{
    m_comboBox->setFocusPolicy(Qt::NoFocus);
}

void PropertyComboBox::Reset()
{
    // Positions kept from the old list would make ValueAt() deserialize plain texts of the new
    // one.
    m_serializedItems.clear();
    m_comboBox->clear();
}

void PropertyComboBox::AddValue(const std::string& name, const Property& value)
{
    const QVariant data = ToItemData(value);
    if (!data.isValid())
        return;

    const QString label = QString::fromStdString(LabelOf(name, value));
    // Recorded first, because the first item becomes current, and is read, while it is being added.
    if (value.GetType() == PropertyTypes::Array)
        m_serializedItems.push_back(m_comboBox->count());
    m_comboBox->addItem(label, data);
}

void PropertyComboBox::Commit()
{
    // Undoes the selection that adding the first item made. Until an item is picked, GetValue()
    // then returns an empty property, and SetValue() can tell that there is no choice to keep.
    m_comboBox->setCurrentIndex(-1);
}

Property PropertyComboBox::GetValue() const
{
    return ValueAt(m_comboBox->currentIndex());
}

void PropertyComboBox::SetValue(const Property& value)
{
    const QVariant data = ToItemData(value);
    if (!data.isValid())
        return;

    // A value of another kind selects only the item that holds the same value in the item's own kind.
    const auto select = [this](const auto& holdsValue) {
        for (int i = 0; i < m_comboBox->count(); ++i) {
            if (holdsValue(i)) {
                m_comboBox->setCurrentIndex(i);
                return true;
            }
        }
        return false;
    };
    // A number of the other numeric kind comes before a text that reads as the number.
    const auto holdsTheValue = [&](int i) {
        const QVariant item = m_comboBox->itemData(i);
        // IsSameData() refuses data of different types, so an integer and a double are compared by
        // value here. With the items "3" and 3.0, the integer 3 selects 3.0 in this first pass,
        // although "3" stands before it.
        if (IsNumber(item) && IsNumber(data) && item.type() != data.type())
            return HoldsSameValue(ValueAt(i), value);
        return IsSameData(item, data);
    };
    const auto holdsTheSameValue = [&](int i) { return HoldsSameValue(ValueAt(i), value); };
    // The second pass runs only when the first finds nothing: the text "44100" selects an item
    // with that very text if there is one, even behind the integer 44100, and the integer
    // otherwise.
    const bool found = select(holdsTheValue) || select(holdsTheSameValue);
    // A value that is merely missing from the list passes silently, such as 96000 among other
    // integers. Only a kind that no item has is logged, and an empty list logs nothing.
    if (!found && m_comboBox->count() > 0 && !HoldsKind(value.GetType()))
        LogValueOfAnotherKind("QComboBox", value);
    // After Commit() no item is current, so a value without a match ends on the first item instead
    // of leaving the box blank.
    if (m_comboBox->currentIndex() < 0 && m_comboBox->count() > 0)
        m_comboBox->setCurrentIndex(0);
}

Property PropertyComboBox::ValueAt(int index) const
{
    const QVariant data = m_comboBox->itemData(index);
    switch (data.type()) {
    case QVariant::Bool:
        return {"", data.toBool()};
    case QVariant::LongLong:
        return {"", data.toLongLong()};
    case QVariant::Double:
        return {"", data.toDouble()};
    case QVariant::String:
        break;
    default:
        return Property("");
    }

    const QString text = data.toString();
    // Arrays, ratios and strings all arrive here as text, so the recorded position has to be
    // checked before the text itself is interpreted.
    if (std::count(m_serializedItems.begin(), m_serializedItems.end(), index) != 0)
        return Deserialized(text.toStdString());
    if (const auto ratio = ToRatio(text))
        return {"", *ratio};
    return {"", text.toStdString()};
}

// Goes by the kind an item reads back as, so a string added as "16/9" counts as a ratio.
bool PropertyComboBox::HoldsKind(PropertyTypes kind) const
{
    for (int i = 0; i < m_comboBox->count(); ++i) {
        if (ValueAt(i).GetType() == kind)
            return true;
    }
    return false;
}

// The names of bools and doubles are shown untranslated. With a formatter an integer's name is not
// used at all; without one it is translated like the rest.
std::string PropertyComboBox::LabelOf(const std::string& name, const Property& value) const
{
    if (value.GetType() == PropertyTypes::Bool || value.GetType() == PropertyTypes::Double)
        return name;
    if (value.GetType() == PropertyTypes::Int64 && m_formatter)
        return m_formatter->FormatValue(value);
    return m_localization.Translate(name);
}

} // namespace Zelnor::Gui

#include "PropertyEditBox.h"

#include "Logging.h"
#include "PropertyUtils.h"

#include <Gui/UIValueFormatter.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <cmath>
#include <limits>

namespace Zelnor::Gui {

using Core::Property;

namespace {

/// QDoubleValidator's default, which is as good as no limit.
constexpr int ANY_DECIMALS = 1000;

bool IsNumber(std::optional<PropertyTypes> type)
{
    return type == PropertyTypes::Double || type == PropertyTypes::Int64;
}

long long SaturateToInt64(double value)
{
    using Limits = std::numeric_limits<long long>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<long long>(std::max(value, static_cast<double>(Limits::min())));
}

/// The bound that \a value has to take, if any. A value on a bound stays even where the bottom lies
/// above the top, so that a second check never moves it again.
template <class Number>
std::optional<Property> ViolatedBound(Number value, Number bottom, Number top)
{
    if (value < bottom && value != top)
        return Property("", bottom);
    if (value > top && value != bottom)
        return Property("", top);
    return std::nullopt;
}

std::optional<Property> ViolatedBound(const Property& value, const QDoubleValidator& range)
{
    if (value.GetType() == PropertyTypes::Double)
        return ViolatedBound(value.GetDouble(), range.bottom(), range.top());
    // A NaN bound is none, as no double compares with it; as an integer it would read as 0.
    using Limits = std::numeric_limits<long long>;
    const long long bottom = std::isnan(range.bottom()) ? Limits::min() : SaturateToInt64(std::ceil(range.bottom()));
    const long long top = std::isnan(range.top()) ? Limits::max() : SaturateToInt64(std::floor(range.top()));
    return ViolatedBound(value.GetInt64(), bottom, top);
}

bool EndsEditing(const QEvent& event)
{
    if (event.type() == QEvent::FocusOut)
        return static_cast<const QFocusEvent&>(event).reason() != Qt::PopupFocusReason;
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

Conf::ConsumerPtr PropertyEditBox::Create(QLineEdit* lineEdit, UIValueFormatter* formatter)
{
    return new PropertyEditBox(lineEdit, formatter);
}

PropertyEditBox::PropertyEditBox(QLineEdit* lineEdit, UIValueFormatter* formatter)
    : m_lineEdit(lineEdit)
    , m_formatter(formatter)
{
    connect(m_lineEdit, &QLineEdit::editingFinished, this, &PropertyEditBox::onTextEditFinished);
    connect(this, &PropertyEditBox::ValueFixed, m_lineEdit, &QLineEdit::textEdited);
    // A plain QLineEdit stays silent about the end of editing just when its number is out of range.
    m_lineEdit->installEventFilter(this);
}

void PropertyEditBox::SetMaxValue(double value)
{
    SetBound(Bound::Top, value, PropertyTypes::Double);
}

void PropertyEditBox::SetMaxValue(long long value)
{
    SetBound(Bound::Top, static_cast<double>(value), PropertyTypes::Int64);
}

void PropertyEditBox::SetMinValue(double value)
{
    SetBound(Bound::Bottom, value, PropertyTypes::Double);
}

void PropertyEditBox::SetMinValue(long long value)
{
    SetBound(Bound::Bottom, static_cast<double>(value), PropertyTypes::Int64);
}

void PropertyEditBox::SetBound(Bound bound, double value, PropertyTypes kind)
{
    m_boundType = kind;
    QDoubleValidator* validator = CreateQDoubleValidator(m_lineEdit->validator(), this);
    if (bound == Bound::Top)
        validator->setTop(value);
    else
        validator->setBottom(value);
    InstallValidator(validator);
}

void PropertyEditBox::InstallValidator(QDoubleValidator* validator)
{
    // Nothing may be typed that Parse() would not read.
    if (Kind() == PropertyTypes::Int64 && !m_formatter)
        validator->setDecimals(0);
    m_lineEdit->setValidator(validator);
}

std::optional<PropertyTypes> PropertyEditBox::Kind() const
{
    if (m_type)
        return m_type;
    // The formatter shows and reads integers alone.
    return m_formatter ? std::optional(PropertyTypes::Int64) : m_boundType;
}

Property PropertyEditBox::GetValue() const
{
    const QString text = m_lineEdit->text();
    if (!m_type && text.isEmpty())
        return Property("");

    if (text != m_shownText || m_lineEdit->isModified() || m_value.GetType() != Kind()) {
        m_value = Parse(text);
        m_shownText.reset();
    }
    return m_value;
}

void PropertyEditBox::SetValue(const Property& given)
{
    // The formatter shows integers in its own unit, so that "4000000" would read as a thousand times more.
    const std::optional<Property> value = m_formatter ? SameValueAs(PropertyTypes::Int64, given) : given;
    // The edit keeps what it shows, and so GetValue() never gives back a value that nobody can see.
    if (!value || (!IsNumber(value->GetType()) && value->GetType() != PropertyTypes::String)) {
        LOG(INFO) << "Call with unsupported type.";
        return;
    }
    const std::optional<PropertyTypes> previousType = Kind();
    m_type = value->GetType();

    if (m_type == PropertyTypes::String) {
        m_lineEdit->setValidator(nullptr);
    } else if (m_type != previousType && qobject_cast<const QDoubleValidator*>(m_lineEdit->validator())) {
        QDoubleValidator* validator = CreateQDoubleValidator(m_lineEdit->validator(), this);
        if (previousType == PropertyTypes::Int64)
            validator->setDecimals(ANY_DECIMALS);
        InstallValidator(validator);
    }

    const Conf::ConsumerPtr keepAlive(this);
    Show(*value);
    onTextEditFinished();
}

bool PropertyEditBox::eventFilter(QObject* watched, QEvent* event)
{
    // The cast fails for an edit that loses the focus because it is being destroyed.
    if (EndsEditing(*event) && qobject_cast<QLineEdit*>(watched))
        onTextEditFinished();
    return false;
}

void PropertyEditBox::onTextEditFinished()
{
    const auto* range = qobject_cast<const QDoubleValidator*>(m_lineEdit->validator());
    if (!IsNumber(Kind()) || !range)
        return;
    // Nothing typed yet is no value to bring into the range.
    if (!m_type && m_lineEdit->text().isEmpty())
        return;

    if (const std::optional<Property> bound = ViolatedBound(GetValue(), *range)) {
        const Conf::ConsumerPtr keepAlive(this);
        Show(*bound);
        emit ValueFixed(m_lineEdit->text());
    }
}

void PropertyEditBox::Show(const Property& value)
{
    // Whoever listens to the edit reads the value from inside setText().
    const QString text = TextOf(value);
    m_value.CopyDataFrom(value);
    m_shownText = text;
    m_lineEdit->setText(text);
}

QString PropertyEditBox::TextOf(const Property& value) const
{
    if (value.GetType() == PropertyTypes::Double)
        return QString::number(value.GetDouble(), 'g', 6);
    if (value.GetType() == PropertyTypes::String)
        return QString::fromStdString(value.GetString());
    return m_formatter ? QString::fromStdString(m_formatter->FormatValue(value)) : QString::number(value.GetInt64());
}

Property PropertyEditBox::Parse(const QString& text) const
{
    Property value("");
    // SetValue() takes no other kinds.
    const PropertyTypes type = Kind().value_or(PropertyTypes::String);
    if (type == PropertyTypes::String)
        return value = text.toStdString();
    if (type == PropertyTypes::Double)
        return value = text.toDouble();

    if (m_formatter) {
        value.CopyDataFrom(m_formatter->Parse(text.toStdString(), PropertyTypes::Int64));
        return value;
    }
    // The validator also lets "12." through, and more digits than 64 bits hold.
    bool isInteger = false;
    const long long integer = text.toLongLong(&isInteger);
    return {"", isInteger ? integer : SaturateToInt64(text.toDouble())};
}

QDoubleValidator* CreateQDoubleValidator(const QValidator* previous, QObject* parent)
{
    auto* validator = new QDoubleValidator(parent);
    if (const auto* range = qobject_cast<const QDoubleValidator*>(previous))
        validator->setRange(range->bottom(), range->top(), range->decimals());
    validator->setNotation(QDoubleValidator::StandardNotation);

    QLocale syntax = QLocale::c();
    syntax.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(syntax);
    return validator;
}

QIntValidator* CreateQIntValidator(const QValidator* previous)
{
    const auto* range = qobject_cast<const QIntValidator*>(previous);
    return range ? new QIntValidator(range->bottom(), range->top()) : new QIntValidator;
}

} // namespace Zelnor::Gui

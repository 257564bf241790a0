#pragma once

#include <Gui/Tevrin/PropertyControl.h>

#include <QObject>
#include <QString>

#include <optional>

class QDoubleValidator;
class QIntValidator;
class QLineEdit;
class QValidator;

namespace Zelnor::Gui {

class UIValueFormatter;

/// Binds a line edit to a double, an integer or a string; the last SetValue() decides which. Before the first,
/// a formatter's integers or the kind of the range's bounds decide it, so that what is typed for a setting that
/// the tree lacks is read as a number of its range; without either it is a string.
///
/// A constraint's range becomes the edit's validator, and a number outside it is clamped when it is set
/// and when editing ends. What the display rounds never changes the value: until the text is edited,
/// GetValue() returns exactly what was set.
class TEVRIN_EXPORT PropertyEditBox final : public QObject, public PropertyControl
{
    Q_OBJECT

public:
    /// \a formatter shows and reads integers. It may be null, and is not owned.
    static Conf::ConsumerPtr Create(QLineEdit* lineEdit, UIValueFormatter* formatter = nullptr);

    void SetMaxValue(double value) override;
    void SetMaxValue(long long value) override;
    void SetMinValue(double value) override;
    void SetMinValue(long long value) override;
    /// An empty property while the edit is empty and was never given a value.
    Core::Property GetValue() const override;
    /// Shows a double, an integer or a string, or with a formatter an integer, also one of another kind
    /// (3.0 as 3); a value of any other kind leaves the edit as it is.
    void SetValue(const Core::Property& value) override;

signals:
    /// A value was clamped. The line edit relays this as its textEdited().
    void ValueFixed(QString text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onTextEditFinished();

private:
    PropertyEditBox(QLineEdit* lineEdit, UIValueFormatter* formatter);

    void Show(const Core::Property& value);
    QString TextOf(const Core::Property& value) const;
    Core::Property Parse(const QString& text) const;
    enum class Bound { Bottom, Top };
    /// Sets one bound of the range, given as a number of \a kind.
    void SetBound(Bound bound, double value, PropertyTypes kind);
    void InstallValidator(QDoubleValidator* validator);
    /// The kind in which the text is read.
    std::optional<PropertyTypes> Kind() const;

    QLineEdit* m_lineEdit;
    UIValueFormatter* m_formatter;
    /// The kind of the last value shown; nothing before the first.
    std::optional<PropertyTypes> m_type;
    /// The kind of the last bound of the range, an integer or a double; nothing before the first.
    std::optional<PropertyTypes> m_boundType;
    /// The value last shown or read.
    mutable Core::Property m_value{"", ""};
    /// The text that stands for m_value, until that text is edited.
    mutable std::optional<QString> m_shownText;
};

/// A validator of plain decimal numbers, written as in the C locale whatever the user's is.
/// It takes over the range and the decimals of \a previous when that is a QDoubleValidator.
TEVRIN_EXPORT QDoubleValidator* CreateQDoubleValidator(const QValidator* previous, QObject* parent);

/// A validator without a parent that takes over the range of \a previous when that is a QIntValidator.
TEVRIN_EXPORT QIntValidator* CreateQIntValidator(const QValidator* previous);

} // namespace Zelnor::Gui

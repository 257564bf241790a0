#pragma once

#include <Gui/Tevrin/PropertyControl.h>

#include <QObject>

class QPlainTextEdit;

namespace Zelnor::Gui {

class UIValueFormatter;

/// Binds a plain-text edit to a string. After a value of another kind it holds no value.
class TEVRIN_EXPORT PropertyTextEdit final : public QObject, public PropertyControl
{
    Q_OBJECT

public:
    /// A text is shown as it is, so \a formatter is not consulted.
    static Conf::ConsumerPtr Create(QPlainTextEdit* textEdit, UIValueFormatter* formatter = nullptr);

    void Reset() override;
    Core::Property GetValue() const override;
    void SetValue(const Core::Property& value) override;

private:
    explicit PropertyTextEdit(QPlainTextEdit* textEdit);

    bool CheckType() const;

    QPlainTextEdit* m_textEdit;
    PropertyTypes m_type = PropertyTypes::String;
    /// The edit's document turns no-break spaces and every kind of line end into plain ones. While its
    /// text is m_shownText, the value is the one that was set.
    std::string m_value;
    QString m_shownText;
};

} // namespace Zelnor::Gui

#pragma once

#include <Gui/Tevrin/PropertyControl.h>

#include <QObject>

class QPlainTextEdit;

namespace Zelnor::Gui {

class UIValueFormatter;

/// Binds a plain-text edit to a string. A number is shown as its text; a value of any other kind leaves
/// the text as it is.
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

    QPlainTextEdit* m_textEdit;
    /// The edit's document turns no-break spaces and every kind of line end into plain ones. While its
    /// text is m_shownText, the value is the one that was set.
    std::string m_value;
    QString m_shownText;
};

} // namespace Zelnor::Gui

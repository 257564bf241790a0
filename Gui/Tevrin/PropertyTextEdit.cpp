/*
 * Shows a string in a plain-text edit and hands it back unaltered until the text is edited.
 * SetValue() keeps the string beside the text the edit made of it, and GetValue() compares against
 * that text.
 */
#include "PropertyTextEdit.h"

#include "Logging.h"
#include "PropertyUtils.h"

#include <QPlainTextEdit>

namespace Zelnor::Gui {

Conf::ConsumerPtr PropertyTextEdit::Create(QPlainTextEdit* textEdit, UIValueFormatter* /*formatter*/)
{
    return new PropertyTextEdit(textEdit);
}

PropertyTextEdit::PropertyTextEdit(QPlainTextEdit* textEdit)
    : m_textEdit(textEdit)
{}

void PropertyTextEdit::Reset()
{
    m_textEdit->clear();
}

Core::Property PropertyTextEdit::GetValue() const
{
    const QString text = m_textEdit->toPlainText();
    // After "a\r\nb" is set the edit reads "a\nb"; that still equals m_shownText, so "a\r\nb" is
    // returned.
    return {"", text == m_shownText ? m_value : text.toStdString()};
}

void PropertyTextEdit::SetValue(const Core::Property& value)
{
    const std::optional<Core::Property> text = SameValueAs(PropertyTypes::String, value);
    if (!text) {
        LOG(INFO) << "PropertyTextEdit: Call with unsupported type.";
        return;
    }
    m_textEdit->setPlainText(QString::fromStdString(text->GetString()));
    m_value = text->GetString();
    // Read back from the edit, because the string that was set may differ from what the edit
    // returns and would then never compare equal.
    m_shownText = m_textEdit->toPlainText();
}

} // namespace Zelnor::Gui

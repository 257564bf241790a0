#include "PropertyTextEdit.h"

#include "Logging.h"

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
    if (!CheckType())
        return Core::Property("");
    const QString text = m_textEdit->toPlainText();
    return {"", text == m_shownText ? m_value : text.toStdString()};
}

void PropertyTextEdit::SetValue(const Core::Property& value)
{
    m_type = value.GetType();
    if (!CheckType())
        return;
    m_textEdit->setPlainText(QString::fromStdString(value.GetString()));
    m_value = value.GetString();
    m_shownText = m_textEdit->toPlainText();
}

bool PropertyTextEdit::CheckType() const
{
    LOG_IF(INFO, m_type != PropertyTypes::String) << "PropertyTextEdit: Call with unsupported type.";
    return m_type == PropertyTypes::String;
}

} // namespace Zelnor::Gui

/*
 * Emits editingFinished() before passing the event to QLineEdit, whose own handling may emit it
 * again, so connected slots must bear repeated calls.
 */
#include "NumericLineEdit.h"

#include <QKeyEvent>

namespace Zelnor::Gui {

NumericLineEdit::NumericLineEdit(QWidget* parent)
    : QLineEdit(parent)
{}

void NumericLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit editingFinished();
    if (event->key() != Qt::Key_Period && event->key() != Qt::Key_Comma)
        QLineEdit::keyPressEvent(event);
}

void NumericLineEdit::focusOutEvent(QFocusEvent* event)
{
    emit editingFinished();
    QLineEdit::focusOutEvent(event);
}

} // namespace Zelnor::Gui

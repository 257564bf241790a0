/*
 * Supplies a message box, a button that holds a colour, and a helper that turns off the macOS
 * focus frame. The static Exec builds a box, runs it modally and returns its result. The button's
 * colour passes through SetColor, both at construction and after a choice in the dialog, which
 * keeps the stored value and the icon in step.
 */
#include <App/AlertBox.h>
#include <Gui/RColorPicker.h>
#include <Util/RemoveMacFocusBorder.h>

#include <QColorDialog>

namespace Zelnor {

namespace App {

namespace {

QMessageBox::Icon IconOf(AlertBox::Level level)
{
    switch (level) {
    case AlertBox::Level::Information:
        return QMessageBox::Information;
    case AlertBox::Level::Question:
        return QMessageBox::Question;
    case AlertBox::Level::Warning:
        break;
    }
    return QMessageBox::Warning;
}

} // namespace

AlertBox::AlertBox(Level level, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent,
                   Qt::WindowFlags flags)
    : QMessageBox(IconOf(level), title, QString(), buttons == NoButton ? Ok : buttons, parent, flags)
{
    // The format is set before the text, so tags in the text are shown literally and not read as
    // rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
}

int AlertBox::Exec()
{
    return exec();
}

int AlertBox::Exec(Level level, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent,
                   Qt::WindowFlags flags)
{
    return AlertBox(level, title, text, buttons, parent, flags).Exec();
}

} // namespace App

namespace Gui {

RColorPicker::RColorPicker(QWidget* parent)
    : QPushButton(parent)
{
    SetColor(Qt::black);
    connect(this, &QPushButton::clicked, this, &RColorPicker::OpenColorDialog);
}

void RColorPicker::SetColor(const QColor& color)
{
    m_color = color;
    QPixmap swatch(iconSize());
    swatch.fill(color);
    setIcon(swatch);
}

void RColorPicker::OpenColorDialog()
{
    auto* dialog = new QColorDialog(m_color, this);
    // The open call below returns at once, so the dialog has to outlive this method and deletes
    // itself when closed. Cancelling emits no colorSelected and leaves the colour as it was.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this, &RColorPicker::SetColor);
    dialog->open();
}

} // namespace Gui

void Util::RemoveMacFocusBorder(QWidget* widget)
{
    widget->setAttribute(Qt::WA_MacShowFocusRect, false);
}

} // namespace Zelnor

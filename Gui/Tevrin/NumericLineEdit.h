#pragma once

#include <Gui/Tevrin/TevrinExport.h>

#include <QLineEdit>

namespace Zelnor::Gui {

/// A line edit that refuses the decimal-separator keys, and emits editingFinished() on Return, Enter and
/// loss of focus whatever its validator says. To style sheets it is a plain QLineEdit.
class TEVRIN_EXPORT NumericLineEdit : public QLineEdit
{
public:
    explicit NumericLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace Zelnor::Gui

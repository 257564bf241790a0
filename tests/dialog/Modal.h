#pragma once

#include <support/Support.h>

#include <Gui/Tevrin/PresetNameDialog.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <deque>

namespace Zelnor::Test {

/// Answers the modal windows that open while it lives, from inside their own event loops, as a user would.
class ModalAnswers : public ModalResponder
{
public:
    ModalAnswers()
        : ModalResponder(5)
    {}

    /// Typed into the name dialogs that open, in turn; a name dialog beyond them is cancelled.
    std::deque<QString> names;
    /// The names that the name dialogs offered when they opened.
    QStringList offeredNames;
    /// Given to each message box.
    QMessageBox::StandardButton button = QMessageBox::Ok;
    /// The texts of the message boxes seen.
    QStringList alerts;

private:
    void Answer(QWidget* modal) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            alerts << box->text();
            if (QAbstractButton* answer = box->button(button))
                answer->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<PresetNameDialog*>(modal)) {
            offeredNames << dialog->findChild<QLineEdit*>("presetNameEdit")->text();
            if (names.empty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>("presetNameEdit")->setText(names.front());
            names.pop_front();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        }
    }
};

} // namespace Zelnor::Test

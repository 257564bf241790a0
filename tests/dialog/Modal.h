#pragma once

#include <Gui/Tevrin/PresetNameDialog.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>

namespace Zelnor::Test {

/// Answers the modal windows that open while it lives, from inside their own event loops, as a user would.
class ModalAnswers
{
public:
    ModalAnswers()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || m_answering)
                return;
            // An answer may open another modal window, whose loop must still see this timer.
            m_answering = true;
            QMetaObject::invokeMethod(
                &m_timer,
                [this, modal = QPointer<QWidget>(modal)] {
                    m_answering = false;
                    if (modal)
                        Answer(modal);
                },
                Qt::QueuedConnection);
        });
        m_timer.start(5);
    }

    /// Typed into the name dialogs that open, in turn; a name dialog beyond them is cancelled.
    std::deque<QString> names;
    /// The names that the name dialogs offered when they opened.
    QStringList offeredNames;
    /// Given to each message box.
    QMessageBox::StandardButton button = QMessageBox::Ok;
    /// The texts of the message boxes seen.
    QStringList alerts;

private:
    void Answer(QWidget* modal)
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

    QTimer m_timer;
    bool m_answering = false;
};

} // namespace Zelnor::Test

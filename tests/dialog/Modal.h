#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace Zelnor::Test {

/// Acts on the next modal window of class T, from inside its own event loop, once it is open. A window
/// that does not come within a few seconds is not waited for.
template <class T>
void OnNextModal(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!modal && ++*tries < 1000)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            act(modal);
    });
    timer->start(5);
}

/// Answers the next message box with \a button, and keeps its text in \a text when given.
inline void AnswerNextAlert(QMessageBox::StandardButton button, QString* text = nullptr)
{
    OnNextModal<QMessageBox>([button, text](QMessageBox* box) {
        if (text)
            *text = box->text();
        box->done(button);
    });
}

} // namespace Zelnor::Test

#pragma once

#include <Core/RefCounted.h>

#include <QEvent>
#include <QScopeGuard>
#include <QWidget>

namespace Zelnor::Gui {

/// A widget that is deleted by its last reference rather than by its Qt parent.
///
/// While references remain it leaves a dying parent and lives on, hidden. A widget that nobody ever
/// counted is an ordinary child and goes with its parent.
template <class QtBase, class Interface>
class CountedWidget : public QtBase, public RefCounted<Interface>
{
protected:
    template <class... Args>
    explicit CountedWidget(Args&&... args)
        : QtBase(std::forward<Args>(args)...)
    {
        WatchParent();
    }

    ~CountedWidget() override { QObject::disconnect(m_parentWatch); }

    /// Calls out to code that may release this widget.
    ///
    /// The slot that calls out and the signal of the control behind it are still running when that code
    /// returns, so a widget that has lost its last reference is deleted from the event loop.
    template <class Function>
    void CallOut(Function&& function)
    {
        const bool counted = this->GetRefCount() > 0;
        this->AddRef();
        const auto release = qScopeGuard([this, counted] {
            if (this->ReleaseWithoutDeleting() == 0 && counted) {
                ForgetSinks();
                this->setParent(nullptr);
                this->deleteLater();
            }
        });
        function();
    }

    /// The widget is about to be deleted: its observers may be gone already and must hear nothing more.
    virtual void ForgetSinks() = 0;

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ParentChange)
            WatchParent();
        return QtBase::event(event);
    }

private:
    void WatchParent()
    {
        QObject::disconnect(m_parentWatch);
        if (!this->parent())
            return;
        // A widget announces its destruction before it deletes its children.
        m_parentWatch = QObject::connect(this->parent(), &QObject::destroyed, this, [this] {
            if (this->GetRefCount() > 0)
                this->setParent(nullptr);
        });
    }

    QMetaObject::Connection m_parentWatch;
};

} // namespace Zelnor::Gui

#include "PresetTreeEventFilters.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

namespace Zelnor::Gui {

PresetTreeLeaveEventFilter::PresetTreeLeaveEventFilter(QObject* parent)
    : QObject(parent)
{}

bool PresetTreeLeaveEventFilter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::Leave)
        return false;
    emit mouseLeaved();
    return true;
}

PresetTreeKeySelectEventFilter::PresetTreeKeySelectEventFilter(QObject* parent)
    : QObject(parent)
{}

bool PresetTreeKeySelectEventFilter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
        emit keyUpPressed();
        return true;
    case Qt::Key_Down:
        emit keyDownPressed();
        return true;
    case Qt::Key_Left:
        emit keyLeftPressed();
        return true;
    case Qt::Key_Right:
        emit keyRightPressed();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit keyEnterPressed();
        return true;
    default:
        return false;
    }
}

TabBarStretchEventFilter::TabBarStretchEventFilter(QTabWidget* tabWidget)
    : QObject(tabWidget)
    , m_tabWidget(tabWidget)
{
    // The enabled tabs share the whole width: a disabled tab that kept a width of its own would make
    // the tabs wider than the widget, the widget would grow, and the next resize would widen them again.
    m_tabWidget->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab:disabled { width: 0px; min-width: 0px; padding: 0px; margin: 0px; "
                       "border: none; }"));
}

bool TabBarStretchEventFilter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::Resize)
        return false;

    // Once the tabs are stretched, their hints follow the width: the least width that the widget
    // keeps is the one that their texts needed before.
    if (!m_minimumWidthSet) {
        m_minimumWidthSet = true;
        m_tabWidget->setMinimumWidth(m_tabWidget->minimumSizeHint().width());
    }

    const QTabBar* tabs = m_tabWidget->tabBar();
    qint64 enabled = 0;
    for (int i = 0; i < tabs->count(); ++i)
        enabled += m_tabWidget->isTabEnabled(i) ? 1 : 0;
    if (enabled == 0)
        return false;

    const qint64 width = m_tabWidget->width();
    const qint64 share = width / enabled;
    m_tabWidget->setStyleSheet(
        QStringLiteral("QTabBar::tab:enabled { width: %1px; } QTabBar::tab:first { width: %2px;}; ")
            .arg(share - 1)
            .arg(share - 2 + (width - share * enabled)));
    return false;
}

} // namespace Zelnor::Gui

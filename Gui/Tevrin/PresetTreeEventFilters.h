#pragma once

#include <QObject>

class QTabWidget;

namespace Zelnor::Gui {

/// Tells when the mouse leaves the watched widget, and keeps the leave from it.
class PresetTreeLeaveEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit PresetTreeLeaveEventFilter(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void mouseLeaved();
};

/// Takes the arrow keys, Return and Enter from the watched widget and tells of each, whatever the
/// modifiers; every other key reaches the widget.
class PresetTreeKeySelectEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit PresetTreeKeySelectEventFilter(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void keyUpPressed();
    void keyDownPressed();
    void keyLeftPressed();
    void keyRightPressed();
    void keyEnterPressed();
};

/// Shares the width of a tab widget among its enabled tabs on every resize, the first tab taking the
/// remainder. Disabled tabs take no width, so the tabs never ask for more than the widget has, and the
/// widget keeps the least width that its tabs needed at the first resize.
class TabBarStretchEventFilter : public QObject
{
    Q_OBJECT

public:
    /// Lives as long as \a tabWidget, its parent.
    explicit TabBarStretchEventFilter(QTabWidget* tabWidget);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget* m_tabWidget;
    bool m_minimumWidthSet = false;
};

} // namespace Zelnor::Gui

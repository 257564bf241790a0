/*
 * Hosts one effect's widget, animates the frame's minimum height and relays button presses to the
 * sinks. Two facts about the effect are kept apart: m_effect holds a reference to it, while the
 * widget's Qt parent tells whether this frame still has it. A press goes through CallOut(), which
 * keeps the frame alive while a sink drops its reference. A non-null m_animation means that an
 * animation is running.
 */
#include "EffectSetupWidget.h"
#include "ui_EffectSetupWidget.h"

#include <QPropertyAnimation>

namespace Zelnor::Gui {

namespace {

constexpr int EXPANDED_HEIGHT = 200;
constexpr int ANIMATION_MSECS = 150;

} // namespace

EffectSetupWidget::EffectSetupWidget(QWidget* parent)
    : CountedWidget(parent)
    , m_ui(std::make_unique<Ui_EffectSetupWidget>())
{
    m_ui->setupUi(this);
    connect(m_ui->pushButton_Reset, SIGNAL(clicked()), this, SLOT(NotifyReset()));
    connect(m_ui->pushButton_Cancel, SIGNAL(clicked()), this, SLOT(NotifyCancel()));
    connect(m_ui->pushButton_Apply, SIGNAL(clicked()), this, SLOT(NotifyApply()));
}

EffectSetupWidget::~EffectSetupWidget()
{
    m_animation.reset();
    // The effect's widget lives on for the effect's other holders, instead of going with the frame's children.
    TakeOutEffectWidget();
    m_effect.reset();
}

void EffectSetupWidget::RegisterSink(IEffectPanelSink* sink)
{
    m_sinks.Add(sink);
}

void EffectSetupWidget::UnregisterSink(IEffectPanelSink* sink)
{
    m_sinks.Remove(sink);
}

void EffectSetupWidget::SetEffectWidget(boost::intrusive_ptr<IEffectGui> effect)
{
    // Setting the present effect again works too: its widget is taken out here and put back below.
    TakeOutEffectWidget();
    if (effect) {
        QWidget* widget = effect->GetWidgetPtr();
        widget->setParent(this);
        // setParent() hides the widget that it moves, so it must be shown again.
        widget->show();
        m_ui->effectWidgetLayout->addWidget(widget);
    }
    // The former effect is released with the parameter, once m_effect already holds the new one.
    m_effect.swap(effect);
}

boost::intrusive_ptr<IEffectGui> EffectSetupWidget::EffectWidget() const
{
    return m_effect;
}

void EffectSetupWidget::TakeOutEffectWidget()
{
    if (!m_effect)
        return;
    // Another frame may have taken the widget since: it is that frame's now.
    QWidget* widget = m_effect->GetWidgetPtr();
    if (widget->parentWidget() != this)
        return;
    m_ui->effectWidgetLayout->removeWidget(widget);
    widget->hide();
    widget->setParent(nullptr);
}

void EffectSetupWidget::show()
{
    animation(true);
    QWidget::show();
}

void EffectSetupWidget::hide()
{
    animation(false);
    QWidget::hide();
}

// The state flips when the animation starts, not when it ends: from collapsed, show() sets
// m_expanded and runs 0 to 200; the next call that finds no animation running clears it and runs
// 200 to 0.
void EffectSetupWidget::animation(bool expand)
{
    if (m_animation)
        return;

    m_animation = std::make_unique<QPropertyAnimation>(this, "minimumHeight", this);
    connect(m_animation.get(), &QPropertyAnimation::finished, this, &EffectSetupWidget::animationFinished);
    m_animation->setDuration(ANIMATION_MSECS);
    // Showing an expanded frame collapses it, as hiding it does. Hiding a collapsed one only runs out the time.
    int start = minimumHeight();
    int end = start;
    if (m_expanded) {
        start = EXPANDED_HEIGHT;
        end = 0;
        m_expanded = false;
    } else if (expand) {
        start = 0;
        end = EXPANDED_HEIGHT;
        m_expanded = true;
    }
    m_animation->setStartValue(start);
    m_animation->setEndValue(end);
    m_animation->start();
}

// Emptying m_animation lets the next show() or hide() animate again.
void EffectSetupWidget::animationFinished()
{
    // The animation is still emitting its signal.
    m_animation.release()->deleteLater();
}

// CallOut() calls this when the last reference went during a call, before it schedules the
// deletion.
void EffectSetupWidget::ForgetSinks()
{
    m_sinks.Clear();
}

void EffectSetupWidget::NotifyReset()
{
    CallOut([this] { m_sinks.Call(&IEffectPanelSink::OnReset); });
}

void EffectSetupWidget::NotifyCancel()
{
    CallOut([this] { m_sinks.Call(&IEffectPanelSink::OnCancel); });
}

void EffectSetupWidget::NotifyApply()
{
    CallOut([this] { m_sinks.Call(&IEffectPanelSink::OnApply); });
}

} // namespace Zelnor::Gui

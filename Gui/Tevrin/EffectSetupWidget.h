#pragma once

#include <Gui/IEffectPanel.h>
#include <Gui/Tevrin/CountedWidget.h>
#include <Gui/Tevrin/SinkSet.h>
#include <Gui/Tevrin/TevrinExport.h>

#include <memory>

class QPropertyAnimation;
class Ui_EffectSetupWidget;

namespace Zelnor::Gui {

/// A frame around the settings widget of one effect, above the buttons Reset, Cancel and Apply, whose presses
/// it passes on to its sinks.
///
/// show() and hide() expand or collapse the frame, animating its minimum height between 0 and 200 pixels in
/// 150 ms; a call while an animation runs changes nothing. show() on an expanded frame collapses it.
///
/// Held by references, it outlives its Qt parent until the last one goes; a sink may release it.
class TEVRIN_EXPORT EffectSetupWidget : public CountedWidget<QWidget, IEffectPanel>
{
    Q_OBJECT

public:
    explicit EffectSetupWidget(QWidget* parent = nullptr);
    ~EffectSetupWidget() override;

    /// Sinks are not owned: each must be unregistered before it goes.
    void RegisterSink(IEffectPanelSink* sink) override;
    void UnregisterSink(IEffectPanelSink* sink) override;
    /// Puts the widget of \a effect into the frame, in place of the one before; an empty one only removes that.
    void SetEffectWidget(boost::intrusive_ptr<IEffectGui> effect) override;
    boost::intrusive_ptr<IEffectGui> EffectWidget() const override;

public slots:
    void show() override;
    /// Hides the frame at once, and collapses it if it is expanded.
    void hide() override;

private slots:
    void animation(bool expand);
    void animationFinished();
    void NotifyReset();
    void NotifyCancel();
    void NotifyApply();

private:
    void ForgetSinks() override;
    void TakeOutEffectWidget();

    std::unique_ptr<Ui_EffectSetupWidget> m_ui;
    SinkSet<IEffectPanelSink> m_sinks;
    boost::intrusive_ptr<IEffectGui> m_effect;
    bool m_expanded = false;
    std::unique_ptr<QPropertyAnimation> m_animation;
};

} // namespace Zelnor::Gui

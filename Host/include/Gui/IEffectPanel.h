/*
 * Connects a frame around an effect's settings widget with a sink that hears of reset, apply and
 * cancel.
 */
#pragma once

#include <Gui/IEffectGui.h>

namespace Zelnor::Gui {

class ZELNOR_HOST_EXPORT IEffectPanelSink
{
public:
    virtual ~IEffectPanelSink() = default;

    virtual void OnReset() = 0;
    virtual void OnApply() = 0;
    virtual void OnCancel() = 0;
};

/// A frame around the settings widget of one effect.
class ZELNOR_HOST_EXPORT IEffectPanel : public virtual IRefCountable
{
public:
    // IEffectPanelSink has no reference count, so registering a sink through this plain pointer
    // takes no share in its lifetime.
    virtual void RegisterSink(IEffectPanelSink* sink) = 0;
    virtual void UnregisterSink(IEffectPanelSink* sink) = 0;
    virtual void SetEffectWidget(boost::intrusive_ptr<IEffectGui> effect) = 0;
    virtual boost::intrusive_ptr<IEffectGui> EffectWidget() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

} // namespace Zelnor::Gui

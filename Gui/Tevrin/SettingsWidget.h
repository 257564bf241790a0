#pragma once

#include <Gui/Tevrin/ControlAlignmentImpl.h>
#include <Gui/Tevrin/CountedWidget.h>
#include <Gui/Tevrin/SettingsWidgetImpl.h>

namespace Zelnor::Gui {

/// The base of every settings widget: it joins a Qt widget class, a settings interface and the two
/// mix-ins that implement that interface.
///
/// A concrete widget builds its form, binds each control to a tag with RegisterControl(), and calls
/// Notify() from the controls' change signals.
template <class QtBase = QWidget, class Interface = ISettingsWidget>
class SettingsWidget : public CountedWidget<QtBase, Interface>, public SettingsWidgetImpl, public ControlAlignmentImpl
{
public:
    void AddNotificationSink(ISettingsWidgetNotificationSink* sink) override
    {
        SettingsWidgetImpl::AddNotificationSink(sink);
    }

    void RemoveNotificationSink(ISettingsWidgetNotificationSink* sink) override
    {
        SettingsWidgetImpl::RemoveNotificationSink(sink);
    }

    void SetConstraints(const Conf::ConstraintMap& constraints) override
    {
        SettingsWidgetImpl::SetConstraints(constraints);
    }

    void SetData(const Core::Property& tree) override { SettingsWidgetImpl::SetData(tree); }
    Core::Property GetData() override { return SettingsWidgetImpl::GetData(); }
    Conf::ConsumerPtr GetControl(const std::string& tag) override { return SettingsWidgetImpl::GetControl(tag); }
    void ResetControls() override { SettingsWidgetImpl::ResetControls(); }
    int GetMaxLabelWidth() override { return ControlAlignmentImpl::GetMaxLabelWidth(); }
    void SetLabelWidth(int width) override { ControlAlignmentImpl::SetLabelWidth(width); }
    QWidget* GetWidgetPtr() override { return this; }

    void Notify(const std::string& tag) final
    {
        this->CallOut([&] { SettingsWidgetImpl::Notify(tag); });
    }

protected:
    /// \a args go to the constructor of the Qt base.
    template <class... Args>
    explicit SettingsWidget(const std::string& rootKey, Args&&... args)
        : CountedWidget<QtBase, Interface>(std::forward<Args>(args)...)
        , SettingsWidgetImpl(rootKey)
    {}

    /// Applies the form's texts again after a change of language.
    virtual void Retranslate() {}

    void changeEvent(QEvent* event) override
    {
        QtBase::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            Retranslate();
    }

    void ForgetSinks() override { RemoveAllNotificationSinks(); }
};

} // namespace Zelnor::Gui

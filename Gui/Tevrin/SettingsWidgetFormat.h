#pragma once

#include <Gui/ISettingsWidgetFormat.h>
#include <Gui/Tevrin/SettingsWidget.h>

namespace Zelnor::Gui {

/// The base of the settings widgets of container formats: a settings widget with one observer of its
/// stream count.
class SettingsWidgetFormat : public SettingsWidget<QWidget, ISettingsWidgetFormat>
{
public:
    /// Replaces an earlier sink.
    void AddFormatNotificationSink(ISettingsWidgetFormatNotificationSink* sink) override { m_formatSink = sink; }
    /// Removes the sink, whichever is named.
    void RemoveFormatNotificationSink(ISettingsWidgetFormatNotificationSink* /*sink*/) override
    {
        m_formatSink = nullptr;
    }

protected:
    using SettingsWidget::SettingsWidget;

    /// Tells the format sink, which may release this widget.
    void NotifyStreamCount(unsigned count)
    {
        if (m_formatSink)
            CallOut([&] { m_formatSink->OnStreamCountChanged(count); });
    }

    void ForgetSinks() override
    {
        SettingsWidget::ForgetSinks();
        m_formatSink = nullptr;
    }

private:
    ISettingsWidgetFormatNotificationSink* m_formatSink = nullptr;
};

} // namespace Zelnor::Gui

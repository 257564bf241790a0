/*
 * Adds a stream count to the settings widget, and a sink interface that carries the new count.
 */
#pragma once

#include <Gui/ISettingsWidget.h>

namespace Zelnor::Gui {

class ZELNOR_HOST_EXPORT ISettingsWidgetFormatNotificationSink
{
public:
    virtual ~ISettingsWidgetFormatNotificationSink() = default;

    virtual void OnStreamCountChanged(unsigned count) = 0;
};

/// The settings widget of a container format.
class ZELNOR_HOST_EXPORT ISettingsWidgetFormat : public virtual ISettingsWidget
{
public:
    virtual unsigned GetStreamCount() = 0;
    // Separate from AddNotificationSink(), whose sinks receive the path of a changed setting and
    // no count.
    virtual void AddFormatNotificationSink(ISettingsWidgetFormatNotificationSink* sink) = 0;
    virtual void RemoveFormatNotificationSink(ISettingsWidgetFormatNotificationSink* sink) = 0;
};

} // namespace Zelnor::Gui

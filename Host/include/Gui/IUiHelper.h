#pragma once

#include <Gui/ISettingsWidgetFormat.h>

namespace Zelnor::Gui {

/// Makes the settings widgets of one filter or codec.
class ZELNOR_HOST_EXPORT IUiHelper : public virtual IRefCountable
{
public:
    virtual unsigned LevelCount() const = 0;
    /// A new widget without a parent, or null when there is nothing to set.
    virtual SettingsWidgetPtr GetSettingsWidget(unsigned level) const = 0;
    virtual Core::Property GetSettingsWidgetDescription(unsigned level) const = 0;
};

/// Makes the settings widgets of one container format.
class ZELNOR_HOST_EXPORT IUiHelperFormat : public virtual IRefCountable
{
public:
    virtual bool HasSettings() const = 0;
    /// A new widget without a parent, or null when there is nothing to set.
    virtual boost::intrusive_ptr<ISettingsWidgetFormat> GetSettingsFormatWidget() const = 0;
};

} // namespace Zelnor::Gui

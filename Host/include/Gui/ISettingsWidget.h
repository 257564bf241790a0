#pragma once

#include <Conf/IPropertyConstraint.h>

class QWidget;

namespace Zelnor::Gui {

class ZELNOR_HOST_EXPORT ISettingsWidgetNotificationSink
{
public:
    virtual ~ISettingsWidgetNotificationSink() = default;

    /// Called for every change of a control, be it the user's or the program's.
    virtual void OnSettingChanged(const std::string& fullPath) = 0;
};

/// Shows a property tree in controls and hands the edited tree back.
///
/// Its owner calls ResetControls(), SetConstraints() and SetData(), in this order, and reads GetData()
/// after a notification.
class ZELNOR_HOST_EXPORT ISettingsWidget : public virtual IRefCountable
{
public:
    /// The dynamic property that is true on a widget with the slot showAdvancedSettings(bool).
    static const char* const HAS_ADVANCED_SETTINGS;

    // The keys and values of a widget description.
    static const std::string KEY_PARAMETER_ID;
    static const std::string KEY_CONTROL_TYPE_ID;
    static const std::string KEY_LABEL_LID;
    static const std::string CONTROL_TYPE_COMBO;
    static const std::string CONTROL_TYPE_EDIT;
    static const std::string CONTROL_TYPE_SLIDER;
    static const std::string CONTROL_TYPE_SPIN;
    static const std::string CONTROL_TYPE_CHECKBOX;
    static const std::string CONTROL_SLIDER_LABEL_RIGHT;

    virtual void AddNotificationSink(ISettingsWidgetNotificationSink* sink) = 0;
    virtual void RemoveNotificationSink(ISettingsWidgetNotificationSink* sink) = 0;
    virtual void SetConstraints(const Conf::ConstraintMap& constraints) = 0;
    virtual void SetData(const Core::Property& data) = 0;
    virtual Core::Property GetData() = 0;
    /// Null when no control is registered under \a key.
    virtual Conf::ConsumerPtr GetControl(const std::string& key) = 0;
    virtual void ResetControls() = 0;
    virtual int GetMaxLabelWidth() = 0;
    virtual void SetLabelWidth(int width) = 0;
    virtual QWidget* GetWidgetPtr() = 0;
};

using SettingsWidgetPtr = boost::intrusive_ptr<ISettingsWidget>;

} // namespace Zelnor::Gui

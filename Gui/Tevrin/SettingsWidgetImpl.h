#pragma once

#include <Gui/ISettingsWidget.h>
#include <Gui/Tevrin/SinkSet.h>
#include <Gui/Tevrin/TevrinExport.h>

namespace Zelnor::Gui {

/// The data half of ISettingsWidget: controls by tag, the tree that they show, and the observers.
///
/// A tag is a path below the root key; the empty tag stands for the root itself. Controls are always
/// visited in the order of their tags. Nodes that no control shows pass from SetData() to GetData()
/// untouched, and so does the node of a control that holds no value.
class TEVRIN_EXPORT SettingsWidgetImpl
{
public:
    explicit SettingsWidgetImpl(const std::string& rootKey);
    virtual ~SettingsWidgetImpl();

    void AddNotificationSink(ISettingsWidgetNotificationSink* sink);
    void RemoveNotificationSink(ISettingsWidgetNotificationSink* sink);
    /// Tells every sink the full path of \a tag. A sink may unsubscribe any sink or release the widget.
    virtual void Notify(const std::string& tag);

    /// Replaces an earlier control of the same tag.
    void RegisterControl(const std::string& tag, Conf::ConsumerPtr control);
    virtual Conf::ConsumerPtr GetControl(const std::string& tag);

    void ResetControls();
    void SetConstraints(const Conf::ConstraintMap& constraints);
    /// A control whose tag is missing from \a data stays as it is, and so does one that refuses its value.
    void SetData(const Core::Property& data);
    /// A tree named by the root key. The path of every control that holds a value is created where it is
    /// missing; a value that stands in the way of that path is replaced, and logged.
    Core::Property GetData();

protected:
    void RemoveAllNotificationSinks();

private:
    void PushValue(const std::string& tag, const Core::Property& source);
    void PullValue(const std::string& tag);
    Core::Property& NodeAt(const std::string& tag);

    std::string m_rootKey;
    SinkSet<ISettingsWidgetNotificationSink> m_sinks;
    Core::Property m_data;
    std::map<std::string, Conf::ConsumerPtr> m_controls;
};

} // namespace Zelnor::Gui

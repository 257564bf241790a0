#include "SettingsWidgetImpl.h"

#include "Logging.h"
#include "PropertyUtils.h"

#include <boost/tokenizer.hpp>

namespace Zelnor::Gui {

using Core::Property;

SettingsWidgetImpl::SettingsWidgetImpl(const std::string& rootKey)
    : m_rootKey(rootKey)
    , m_data(rootKey)
{}

SettingsWidgetImpl::~SettingsWidgetImpl() = default;

void SettingsWidgetImpl::AddNotificationSink(ISettingsWidgetNotificationSink* sink)
{
    m_sinks.Add(sink);
}

void SettingsWidgetImpl::RemoveNotificationSink(ISettingsWidgetNotificationSink* sink)
{
    m_sinks.Remove(sink);
}

void SettingsWidgetImpl::RemoveAllNotificationSinks()
{
    m_sinks.Clear();
}

void SettingsWidgetImpl::Notify(const std::string& tag)
{
    const std::string fullPath = JoinPath(m_rootKey, tag);
    VLOG(VERBOSE_TRACE) << "The setting [" << tag << "] has changed; notifying the subscribers using the full path ["
                        << fullPath << "]...";
    m_sinks.Call(&ISettingsWidgetNotificationSink::OnSettingChanged, fullPath);
}

void SettingsWidgetImpl::RegisterControl(const std::string& tag, Conf::ConsumerPtr control)
{
    m_controls[tag] = std::move(control);
}

Conf::ConsumerPtr SettingsWidgetImpl::GetControl(const std::string& tag)
{
    const auto control = m_controls.find(tag);
    if (control != m_controls.end())
        return control->second;
    VLOG(VERBOSE_WARNING) << "Unknown control tag: " << tag;
    return nullptr;
}

void SettingsWidgetImpl::ResetControls()
{
    for (const auto& [tag, control] : m_controls) {
        if (control)
            control->Reset();
    }
}

void SettingsWidgetImpl::SetConstraints(const Conf::ConstraintMap& constraints)
{
    for (const auto& [tag, constraint] : constraints) {
        if (const Conf::ConsumerPtr control = GetControl(tag))
            Conf::ConstraintPtr(constraint)->Apply(control);
    }
}

void SettingsWidgetImpl::SetData(const Property& data)
{
    VLOG(VERBOSE_TRACE) << "Setting data...";
    VLOG_IF(VERBOSE_WARNING, data.GetName() != m_data.GetName())
        << "Property names aren't the same ('" << m_data.GetName() << "' vs. '" << data.GetName()
        << "'), is this an intent?";

    try {
        m_data.CopyDataFrom(data);
    } catch (const Core::PropertyException& error) {
        VLOG(VERBOSE_EXCEPTION) << boost::diagnostic_information(error);
    }

    // Each control notifies as it takes its value, and a sink that then reads the widget back into the
    // very tree it gave us would replace the values still to come with the controls' old ones.
    const Property source = data.IsEmpty() ? m_data : data;
    for (const auto& entry : m_controls)
        PushValue(entry.first, source);
    VLOG(VERBOSE_TRACE) << "Done setting data.";
}

Property SettingsWidgetImpl::GetData()
{
    for (const auto& entry : m_controls)
        PullValue(entry.first);
    return m_data;
}

void SettingsWidgetImpl::PushValue(const std::string& tag, const Property& source)
{
    const bool isArray = source.GetType() == PropertyTypes::Array;
    const Property* value = nullptr;
    try {
        if (tag.empty() && !isArray)
            value = &source;
        else if (isArray && !source.IsEmpty())
            value = &source.ChildByPath(tag);
    } catch (const Core::ChildNameIsNotFound& error) {
        VLOG(VERBOSE_WARNING) << "No data found for tag '" << tag << "'\n" << boost::diagnostic_information(error);
        return;
    }

    // An array without children stands for no value: earlier readings stored one for a control that held none.
    if (!value || value->IsEmpty() || value->HasSameData(Property(""))) {
        VLOG(VERBOSE_WARNING) << "No data found for tag '" << tag << "'";
        return;
    }
    const Conf::ConsumerPtr control = GetControl(tag);
    if (!control)
        return;
    // One control that cannot take its value keeps none of the others from taking theirs.
    try {
        control->SetValue(*value);
    } catch (const std::exception& error) {
        LOG(WARNING) << "The control of tag '" << tag << "' refuses its value:\n"
                     << boost::diagnostic_information(error);
    }
}

void SettingsWidgetImpl::PullValue(const std::string& tag)
{
    const Conf::ConsumerPtr control = GetControl(tag);
    if (!control)
        return;

    // A control without a value leaves the tree as it is: no node is made for it.
    Property value = control->GetValue();
    if (value.IsEmpty()) {
        VLOG(VERBOSE_WARNING) << "No value in control with tag '" << tag << "'";
        return;
    }
    Property& node = NodeAt(tag);
    LOG_IF(WARNING, node.Count() > 0 && value.GetType() != PropertyTypes::Array)
        << "The settings below '" << tag << "' are replaced by the value of its control.";
    node.CopyDataFrom(std::move(value));
}

Property& SettingsWidgetImpl::NodeAt(const std::string& tag)
{
    try {
        return m_data.ChildByPath(tag);
    } catch (const Core::ChildNameIsNotFound& error) {
        VLOG(VERBOSE_WARNING) << "Key '" << tag << "'' is not found in the hierarchy\n"
                              << boost::diagnostic_information(error);
    }

    // A value that stands where the path needs a node gives way to the control's setting.
    std::string path;
    Property* node = &m_data;
    for (const std::string& key : boost::tokenizer(tag, boost::char_separator<char>(Property::SEPARATOR.c_str()))) {
        if (node->GetType() != PropertyTypes::Array) {
            LOG(WARNING) << "The value '" << Core::PropertyValueToString(*node) << "' at '" << path
                         << "' stands where the setting '" << tag << "' belongs, and is replaced by it.";
            node->SetArrayType();
        }
        if (!node->ChildExists(key))
            node->SetChild(key);
        node = &(*node)[key];
        path = path.empty() ? key : JoinPath(path, key);
    }
    return *node;
}

} // namespace Zelnor::Gui

/*
 * Turns an array of row descriptions into one widget, adding controls in array order.
 */
#include "WidgetGenerator.h"

#include "DynamicSettingsWidget.h"
#include "Logging.h"

namespace Zelnor::Gui {

SettingsWidgetPtr WidgetGenerator::Create(const Core::Property& description, const std::string& localizationDomain)
{
    // A non-array iterates as childless, so unchecked it would yield a widget without rows instead
    // of null.
    if (description.GetType() != PropertyTypes::Array) {
        LOG(ERROR) << "The 'description' parameter must be an array.";
        return nullptr;
    }

    boost::intrusive_ptr<DynamicSettingsWidget> widget = new DynamicSettingsWidget(localizationDomain);
    for (const Core::Property& entry : description)
        widget->AddControl(entry);
    return widget;
}

} // namespace Zelnor::Gui

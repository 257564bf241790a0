#pragma once

#include <Gui/ISettingsWidget.h>
#include <Gui/Tevrin/TevrinExport.h>

namespace Zelnor::Gui {

/// Builds a settings widget from a description instead of a form.
class TEVRIN_EXPORT WidgetGenerator
{
public:
    /// \a description is an array with one entry per row: an array holding ISettingsWidget::KEY_PARAMETER_ID,
    /// KEY_CONTROL_TYPE_ID and optionally KEY_LABEL_LID and CONTROL_SLIDER_LABEL_RIGHT.
    /// Anything but an array gives no widget.
    static SettingsWidgetPtr Create(const Core::Property& description, const std::string& localizationDomain);
};

} // namespace Zelnor::Gui

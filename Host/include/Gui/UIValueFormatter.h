#pragma once

#include <Core/Interfaces/Property.h>

namespace Zelnor::Gui {

/// Turns a stored value into the text that the user sees, and back.
class ZELNOR_HOST_EXPORT UIValueFormatter
{
public:
    virtual ~UIValueFormatter() = default;

    virtual std::string FormatValue(const Core::Property& value) const = 0;
    /// A property of the kind \a type. Text that is no number reads as 0.
    virtual Core::Property Parse(const std::string& text, PropertyTypes type) const = 0;
    /// Shows \a value as the fixed \a text.
    virtual void AddMarkerValue(const Core::Property& value, const std::string& text) = 0;
};

/// Bits per second, shown in kbps without a unit: 4750 is "4.75". The caller owns the result.
ZELNOR_HOST_EXPORT UIValueFormatter* CreateBitrateUIValueFormatter();
/// Hertz, shown in kHz: 44100 is "44.1 kHz". The caller owns the result.
ZELNOR_HOST_EXPORT UIValueFormatter* CreateSampleRateUIValueFormatter();

} // namespace Zelnor::Gui

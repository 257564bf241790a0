/*
 * Writes the warning the adapters share for a value their control cannot show, with arrays
 * serialized and the kind printed as its enum number.
 */
#include "PropertyControl.h"

#include "PropertyUtils.h"

#include <glog/logging.h>

namespace Zelnor::Gui {

void PropertyControl::LogValueOfAnotherKind(const char* control, const Core::Property& value)
{
    const std::string text =
        value.GetType() == PropertyTypes::Array ? Serialized(value) : Core::PropertyValueToString(value);
    LOG(WARNING) << control << ": the value '" << text << "' (kind " << static_cast<int>(value.GetType())
                 << ") is of a kind that the control does not show.";
}

} // namespace Zelnor::Gui

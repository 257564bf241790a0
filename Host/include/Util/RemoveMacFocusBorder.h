/*
 * Declares one function on a widget; QWidget needs only a forward declaration.
 */
#pragma once

#include <ZelnorHostExport.h>

class QWidget;

namespace Zelnor::Util {

ZELNOR_HOST_EXPORT void RemoveMacFocusBorder(QWidget* widget);

} // namespace Zelnor::Util

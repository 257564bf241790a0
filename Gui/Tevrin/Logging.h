#pragma once

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Zelnor::Gui {

// The levels of VLOG.
constexpr int VERBOSE_EXCEPTION = 50;
constexpr int VERBOSE_WARNING = 51;
constexpr int VERBOSE_TRACE = 52;

} // namespace Zelnor::Gui

/*
 * Implements the exception text, taken from the attached description, and the capture of the
 * current call stack.
 */
#include <Core/Interfaces/Exception.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/stacktrace.hpp>

namespace Zelnor {

const char* Exception::what() const noexcept
{
    const std::string* description = boost::get_error_info<TagDescription>(*this);
    // A description's characters belong to the exception, so the pointer must not outlive it.
    return description ? description->c_str() : "The operation failed.";
}

std::string GetCallStack()
{
    return boost::stacktrace::to_string(boost::stacktrace::stacktrace());
}

} // namespace Zelnor

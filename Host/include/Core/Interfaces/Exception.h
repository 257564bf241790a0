#pragma once

#include <ZelnorHostExport.h>

#include <boost/exception/exception.hpp>
#include <boost/exception/info.hpp>
#include <boost/throw_exception.hpp>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace Zelnor {

/// What went wrong, in a sentence that can be shown to the user.
using TagDescription = boost::error_info<struct DescriptionTag, std::string>;
using TagCallStack = boost::error_info<struct CallStackTag, std::string>;

/// The root of everything that the host throws.
class ZELNOR_HOST_EXPORT Exception : public virtual std::exception, public virtual boost::exception
{
public:
    /// The TagDescription, where there is one.
    const char* what() const noexcept override;
};

ZELNOR_HOST_EXPORT std::string GetCallStack();

/// A copy of \a error whose message is followed by a line break and the current call stack.
template <class E, class = std::enable_if_t<std::is_base_of_v<std::logic_error, E>>>
E AddStack(const E& error)
{
    return E(std::string(error.what()) + '\n' + GetCallStack());
}

namespace Core {

class ZELNOR_HOST_EXPORT CoreException : public Exception
{};

class ZELNOR_HOST_EXPORT IOException : public CoreException
{};

} // namespace Core

} // namespace Zelnor

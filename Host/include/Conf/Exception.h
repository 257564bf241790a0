#pragma once

#include <Core/Interfaces/Exception.h>

namespace Zelnor::Conf {

class ZELNOR_HOST_EXPORT ConfException : public Exception
{};

/// A helper was asked for a filter, codec or format that nobody knows.
class ZELNOR_HOST_EXPORT HelperException : public ConfException
{
public:
    using TagTypeIsNotFound = boost::error_info<struct TypeIsNotFoundTag, std::string>;
};

} // namespace Zelnor::Conf

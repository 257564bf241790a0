#pragma once

#include <ZelnorHostExport.h>

#include <string>

namespace Zelnor::Core {

class ZELNOR_HOST_EXPORT ILocalizationManager
{
public:
    virtual ~ILocalizationManager() = default;

    /// The UTF-8 text of a message. An identifier that the domain does not know is its own text.
    virtual std::string Translate(const std::string& messageId, const std::string& domain) const = 0;
};

/// The localization manager, which outlives every handle, together with a domain.
struct LocalizationHandle
{
    const ILocalizationManager* manager = nullptr;
    std::string domain;

    std::string Translate(const std::string& messageId) const { return manager->Translate(messageId, domain); }
};

ZELNOR_HOST_EXPORT LocalizationHandle GetLocalizationManagerForDomain(const std::string& domain);

} // namespace Zelnor::Core

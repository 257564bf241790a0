#include <Core/Localization.h>

#include "Json.h"

#include <QCoreApplication>

#include <unordered_map>

namespace Zelnor::Core {

namespace {

/// Knows the English text of each identifier. Other languages come from Qt's installed translators,
/// with the domain as the context.
class LocalizationManager final : public ILocalizationManager
{
public:
    std::string Translate(const std::string& messageId, const std::string& domain) const override
    {
        return QCoreApplication::translate(domain.c_str(), English(messageId, domain).c_str()).toStdString();
    }

private:
    using Texts = std::unordered_map<std::string, std::string>;

    const std::string& English(const std::string& messageId, const std::string& domain) const
    {
        const auto texts = m_domains.find(domain);
        if (texts == m_domains.end())
            return messageId;
        const auto text = texts->second.find(messageId);
        return text != texts->second.end() ? text->second : messageId;
    }

    std::unordered_map<std::string, Texts> m_domains = ReadDataFile("texts.json");
};

} // namespace

LocalizationHandle GetLocalizationManagerForDomain(const std::string& domain)
{
    static const LocalizationManager manager;
    return {&manager, domain};
}

} // namespace Zelnor::Core

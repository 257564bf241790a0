#include "Tevrin.h"

#include "UiHelperFilter.h"
#include "UiHelperFormat.h"

boost::intrusive_ptr<Zelnor::Gui::IUiHelper> CreateUiHelper(const std::string& filterKey, const std::string& codecId,
                                                            const std::string& localizationDomain)
{
    return Zelnor::Gui::UiHelperFilter::Create(filterKey, codecId, localizationDomain);
}

boost::intrusive_ptr<Zelnor::Gui::IUiHelperFormat> CreateUiHelperFormat(const std::string& formatId,
                                                                        const std::string& localizationDomain)
{
    return Zelnor::Gui::UiHelperFormat::Create(formatId, localizationDomain);
}

#pragma once

#include <Core/Localization.h>
#include <Core/RefCounted.h>
#include <Gui/IUiHelper.h>
#include <Gui/Tevrin/TevrinExport.h>
#include <Gui/Tevrin/WidgetMaker.h>

namespace Zelnor::Gui {

/// The UI helper of one container format: a new format settings widget on every request, where the format
/// has settings.
class TEVRIN_EXPORT UiHelperFormat final : public RefCounted<IUiHelperFormat>
{
public:
    /// Throws Conf::HelperException, tagged TagTypeIsNotFound with \a formatId, for a format that the library
    /// does not know.
    static boost::intrusive_ptr<IUiHelperFormat> Create(const std::string& formatId,
                                                        const std::string& localizationDomain);

    bool HasSettings() const override;
    boost::intrusive_ptr<ISettingsWidgetFormat> GetSettingsFormatWidget() const override;

private:
    using Maker = WidgetMaker<ISettingsWidgetFormat>;

    UiHelperFormat(const std::string& formatId, Maker maker, const std::string& localizationDomain);

    std::string m_formatId;
    /// Null for a format without settings.
    Maker m_maker;
    Core::LocalizationHandle m_localization;
};

} // namespace Zelnor::Gui

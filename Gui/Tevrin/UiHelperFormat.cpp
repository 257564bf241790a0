/*
 * Looks a container format up in a fixed table and builds a helper around the widget maker found
 * there. Create() is the one place that consults the table; afterwards the helper answers from its
 * stored maker alone.
 */
#include "UiHelperFormat.h"

#include "SettingsWidgetFormatDvd.h"
#include "SettingsWidgetFormatMp4.h"

#include <Conf/Exception.h>
#include <Conf/IFormatFile.h>

namespace Zelnor::Gui {

using Conf::IFormatFile;

namespace {

/// The formats that the library knows, and the widgets of those that have settings.
const std::vector<std::pair<std::string, WidgetMaker<ISettingsWidgetFormat>>>& FormatChoices()
{
    // A format without settings still needs its entry with a null maker, or Create() would throw
    // for it.
    static const std::vector<std::pair<std::string, WidgetMaker<ISettingsWidgetFormat>>> choices{
        {IFormatFile::FORMAT_AVI, nullptr},
        {IFormatFile::FORMAT_MP4, MakeWidget<ISettingsWidgetFormat, SettingsWidgetFormatMp4>},
        {IFormatFile::FORMAT_MP3, nullptr},
        {IFormatFile::FORMAT_DVD, MakeWidget<ISettingsWidgetFormat, SettingsWidgetFormatDvd>},
    };
    return choices;
}

} // namespace

boost::intrusive_ptr<IUiHelperFormat> UiHelperFormat::Create(const std::string& formatId,
                                                             const std::string& localizationDomain)
{
    for (const auto& [format, maker] : FormatChoices()) {
        // The match is exact, so an identifier that differs only in case ends in the exception.
        if (format == formatId)
            return new UiHelperFormat(formatId, maker, localizationDomain);
    }
    BOOST_THROW_EXCEPTION(Conf::HelperException() << Conf::HelperException::TagTypeIsNotFound(formatId));
}

UiHelperFormat::UiHelperFormat(const std::string& formatId, Maker maker, const std::string& localizationDomain)
    : m_formatId(formatId)
    , m_maker(maker)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{}

bool UiHelperFormat::HasSettings() const
{
    return m_maker != nullptr;
}

boost::intrusive_ptr<ISettingsWidgetFormat> UiHelperFormat::GetSettingsFormatWidget() const
{
    // A null maker must not be called: for FORMAT_AVI the result is a null pointer, which callers
    // have to expect.
    return m_maker ? m_maker(m_localization.domain, nullptr) : nullptr;
}

} // namespace Zelnor::Gui

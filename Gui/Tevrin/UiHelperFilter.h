#pragma once

#include <Core/Localization.h>
#include <Core/RefCounted.h>
#include <Gui/IUiHelper.h>
#include <Gui/Tevrin/TevrinExport.h>

class QWidget;

namespace Zelnor::Gui {

/// The UI helper of one filter, or of one codec under a codec filter key.
///
/// It hands out a new settings widget on every request, or none where the item has nothing to set, and reads
/// the descriptions of generated widgets from files named "<filter key>.<codec>.<level>.json" in the current
/// directory.
class TEVRIN_EXPORT UiHelperFilter final : public RefCounted<IUiHelper>
{
public:
    /// Throws Conf::HelperException, tagged TagTypeIsNotFound with \a codecId, for a filter or codec that the
    /// library does not know.
    static boost::intrusive_ptr<UiHelperFilter> Create(const std::string& filterKey, const std::string& codecId,
                                                       const std::string& localizationDomain);

    /// Always 1. Levels 0 and 1 both give the widget of that one level.
    unsigned LevelCount() const override;
    SettingsWidgetPtr GetSettingsWidget(unsigned level) const override;
    /// The same widget, made as a child of \a parent. A widget that is built where it is going to stay takes
    /// the style sheets of its new ancestors once, as it is built, and not again when a layout takes it in.
    SettingsWidgetPtr GetSettingsWidget(unsigned level, QWidget* parent) const;
    /// The empty property when the file is missing or unreadable, or when the identifiers do not make a plain
    /// file name.
    Core::Property GetSettingsWidgetDescription(unsigned level) const override;

private:
    UiHelperFilter(const std::string& filterKey, const std::string& codecId, const std::string& localizationDomain);

    bool HasLevel(unsigned level) const;

    std::string m_filterKey;
    std::string m_codecId;
    std::uint32_t m_levelCount = 1;
    Core::LocalizationHandle m_localization;
};

} // namespace Zelnor::Gui

#pragma once

#include <Core/Localization.h>
#include <Gui/Tevrin/SettingsWidget.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>

class Ui_SettingsWidgetVideoResample;

namespace Zelnor::Gui {

/// The settings of the frame-rate filter: one list of output frame rates, offered by the constraints and
/// sorted by rate, in which the host's mark for the input's own rate reads "Same as input".
class TEVRIN_EXPORT SettingsWidgetVideoResample : public SettingsWidget<>
{
    Q_OBJECT

public:
    explicit SettingsWidgetVideoResample(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoResample() override;

protected:
    void Retranslate() override;

private slots:
    void onFrameRateBoxCurrentIndexChanged(int /*index*/);

private:
    std::unique_ptr<Ui_SettingsWidgetVideoResample> m_ui;
    Core::LocalizationHandle m_localization;
};

/// The list filter of the box, offered for a host's own proxies: the rates in ascending order, the host's
/// mark of the input's rate relabelled "Same as input"; it does not change \a selected.
TEVRIN_EXPORT std::deque<std::pair<std::string, Core::Property>>
FilterFrameRateCommit(const std::deque<std::pair<std::string, Core::Property>>& values, int& selected);
/// The value unchanged: the mark reaches the tree as the host's own rational.
TEVRIN_EXPORT Core::Property FilterFrameRateGetValue(const Core::Property& value);
/// Orders two offered rates by value, exactly; the names do not count.
TEVRIN_EXPORT bool ConstraintValuesCompareRatio(const std::pair<std::string, Core::Property>& a,
                                                const std::pair<std::string, Core::Property>& b);

} // namespace Zelnor::Gui

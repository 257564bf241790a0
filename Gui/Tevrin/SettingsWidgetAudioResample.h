#pragma once

#include <Core/Localization.h>
#include <Gui/Tevrin/SettingsWidget.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>

class Ui_SettingsWidgetAudioResample;

namespace Zelnor::Gui {

class UIValueFormatter;

/// The settings of the audio resample filter: the output sample rate and channel layout, each chosen
/// from what the constraints offer. The rates are sorted, and the entries that keep the input's own rate
/// or layout read "Same as input".
class TEVRIN_EXPORT SettingsWidgetAudioResample : public SettingsWidget<>
{
    Q_OBJECT

public:
    explicit SettingsWidgetAudioResample(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetAudioResample() override;

protected:
    void Retranslate() override;

private slots:
    void onSampleRateBoxCurrentIndexChanged(int /*index*/);
    void onChannelsBoxCurrentIndexChanged(int /*index*/);

private:
    std::unique_ptr<Ui_SettingsWidgetAudioResample> m_ui;
    Core::LocalizationHandle m_localization;
    /// Labels the rates; null where the host gives none. The sample-rate control borrows it.
    std::unique_ptr<UIValueFormatter> m_sampleRateFormatter;
};

/// The list filters of the two boxes, offered for a host's own proxies: the sample rates in ascending order
/// (the input's own rate, -1, first), and the layouts in their order with the one that keeps the input's
/// channels relabelled "Same as input". Neither changes \a selected.
TEVRIN_EXPORT std::deque<std::pair<std::string, Core::Property>>
FilterSampleRateCommit(const std::deque<std::pair<std::string, Core::Property>>& values, int& selected);
TEVRIN_EXPORT std::deque<std::pair<std::string, Core::Property>>
FilterChannelLayoutCommit(const std::deque<std::pair<std::string, Core::Property>>& values, int& selected);
/// The value unchanged: a relabelled layout still stores its own name.
TEVRIN_EXPORT Core::Property FilterChannelLayoutGetValue(const Core::Property& value);
/// Orders two offered 64-bit integers by value; the names do not count.
TEVRIN_EXPORT bool ConstraintValuesCompareInt64(const std::pair<std::string, Core::Property>& a,
                                                const std::pair<std::string, Core::Property>& b);

} // namespace Zelnor::Gui

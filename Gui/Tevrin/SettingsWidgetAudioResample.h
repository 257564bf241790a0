#pragma once

#include <Core/Localization.h>
#include <Gui/Tevrin/ForwardingConsumer.h>
#include <Gui/Tevrin/SettingsWidget.h>

#include <deque>
#include <memory>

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

/// The offered rates in ascending order; the input's own rate, -1, comes first.
std::deque<NamedValue> FilterSampleRateCommit(const std::deque<NamedValue>& values, int& selected);
/// The offered layouts in their order; the one that keeps the input's channels reads "Same as input".
std::deque<NamedValue> FilterChannelLayoutCommit(const std::deque<NamedValue>& values, int& selected);
/// The value unchanged: a relabelled layout still stores its own name.
Core::Property FilterChannelLayoutGetValue(const Core::Property& value);
/// Orders two offered 64-bit integers by value.
bool ConstraintValuesCompareInt64(const NamedValue& a, const NamedValue& b);

} // namespace Zelnor::Gui

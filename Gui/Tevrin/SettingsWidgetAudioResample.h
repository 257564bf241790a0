#pragma once

#include <Core/Localization.h>
#include <Gui/Tevrin/SettingsWidget.h>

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

} // namespace Zelnor::Gui

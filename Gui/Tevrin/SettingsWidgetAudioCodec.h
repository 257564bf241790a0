#pragma once

#include <Gui/Tevrin/BitrateSelectionWidget.h>
#include <Gui/Tevrin/SettingsWidget.h>

namespace Zelnor::Gui {

/// The bitrate mode, bitrate and quality of an audio codec, under IPreset::KEY_FILTER_AUDIO_CODEC.
class TEVRIN_EXPORT SettingsWidgetAudioCodec : public SettingsWidget<BitrateSelectionWidget>
{
    Q_OBJECT

public:
    explicit SettingsWidgetAudioCodec(const std::string& localizationDomain, QWidget* parent = nullptr);

private slots:
    void onBitrateModeChanged();
    void onBitrateValueChanged();
    void onQualityChanged();

private:
    Core::LocalizationHandle m_localization;
};

} // namespace Zelnor::Gui

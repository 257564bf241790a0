#pragma once

#include <Gui/Tevrin/BitrateSelectionWidget.h>
#include <Gui/Tevrin/SettingsWidget.h>

namespace Zelnor::Gui {

/// The bitrate mode, bitrate and quality of the video codecs that have no other settings, under
/// IPreset::KEY_FILTER_VIDEO_CODEC.
class TEVRIN_EXPORT SettingsWidgetVideoCodecCVBR : public SettingsWidget<BitrateSelectionWidget>
{
    Q_OBJECT

public:
    explicit SettingsWidgetVideoCodecCVBR(const std::string& localizationDomain, QWidget* parent = nullptr);

private slots:
    void onBitrateModeChanged();
    void onBitrateValueChanged();
    void onQualityChanged();

private:
    Core::LocalizationHandle m_localization;
};

} // namespace Zelnor::Gui

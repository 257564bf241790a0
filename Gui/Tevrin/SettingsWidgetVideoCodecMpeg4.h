#pragma once

#include <Gui/Tevrin/BitrateSelectionWidget.h>
#include <Gui/Tevrin/SettingsWidget.h>

#include <memory>

class Ui_SettingsWidgetVideoCodecMpeg4;

namespace Zelnor::Gui {

/// The settings of the MPEG-4 codec under IPreset::KEY_FILTER_VIDEO_CODEC: the bitrate block, and as
/// advanced setting the profile below it.
class TEVRIN_EXPORT SettingsWidgetVideoCodecMpeg4 : public SettingsWidget<>
{
    Q_OBJECT

public:
    explicit SettingsWidgetVideoCodecMpeg4(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoCodecMpeg4() override;

public slots:
    void showAdvancedSettings(bool show);

private slots:
    void onBitrateModeChanged();
    void onBitrateValueChanged();
    void onQualityChanged();
    void onProfileBoxCurrentIndexChanged();

private:
    void Retranslate() override;

    std::unique_ptr<Ui_SettingsWidgetVideoCodecMpeg4> m_ui;
    BitrateSelectionWidget m_bitrateWidget;
    Core::LocalizationHandle m_localization;
};

} // namespace Zelnor::Gui

#pragma once

#include <Gui/Tevrin/AdvancedCodecWidget.h>

#include <memory>

class Ui_SettingsWidgetVideoCodecX264;

namespace Zelnor::Gui {

/// The settings of the H.264 codec under IPreset::KEY_FILTER_VIDEO_CODEC: the bitrate block, and as
/// advanced settings the encoding type beside it and the profile, preset and tune below it.
class TEVRIN_EXPORT SettingsWidgetVideoCodecX264 : public AdvancedCodecWidget
{
    Q_OBJECT

public:
    explicit SettingsWidgetVideoCodecX264(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoCodecX264() override;

    /// The bitrate block is compact while the advanced settings are shown.
    void showAdvancedSettings(bool show) override;

private slots:
    void onProfileBoxCurrentIndexChanged();
    void onPresetBoxCurrentIndexChanged();
    void onTuneBoxCurrentIndexChanged();
    void onEncodingPassesCurrentIndexChanged();

private:
    void Retranslate() override;

    std::unique_ptr<Ui_SettingsWidgetVideoCodecX264> m_ui;
};

} // namespace Zelnor::Gui

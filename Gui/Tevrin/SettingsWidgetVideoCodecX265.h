#pragma once

#include <Gui/Tevrin/AdvancedCodecWidget.h>

#include <memory>

class Ui_SettingsWidgetVideoCodecX265;

namespace Zelnor::Gui {

/// The settings of the H.265 codec under IPreset::KEY_FILTER_VIDEO_CODEC: the bitrate block, and as
/// advanced settings the preset and tune below it.
class TEVRIN_EXPORT SettingsWidgetVideoCodecX265 : public AdvancedCodecWidget
{
    Q_OBJECT

public:
    explicit SettingsWidgetVideoCodecX265(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoCodecX265() override;

private slots:
    void onPresetBoxCurrentIndexChanged();
    void onTuneBoxCurrentIndexChanged();

private:
    void Retranslate() override;

    std::unique_ptr<Ui_SettingsWidgetVideoCodecX265> m_ui;
};

} // namespace Zelnor::Gui

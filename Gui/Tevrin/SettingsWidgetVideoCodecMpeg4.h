#pragma once

#include <Gui/Tevrin/AdvancedCodecWidget.h>

#include <memory>

class Ui_SettingsWidgetVideoCodecMpeg4;

namespace Zelnor::Gui {

/// The settings of the MPEG-4 codec under IPreset::KEY_FILTER_VIDEO_CODEC: the bitrate block, and as
/// advanced setting the profile below it.
class TEVRIN_EXPORT SettingsWidgetVideoCodecMpeg4 : public AdvancedCodecWidget
{
    Q_OBJECT

public:
    explicit SettingsWidgetVideoCodecMpeg4(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoCodecMpeg4() override;

private slots:
    void onProfileBoxCurrentIndexChanged();

private:
    void Retranslate() override;

    std::unique_ptr<Ui_SettingsWidgetVideoCodecMpeg4> m_ui;
};

} // namespace Zelnor::Gui

#pragma once

#include <Gui/Tevrin/BitrateSelectionWidget.h>
#include <Gui/Tevrin/SettingsWidget.h>

namespace Zelnor::Gui {

/// The settings widget of a video codec with encoder options, under IPreset::KEY_FILTER_VIDEO_CODEC: the
/// bitrate block, and the options as advanced settings, which its owner shows or hides.
///
/// A new widget shows its advanced settings. It has ISettingsWidget::HAS_ADVANCED_SETTINGS.
class TEVRIN_EXPORT AdvancedCodecWidget : public SettingsWidget<>
{
    Q_OBJECT

public slots:
    virtual void showAdvancedSettings(bool show);

protected:
    AdvancedCodecWidget(const std::string& localizationDomain, QWidget* parent);

    /// Bound already; the widget puts it into its form.
    BitrateSelectionWidget& BitrateBlock() { return m_bitrateWidget; }
    /// What showAdvancedSettings() shows and hides.
    void SetAdvancedPart(QWidget* part) { m_advancedPart = part; }
    const std::string& LocalizationDomain() const { return m_localization.domain; }

private slots:
    void onBitrateModeChanged();
    void onBitrateValueChanged();
    void onQualityChanged();

private:
    BitrateSelectionWidget m_bitrateWidget;
    Core::LocalizationHandle m_localization;
    QWidget* m_advancedPart = nullptr;
};

} // namespace Zelnor::Gui

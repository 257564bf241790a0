#pragma once

#include <Gui/Tevrin/BitrateSelectionWidget.h>
#include <Gui/Tevrin/SettingsWidget.h>

namespace Zelnor::Gui {

/// The settings widget of a codec that has nothing to set but what the bitrate block shows: the bitrate
/// mode, the bitrate and the quality, under the tags of IFormatCodec below the widget's root key.
class TEVRIN_EXPORT BitrateCodecWidget : public SettingsWidget<BitrateSelectionWidget>
{
    Q_OBJECT

protected:
    /// \a alignQualityLabels: whether the two quality labels join the label column.
    BitrateCodecWidget(const std::string& rootKey, bool audio, bool alignQualityLabels,
                       const std::string& localizationDomain, QWidget* parent);

private slots:
    void onBitrateModeChanged();
    void onBitrateValueChanged();
    void onQualityChanged();

private:
    Core::LocalizationHandle m_localization;
};

} // namespace Zelnor::Gui

#pragma once

#include <Gui/Tevrin/BitrateSelectionWidget.h>
#include <Gui/Tevrin/SettingsWidgetFormat.h>

#include <map>
#include <memory>

class Ui_SettingsWidgetFormatDvd;

namespace Zelnor::Gui {

/// The settings of the DVD format: the TV standard, the frame aspect and the video bitrate.
///
/// It is given the whole format node, streams included, and writes into the stream nodes: a TV standard
/// brings its frame size and rate, an aspect its pixel aspect, and loading makes the audio stream keep
/// the input's sample rate and channel layout.
class TEVRIN_EXPORT SettingsWidgetFormatDvd : public SettingsWidgetFormat
{
    Q_OBJECT

public:
    explicit SettingsWidgetFormatDvd(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetFormatDvd() override;

    /// \a format as the widget shows it, whatever it holds: the audio keeps the input's sample rate and
    /// channel layout.
    static Core::Property Prescribed(Core::Property format);

    /// Shows the prescribed tree, brings the TV standard's frame size and rate into it, and selects the aspect
    /// that its frame size and pixel aspect then give: 4:3, or else 16:9; a tree without a whole frame size
    /// and pixel aspect leaves the aspect as it is. A tree without a TV standard or a disk size leaves that
    /// box without a value. Every load of the same tree shows the same, into a new widget or into this one.
    void SetData(const Core::Property& data) override;
    /// Empties the boxes for a reload. Until the next SetData(), a change of the TV standard or the aspect,
    /// which the constraints make as they fill the boxes, derives nothing: it would bring the last tree's
    /// settings back into the controls that the next tree leaves without a value.
    void ResetControls() override;

    /// Always 2, a video and an audio stream: the format sink is never told.
    unsigned GetStreamCount() override;

private slots:
    void onTVStandardChanged();
    void onAspectChanged();
    void onDVDTypeChanged();
    void onBitrateModeChanged();
    void onBitrateValueChanged();

private:
    void Retranslate() override;
    void ForceTVStandard();
    void BringFrameOfStandard();
    void ShowAspect();
    void DerivePixelAspect();

    std::unique_ptr<Ui_SettingsWidgetFormatDvd> m_ui;
    BitrateSelectionWidget m_bitrateWidget;
    Core::LocalizationHandle m_localization;
    unsigned m_streamCount = 2;
    bool m_reloading = false;
    /// The controls of the TV standard, the DVD type and the aspect; only the aspect's is not registered.
    std::map<std::string, Conf::ConsumerPtr> m_consumers;
};

} // namespace Zelnor::Gui

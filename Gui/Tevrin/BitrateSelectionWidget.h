#pragma once

#include <Core/Localization.h>
#include <Gui/Tevrin/TevrinExport.h>

#include <QWidget>

#include <memory>

class ControlAlignmentImpl;
class Ui_BitrateSelectionWidget;

namespace Zelnor::Gui {

class SettingsWidgetImpl;
class UIValueFormatter;

/// Where a settings widget keeps what the bitrate block shows: tags below its root key.
struct BitrateBinding
{
    std::string mode;
    std::string bitrate;
    /// Empty: the quality slider is bound to nothing.
    std::string quality;
    /// Whether the two quality labels join the mode and bitrate labels in the label column.
    bool alignQualityLabels = false;
};

/// The bitrate controls of a codec: a bitrate-mode box, a bitrate entry and a quality slider with a
/// live label, of which it shows what the selected mode needs.
///
/// In audio mode the bitrate is a combo box; in video mode it is an edit, or a disabled edit for the
/// automatic bitrate. The block is no settings widget: the widget that embeds or derives from it binds
/// its controls with Bind().
class TEVRIN_EXPORT BitrateSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    BitrateSelectionWidget(bool audio, const std::string& localizationDomain, QWidget* parent = nullptr);
    ~BitrateSelectionWidget() override;

    /// Registers the mode, bitrate and quality controls with \a settings under the tags of \a binding and
    /// their labels with \a alignment, and connects the controls' change signals to the slots
    /// onBitrateModeChanged(), onBitrateValueChanged() and, where the quality is bound,
    /// onQualityChanged() of \a receiver. The block's own reactions come first.
    void Bind(QObject* receiver, SettingsWidgetImpl& settings, ControlAlignmentImpl& alignment,
              const BitrateBinding& binding);

    /// Shows the frames that the selected bitrate mode needs; without a selected mode nothing changes.
    void UpdateControls();
    /// A compact block drops its trailing 140-pixel space.
    void setCompact(bool compact);

    /// Shows bits per second in kbps. Owned by the block.
    UIValueFormatter* BitrateFormatter() const { return m_bitrateFormatter.get(); }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onBitrateTypeBoxCurrentIndexChanged(int index);
    void onQualitySliderValueChanged();

private:
    /// In video mode, the items of the automatic bitrate read "Auto".
    void LabelAutomaticModes();

    std::unique_ptr<Ui_BitrateSelectionWidget> m_ui;
    Core::LocalizationHandle m_localization;
    std::unique_ptr<UIValueFormatter> m_bitrateFormatter;
    const bool m_audio;
};

} // namespace Zelnor::Gui

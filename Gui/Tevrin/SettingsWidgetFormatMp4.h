#pragma once

#include <Gui/Tevrin/SettingsWidgetFormat.h>

#include <memory>

class Ui_SettingsWidgetFormatMp4;

namespace Zelnor::Gui {

/// The MP4 format: the flags IFormatFile::TAG_PROGRESSIVE_READ and TAG_PSP_MODE, under IPreset::KEY_FORMAT.
///
/// The whole widget is advanced settings: it has ISettingsWidget::HAS_ADVANCED_SETTINGS, and
/// showAdvancedSettings() shows or hides it.
class TEVRIN_EXPORT SettingsWidgetFormatMp4 : public SettingsWidgetFormat
{
    Q_OBJECT

public:
    explicit SettingsWidgetFormatMp4(QWidget* parent = nullptr);
    ~SettingsWidgetFormatMp4() override;

    /// The format's constraints do not concern the two flags.
    void SetConstraints(const Conf::ConstraintMap& /*constraints*/) override {}
    /// Takes the two flags where \a data holds them, and the number of children of its IPreset::KEY_STREAMS.
    /// GetData() gives the two flags alone.
    void SetData(const Core::Property& data) override;
    unsigned GetStreamCount() override { return m_streamCount; }

public slots:
    void onProgressiveReadToggled(bool checked);
    void onPspModeToggled(bool checked);
    void showAdvancedSettings(bool visible);

protected:
    void Retranslate() override;

private:
    std::unique_ptr<Ui_SettingsWidgetFormatMp4> m_ui;
    unsigned m_streamCount = 2;
};

} // namespace Zelnor::Gui

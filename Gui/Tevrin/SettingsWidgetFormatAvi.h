#pragma once

#include <Gui/Tevrin/SettingsWidgetFormat.h>

#include <memory>

class Ui_SettingsWidgetFormatAvi;

namespace Zelnor::Gui {

/// The AVI format: no controls. It hands back the format node that it was given, and counts its streams,
/// which its owner may add and remove through the two slots.
class TEVRIN_EXPORT SettingsWidgetFormatAvi : public SettingsWidgetFormat
{
    Q_OBJECT

public:
    explicit SettingsWidgetFormatAvi(QWidget* parent = nullptr);
    ~SettingsWidgetFormatAvi() override;

    /// Constraints do not apply: there are no controls.
    void SetConstraints(const Conf::ConstraintMap& /*constraints*/) override {}
    /// Keeps \a data, and counts the children of its IPreset::KEY_STREAMS. Where there are none, the count stays
    /// as it was.
    void SetData(const Core::Property& data) override;
    Core::Property GetData() override;
    Conf::ConsumerPtr GetControl(const std::string& /*tag*/) override { return nullptr; }
    unsigned GetStreamCount() override { return m_streamCount; }

    /// Nothing to do: the widget has no controls.
    void ToggleControls() {}

public slots:
    void onAddStreamClicked();
    /// At a count of 0 nothing changes.
    void onRemoveStreamClicked();

private:
    void SetStreamCount(unsigned count);

    std::unique_ptr<Ui_SettingsWidgetFormatAvi> m_ui;
    Core::Property m_formatData;
    unsigned m_streamCount = 2;
};

} // namespace Zelnor::Gui

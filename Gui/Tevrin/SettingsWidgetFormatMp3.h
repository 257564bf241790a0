#pragma once

#include <Gui/Tevrin/SettingsWidgetFormat.h>

#include <memory>

class Ui_SettingsWidgetFormatMp3;

namespace Zelnor::Gui {

/// The MP3 format: no controls and one stream. It hands back the format node that it was given.
class TEVRIN_EXPORT SettingsWidgetFormatMp3 : public SettingsWidgetFormat
{
    Q_OBJECT

public:
    explicit SettingsWidgetFormatMp3(QWidget* parent = nullptr);
    ~SettingsWidgetFormatMp3() override;

    /// Constraints do not apply: there are no controls.
    void SetConstraints(const Conf::ConstraintMap& /*constraints*/) override {}
    void SetData(const Core::Property& data) override;
    Core::Property GetData() override;
    Conf::ConsumerPtr GetControl(const std::string& /*tag*/) override { return nullptr; }
    unsigned GetStreamCount() override { return 1; }

private:
    std::unique_ptr<Ui_SettingsWidgetFormatMp3> m_ui;
    Core::Property m_formatData;
};

} // namespace Zelnor::Gui

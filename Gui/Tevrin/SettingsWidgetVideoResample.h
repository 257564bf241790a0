#pragma once

#include <Core/Localization.h>
#include <Gui/Tevrin/SettingsWidget.h>

#include <memory>

class Ui_SettingsWidgetVideoResample;

namespace Zelnor::Gui {

/// The settings of the frame-rate filter: one list of output frame rates, offered by the constraints and
/// sorted by rate, in which the host's mark for the input's own rate reads "Same as input".
class TEVRIN_EXPORT SettingsWidgetVideoResample : public SettingsWidget<>
{
    Q_OBJECT

public:
    explicit SettingsWidgetVideoResample(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoResample() override;

protected:
    void Retranslate() override;

private slots:
    void onFrameRateBoxCurrentIndexChanged(int /*index*/);

private:
    std::unique_ptr<Ui_SettingsWidgetVideoResample> m_ui;
    Core::LocalizationHandle m_localization;
};

} // namespace Zelnor::Gui

#pragma once

#include <Core/Localization.h>
#include <Gui/Tevrin/SettingsWidget.h>

#include <memory>
#include <vector>

class QLayout;
class QSlider;
class Ui_DynamicSettingsWidget;

namespace Zelnor::Gui {

/// Turns the change signal of a generated control into a notification of its parameter.
class ControlEventSink : public QObject
{
    Q_OBJECT

public:
    ControlEventSink(SettingsWidgetImpl* owner, std::string parameterId);

public slots:
    void onComboCurrentIndexChanged(int /*index*/) { m_owner->Notify(m_parameterId); }
    void onEditTextChanged(const QString& /*text*/) { m_owner->Notify(m_parameterId); }
    void onSliderValueChanged(int /*value*/) { m_owner->Notify(m_parameterId); }
    void onSpinValueChanged(int /*value*/) { m_owner->Notify(m_parameterId); }
    void onCheckBoxValueChanged(int /*state*/) { m_owner->Notify(m_parameterId); }

private:
    SettingsWidgetImpl* m_owner;
    std::string m_parameterId;
};

/// A settings widget, under the empty root key, whose rows come from a description.
class DynamicSettingsWidget : public SettingsWidget<>
{
    Q_OBJECT

public:
    explicit DynamicSettingsWidget(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~DynamicSettingsWidget() override;

    /// Adds the row of one entry of a description; a malformed entry is logged and skipped.
    void AddControl(const Core::Property& entry);

private:
    QWidget* CreateControl(const std::string& type, const std::string& id);
    QLayout* CreateSliderRow(QSlider* slider, bool withValueLabel);

    template <class QtControl, class Signal, class Slot>
    QtControl* CreateNotifying(const std::string& id, Signal signal, Slot slot);

    std::unique_ptr<Ui_DynamicSettingsWidget> m_ui;
    std::vector<std::unique_ptr<ControlEventSink>> m_eventSinks;
    Core::LocalizationHandle m_localization;
};

} // namespace Zelnor::Gui

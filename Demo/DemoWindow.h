#pragma once

#include <ClientAPI/PresetStorage.h>
#include <Gui/IEffectGui.h>
#include <Gui/IEffectPanel.h>

#include <QMainWindow>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace Zelnor::Gui {
class EffectSetupWidget;
class PresetTreeWidget;
} // namespace Zelnor::Gui

namespace Zelnor::Demo {

/// The smallest window that embeds the library: it shows the current preset, lets the user pick one in the
/// browser or edit it in the preset dialog, shows the result as the host would store it, and hosts the
/// captions panel in the effect set-up frame. It encodes nothing.
class DemoWindow final : public QMainWindow, private Gui::IEffectPanelSink
{
    Q_OBJECT

public:
    DemoWindow(ClientAPI::PresetStoragePtr storage, bool debugMode);
    ~DemoWindow() override;

private slots:
    void OnPresetPicked(const std::string& presetId);
    void ShowBrowser();
    void EditPreset();

private:
    void OnReset() override;
    void OnApply() override;
    void OnCancel() override;

    void SetCurrentPreset(Conf::PresetPtr preset);

    ClientAPI::PresetStoragePtr m_storage;
    bool m_debugMode;
    Conf::PresetPtr m_current;

    QLabel* m_presetName;
    QToolButton* m_chooseButton;
    QPlainTextEdit* m_presetData;
    Gui::PresetTreeWidget* m_browser;
    Gui::EffectSetupWidget* m_setupFrame;
    boost::intrusive_ptr<Gui::IEffectGui> m_captions;
};

} // namespace Zelnor::Demo

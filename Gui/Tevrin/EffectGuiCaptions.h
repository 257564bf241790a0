#pragma once

#include <Gui/IEffectGui.h>
#include <Gui/Tevrin/SettingsWidget.h>

#include <memory>

class QFontDialog;
class Ui_EffectGuiCaptions;

namespace Zelnor::Gui {

/// The settings panel of the captions effect: the caption's text, a font, a colour and a transparency.
///
/// Only the text is a setting: SetData() and GetData() exchange it as a string value under the empty key. The
/// font, the colour and the transparency are not stored. The panel notifies nobody; its owner reads it when it
/// needs the caption.
class TEVRIN_EXPORT EffectGuiCaptions : public SettingsWidget<QWidget, IEffectGui>
{
    Q_OBJECT

public:
    /// A new panel, child of \a parent; none without a parent.
    static boost::intrusive_ptr<IEffectGui> CreateSettingsWidget(QWidget* parent);
    /// A new panel, child of the widget of \a settingsWidget; none without one.
    static boost::intrusive_ptr<IEffectGui>
    CreateSettingsWidget(const boost::intrusive_ptr<ISettingsWidget>& settingsWidget);

    explicit EffectGuiCaptions(QWidget* parent);
    ~EffectGuiCaptions() override;

    std::string ClassID() const override { return m_classId; }
    std::string GetEffectName() const override { return m_effectName; }
    std::string GetEffectCategory() const override { return m_effectCategory; }
    QImage GetEffectIcon() const override { return m_icon; }

    void SetData(const Core::Property& data) override;
    Core::Property GetData() override;
    Conf::ConsumerPtr GetControl(const std::string& key) override;

private slots:
    void OnShowFontDialog();
    void OnFontChanged(const QFont& font);

private:
    std::string m_classId;
    std::string m_effectName = "Captions";
    std::string m_effectCategory = "Undefined";
    QImage m_icon;
    std::unique_ptr<Ui_EffectGuiCaptions> m_ui;
    QFontDialog* m_fontDialog;
};

} // namespace Zelnor::Gui

/*
 * Ties the plain text edit to the empty key, so that the base class can do the work of SetData(),
 * GetData() and GetControl(). One font dialog is created with the panel and shown again on each
 * press of the font button.
 */
#include "EffectGuiCaptions.h"
#include "ui_EffectGuiCaptions.h"

#include "PropertyTextEdit.h"

#include <Util/RemoveMacFocusBorder.h>

#include <QFontDialog>

namespace Zelnor::Gui {

boost::intrusive_ptr<IEffectGui> EffectGuiCaptions::CreateSettingsWidget(QWidget* parent)
{
    if (!parent)
        return nullptr;
    // Turning the raw pointer into the returned intrusive_ptr takes a reference to the new panel.
    return new EffectGuiCaptions(parent);
}

boost::intrusive_ptr<IEffectGui>
EffectGuiCaptions::CreateSettingsWidget(const boost::intrusive_ptr<ISettingsWidget>& settingsWidget)
{
    // A settings widget that has no QWidget also yields null, through the parent check of the
    // other overload.
    return settingsWidget ? CreateSettingsWidget(settingsWidget->GetWidgetPtr()) : nullptr;
}

EffectGuiCaptions::EffectGuiCaptions(QWidget* parent)
    : SettingsWidget("", parent)
    , m_ui(std::make_unique<Ui_EffectGuiCaptions>())
    , m_fontDialog(new QFontDialog(this))
{
    m_ui->setupUi(this);
    m_ui->transparencySlider->setRange(0, 100);
    m_ui->transparencySlider->setSingleStep(1);

    RegisterControl("", PropertyTextEdit::Create(m_ui->plainTextEdit));

    connect(m_ui->fontButton, SIGNAL(clicked()), this, SLOT(OnShowFontDialog()));
    connect(m_fontDialog, SIGNAL(currentFontChanged(QFont)), this, SLOT(OnFontChanged(QFont)));
    Util::RemoveMacFocusBorder(m_ui->plainTextEdit);
}

EffectGuiCaptions::~EffectGuiCaptions() = default;

void EffectGuiCaptions::SetData(const Core::Property& data)
{
    SettingsWidget::SetData(data);
}

Core::Property EffectGuiCaptions::GetData()
{
    return SettingsWidget::GetData();
}

Conf::ConsumerPtr EffectGuiCaptions::GetControl(const std::string& key)
{
    return SettingsWidget::GetControl(key);
}

void EffectGuiCaptions::OnShowFontDialog()
{
    // show() returns at once; a font picked in the dialog is reported later, through
    // currentFontChanged.
    m_fontDialog->show();
}

void EffectGuiCaptions::OnFontChanged(const QFont& /*font*/) {}

} // namespace Zelnor::Gui

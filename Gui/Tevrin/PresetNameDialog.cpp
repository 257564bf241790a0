#include "PresetNameDialog.h"

#include "ui_PresetNameDialog.h"

#include <App/AlertBox.h>
#include <Util/RemoveMacFocusBorder.h>

#include <QPushButton>

#include <algorithm>

using Zelnor::App::AlertBox;
using Zelnor::Conf::IPreset;

namespace {

constexpr Qt::WindowFlags ALERT_FLAGS = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

PresetNameDialog::PresetNameDialog(std::vector<boost::intrusive_ptr<const IPreset>>& presets,
                                   boost::intrusive_ptr<IPreset>& preset, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_PresetNameDialog>())
    , presets(presets)
    , preset(preset)
{
    ui->setupUi(this);
    connect(ui->presetNameEdit, SIGNAL(textChanged(QString)), this, SLOT(OnPresetNameTextChanged(QString)));

    const QString name = QString::fromStdString(preset->GetName());
    ui->presetNameEdit->setText(name);
    // setText() announces nothing when the field already holds the text, the empty one included.
    OnPresetNameTextChanged(name);

    adjustSize();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Zelnor::Util::RemoveMacFocusBorder(ui->presetNameEdit);
}

PresetNameDialog::~PresetNameDialog() = default;

bool PresetNameDialog::CheckPresetNameIsValid(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c != u' ' && c != u'\t'; });
}

void PresetNameDialog::OnPresetNameTextChanged(const QString& text)
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(CheckPresetNameIsValid(text));
}

void PresetNameDialog::OnOkButtonClicked()
{
    const std::string name = ui->presetNameEdit->text().toStdString();
    const auto namesake =
        std::find_if(presets.begin(), presets.end(), [&name](const auto& other) { return other->GetName() == name; });
    if (namesake == presets.end()) {
        TakeName(name);
        presets.emplace_back(preset);
        accept();
        return;
    }

    const QString shownName = QString::fromStdString((*namesake)->GetName());
    if (!(*namesake)->HasTag(IPreset::KEY_USER_PRESET)) {
        AlertBox::Exec(AlertBox::Level::Warning, QString(),
                       tr("Preset '%1' can't be modified. Try another preset name.").arg(shownName), QMessageBox::Ok,
                       this, ALERT_FLAGS);
        return;
    }

    AlertBox question(AlertBox::Level::Question, QString(),
                      tr("'%1' preset already exists!\nRewrite this preset?").arg(shownName),
                      QMessageBox::Yes | QMessageBox::No, this, ALERT_FLAGS);
    question.setDefaultButton(QMessageBox::Yes);
    if (question.Exec() != QMessageBox::Yes)
        return;

    TakeName(name);
    presets.erase(namesake);
    presets.emplace_back(preset);
    accept();
}

void PresetNameDialog::OnCancelButtonClicked()
{
    reject();
}

void PresetNameDialog::TakeName(const std::string& name)
{
    preset->AddTag(IPreset::KEY_USER_PRESET);
    preset->SetName(name);
}

void PresetNameDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

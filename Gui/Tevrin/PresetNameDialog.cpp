/*
 * Keeps the OK button in step with the name field and, on OK, settles who already holds the name
 * before anything is written. The caller's list is looked through first; the storage is asked only
 * when the list has no preset of that name. Each refusal returns with the dialog still open and
 * the caller's list and preset as they were, so another name can be tried.
 */
#include "PresetNameDialog.h"

#include "PresetDialogCommon.h"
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
                                   boost::intrusive_ptr<IPreset>& preset, QWidget* parent,
                                   Zelnor::ClientAPI::PresetStoragePtr storage)
    : QDialog(parent)
    , ui(std::make_unique<Ui_PresetNameDialog>())
    , presets(presets)
    , preset(preset)
    , storage(std::move(storage))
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
    // An empty name fails as well, since any_of finds nothing in an empty range. " a" passes and
    // keeps its space, as nothing trims it later.
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c != u' ' && c != u'\t'; });
}

void PresetNameDialog::OnPresetNameTextChanged(const QString& text)
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(CheckPresetNameIsValid(text));
}

void PresetNameDialog::OnOkButtonClicked()
{
    const std::string name = ui->presetNameEdit->text().toStdString();
    // The match is exact: "Movie" and "movie" are two names, and so are "Movie" and "Movie ".
    const auto namesake =
        std::find_if(presets.begin(), presets.end(), [&name](const auto& other) { return other->GetName() == name; });
    if (namesake == presets.end()) {
        if (!MayTakeStoredName(name))
            return;
        TakeName(name);
        presets.emplace_back(preset);
        accept();
        return;
    }

    // Only a preset with the user tag may be replaced, so a namesake without it ends the attempt
    // before any question.
    if (!(*namesake)->HasTag(IPreset::KEY_USER_PRESET)) {
        AlertBox::Exec(AlertBox::Level::Warning, QString(),
                       tr("Preset '%1' can't be modified. Try another preset name.")
                           .arg(QString::fromStdString((*namesake)->GetName())),
                       QMessageBox::Ok, this, ALERT_FLAGS);
        return;
    }
    if (!MayReplace(**namesake))
        return;

    TakeName(name);
    // Erased before the append, which may reallocate the list and leave the iterator dangling.
    presets.erase(namesake);
    presets.emplace_back(preset);
    accept();
}

bool PresetNameDialog::MayReplace(const IPreset& namesake)
{
    AlertBox question(
        AlertBox::Level::Question, QString(),
        tr("'%1' preset already exists!\nRewrite this preset?").arg(QString::fromStdString(namesake.GetName())),
        QMessageBox::Yes | QMessageBox::No, this, ALERT_FLAGS);
    question.setDefaultButton(QMessageBox::Yes);
    // Every answer but Yes counts as a refusal.
    return question.Exec() == QMessageBox::Yes;
}

bool PresetNameDialog::MayTakeStoredName(const std::string& name)
{
    if (!storage)
        return true;
    // Declared outside the try block: the preset outlives the list it came from, and the question
    // is asked where its own exceptions are not reported as a storage failure.
    Zelnor::Conf::PresetPtr namesake;
    try {
        Zelnor::Conf::PresetList stored;
        storage->GetPresetsByTag(IPreset::KEY_USER_PRESET, stored);
        const auto found = std::find_if(stored.begin(), stored.end(),
                                        [&name](const auto& other) { return other && other->GetName() == name; });
        if (found == stored.end())
            return true;
        namesake = *found;
    } catch (...) {
        // Unasked, storing might replace a preset of that name; so might a preset whose name cannot be read.
        Zelnor::Gui::ShowStorageFailure(this);
        return false;
    }
    return MayReplace(*namesake);
}

void PresetNameDialog::OnCancelButtonClicked()
{
    reject();
}

void PresetNameDialog::TakeName(const std::string& name)
{
    // This writes to the caller's own preset, so it is called only after the last question has
    // been answered.
    preset->AddTag(IPreset::KEY_USER_PRESET);
    preset->SetName(name);
}

void PresetNameDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

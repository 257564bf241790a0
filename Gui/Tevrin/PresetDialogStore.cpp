// Keeping, saving and deleting presets. What the storage refuses changes nothing in the dialog.

#include "PresetDialog.h"

#include "Logging.h"
#include "PresetDialogCommon.h"
#include "PresetNameDialog.h"
#include "ui_PresetDialog.h"

#include <App/AlertBox.h>

#include <QFocusEvent>
#include <QPointer>

namespace Zelnor::Gui {

using Conf::IPreset;

namespace {

/// The name and the tags of a preset, to be put back when storing it fails.
class PresetLabels
{
public:
    explicit PresetLabels(const Conf::EditablePresetPtr& preset)
        : m_preset(preset)
        , m_name(preset->GetName())
    {
        preset->GetTags(m_tags);
    }

    void Restore() const
    {
        std::list<std::string> tags;
        m_preset->GetTags(tags);
        for (const std::string& tag : tags)
            m_preset->RemoveTag(tag);
        for (const std::string& tag : m_tags)
            m_preset->AddTag(tag);
        m_preset->SetName(m_name);
    }

private:
    Conf::EditablePresetPtr m_preset;
    std::string m_name;
    std::list<std::string> m_tags;
};

} // namespace

Conf::PresetList PresetDialog::GetUserPresets() const
{
    Conf::PresetList userPresets;
    std::copy_if(m_presets.begin(), m_presets.end(), std::back_inserter(userPresets),
                 [](const Conf::PresetPtr& preset) { return preset->HasTag(IPreset::KEY_USER_PRESET); });
    return userPresets;
}

void PresetDialog::SetTagList(const std::list<std::string>& tags)
{
    m_tagList = tags;
}

void PresetDialog::ApplyTags()
{
    if (!m_tagList.empty()) {
        std::list<std::string> tags;
        m_editPreset->GetTags(tags);
        for (const std::string& tag : tags)
            m_editPreset->RemoveTag(tag);
        for (const std::string& tag : m_tagList)
            m_editPreset->AddTag(tag);
        m_editPreset->AddTag(IPreset::KEY_USER_PRESET);
    }
    m_editPreset->RemoveTag(IPreset::KEY_DEFAULT_PRESET);
}

int PresetDialog::SelectedIndex() const
{
    const int index = m_ui->presetBox->currentData().toInt();
    const bool isValid = m_ui->presetBox->currentIndex() >= 0 && index < static_cast<int>(m_presets.size());
    return isValid ? index : -1;
}

void PresetDialog::RequireStorage() const
{
    if (!m_presetStorage)
        BOOST_THROW_EXCEPTION(Exception() << TagDescription("m_presetStorage is NULL") << TagCallStack(GetCallStack()));
}

void ShowStorageFailure(QWidget* parent)
{
    LOG(ERROR) << boost::current_exception_diagnostic_information();
    QString text;
    try {
        throw;
    } catch (const std::exception& error) {
        text = QString::fromUtf8(error.what());
    } catch (...) {
        text = QCoreApplication::translate("Zelnor::Gui::PresetDialog", "The preset storage failed.");
    }
    App::AlertBox::Exec(App::AlertBox::Level::Warning, QString(), text, QMessageBox::NoButton, parent,
                        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
}

/// Runs one request to the storage. Whatever it throws is logged and shown to the user, and goes no further:
/// it would end the host once it left a slot.
template <class Action>
bool PresetDialog::AskStorage(Action&& action)
{
    try {
        action();
        return true;
    } catch (...) {
        ShowStorageFailure(this);
        return false;
    }
}

/// Ends the edit in progress, so that the value it commits is checked and kept like every other. Only the
/// end of the edit is announced: the control keeps the focus, which a button that is clicked may not take,
/// and which a window that is not active does not give.
void PresetDialog::FinishEdit()
{
    const QPointer<QWidget> editing = focusWidget();
    if (!editing)
        return;
    QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(editing, &focusOut);
    // Its end may have replaced the widget that held it.
    if (editing) {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(editing, &focusIn);
    }
}

void PresetDialog::onOkButtonClicked()
{
    FinishEdit();
    if (!m_audio.IsAcceptable() || !m_video.IsAcceptable())
        return;
    const int index = SelectedIndex();
    if (index < 0 || !m_editPreset) {
        accept();
        return;
    }

    ApplyTags();
    if (!m_modified) {
        m_resultPreset = m_presets[index];
        accept();
        return;
    }

    const PresetLabels before(m_editPreset);
    m_editPreset->AddTag(IPreset::KEY_USER_PRESET);
    m_editPreset->SetName(tr("Custom *").toStdString());
    RequireStorage();
    if (!AskStorage([this] { m_presetStorage->SetPreset(m_editPreset); })) {
        before.Restore();
        return;
    }
    m_resultPreset = m_editPreset;
    // Should the dialog run again, its edits go to a copy of its own.
    m_editPreset = Conf::Preset::Create(m_resultPreset->GetData());
    accept();
}

void PresetDialog::onSaveAsButtonClicked()
{
    if (SelectedIndex() < 0 || !m_editPreset)
        return;
    FinishEdit();
    if (!m_audio.IsAcceptable() || !m_video.IsAcceptable())
        return;

    const Conf::PresetList presetsBefore = m_presets;
    const PresetLabels before(m_editPreset);
    PresetNameDialog names(m_presets, m_editPreset, this, m_presetStorage);
    if (names.exec() != QDialog::Accepted)
        return;

    ApplyTags();
    RequireStorage();
    if (!AskStorage([this] { m_presetStorage->SetPreset(m_editPreset); })) {
        m_presets = presetsBefore;
        before.Restore();
        return;
    }
    m_resultPreset = m_editPreset;
    // The stored preset is never edited again: loading it makes a new copy.
    const std::string id = m_resultPreset->GetId();
    m_editPreset.reset();
    FillPresetsComboBox(id);
}

void PresetDialog::onDeleteButtonClicked()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;

    m_ui->deleteButton->setEnabled(false);
    RequireStorage();
    if (!AskStorage([this, index] { m_presetStorage->DeletePreset(m_presets[index]); })) {
        m_ui->deleteButton->setEnabled(m_currentIsUserPreset);
        return;
    }
    m_presets.erase(m_presets.begin() + index);
    if (m_editPreset)
        m_resultPreset = m_editPreset;
    m_editPreset.reset();
    FillPresetsComboBox(std::string());
}

} // namespace Zelnor::Gui

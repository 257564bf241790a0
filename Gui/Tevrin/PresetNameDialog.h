#pragma once

#include <ClientAPI/PresetStorage.h>
#include <Conf/IPreset.h>
#include <Gui/Tevrin/TevrinExport.h>

#include <QDialog>

#include <memory>

class Ui_PresetNameDialog;

/// Asks for the name under which an edited preset is saved as a user preset.
///
/// It works on the caller's list and preset, which must outlive it: when it is accepted, the preset has
/// the new name and the user-preset tag, and the list ends with that very preset, in place of the user
/// preset of the same name when the user agreed to overwrite it. Rejected, it has changed nothing. It
/// stores nothing itself.
///
/// Given the storage that the preset will go to, it also asks before the name of a user preset that the
/// storage holds and the list lacks: storing under that name replaces it.
class TEVRIN_EXPORT PresetNameDialog : public QDialog
{
    Q_OBJECT

public:
    PresetNameDialog(std::vector<boost::intrusive_ptr<const Zelnor::Conf::IPreset>>& presets,
                     boost::intrusive_ptr<Zelnor::Conf::IPreset>& preset, QWidget* parent,
                     Zelnor::ClientAPI::PresetStoragePtr storage = {});
    ~PresetNameDialog() override;

    /// A name needs a character other than a space and a tab.
    static bool CheckPresetNameIsValid(const QString& name);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnOkButtonClicked();
    void OnCancelButtonClicked();
    void OnPresetNameTextChanged(const QString& text);

private:
    void TakeName(const std::string& name);
    /// Whether the user lets the preset take the name of \a namesake, which it would replace.
    bool MayReplace(const Zelnor::Conf::IPreset& namesake);
    /// Whether the storage holds no user preset of that name, or the user lets the preset replace it.
    bool MayTakeStoredName(const std::string& name);

    std::unique_ptr<Ui_PresetNameDialog> ui;
    std::vector<boost::intrusive_ptr<const Zelnor::Conf::IPreset>>& presets;
    boost::intrusive_ptr<Zelnor::Conf::IPreset>& preset;
    Zelnor::ClientAPI::PresetStoragePtr storage;
};

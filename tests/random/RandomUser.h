#pragma once

#include <support/Mutations.h>
#include <support/Support.h>

#include <Gui/Tevrin/PresetDialog.h>
#include <Gui/Tevrin/PresetTreeWidget.h>

#include <QTimer>

#include <map>
#include <optional>
#include <random>
#include <set>

namespace Zelnor::Test {

/// Answers the modal windows that open during an action, from inside their own event loops, as the action
/// has decided beforehand; one that stays open whatever the answers fails the run.
class ModalUser : public ModalResponder
{
public:
    ModalUser();

    /// Prepares the answers for the next action.
    void Expect(std::optional<QString> name, bool overwrite);

    /// What the last action's modal windows showed.
    int nameDialogs = 0;
    QStringList alerts;
    bool hung = false;
    /// Called when a name dialog opens, before it is answered.
    std::function<void()> onNameDialog;

private:
    void Answer(QWidget* modal) override;

    int m_answers = 0;
    std::optional<QString> m_name;
    bool m_overwrite = false;
};

/// One seeded run of random actions on a dialog and a browser over one storage.
class RandomUser
{
public:
    /// Which presets the storage holds besides the built-ins at the start.
    enum class Pool {
        /// None: every preset is one that today's rules and codecs make.
        BuiltIn,
        /// Presets made from the built-ins by seeded changes that today's data would never make.
        Foreign,
    };

    explicit RandomUser(unsigned seed, Pool pool = Pool::BuiltIn);
    ~RandomUser();
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;

    void Run(int actions);
    /// The seed and the actions so far.
    std::string Replay() const;

private:
    using Snapshot = std::map<std::string, std::string>;

    /// What the storage may have done during an action.
    struct Allowed
    {
        /// A preset of this name may have been added or replaced, with this format.
        std::optional<std::string> storedName;
        std::optional<Core::Property> storedFormat;
        /// Whether storing it was required.
        bool mustStore = false;
        /// This preset may have been removed.
        std::string deletedId;
    };

    // Actions; each returns what it allows the storage to do.
    Allowed PickPreset();
    Allowed EditControl();
    Allowed TypeInto(QLineEdit* edit);
    Allowed SaveAs(bool typeFirst);
    Allowed Ok(bool typeFirst);
    Allowed Cancel();
    Allowed Delete();
    Allowed SwitchLanguage();
    Allowed SwitchTab();
    Allowed Reopen(bool restart, const std::string& initialId);
    Allowed Browse();

    // Checks.
    void Check(const std::string& action, const Allowed& allowed);
    void CheckAfter(const std::string& action, const Allowed& allowed);
    /// The ids of the presets that the action stored.
    std::vector<std::string> CheckStorage(const Allowed& allowed);
    void CheckDialog();
    void CheckLoad();
    void CheckKinds(const std::string& what, const Core::Property& format);
    void CheckStoredReturnsItself(const std::string& id);
    void CheckBrowser();

    /// What an OK without an edit did in a new dialog on a preset.
    struct UneditedOk
    {
        bool refused = false;
        QStringList alerts;
        Conf::PresetPtr result;
    };
    UneditedOk OkUnedited(const ClientAPI::PresetStoragePtr& storage, const std::string& id);

    // The dialog as the user sees it.
    bool DialogIsOpen() const;
    Conf::PresetList DialogPresets() const;
    Conf::PresetPtr ShownPreset() const;
    Core::Property EditedCopy() const;
    Core::Property Shown(Core::Property copy) const;
    std::vector<QWidget*> Controls() const;
    void OpenDialog(const Conf::PresetPtr& initial);

    void AddForeignPresets(int count);
    Mutation Mutate(Property& format);
    int ForeignIndex(const Conf::PresetList& presets);

    Snapshot Take() const;
    int Random(int count);
    bool Chance(int percent);
    QString RandomName();
    QString RandomText();
    void Fail(const std::string& what);

    unsigned m_seed;
    std::mt19937 m_random;
    std::vector<std::string> m_actions;
    ClientAPI::PresetStoragePtr m_storage;
    std::unique_ptr<Gui::PresetDialog> m_dialog;
    std::unique_ptr<Gui::PresetTreeWidget> m_browser;
    std::unique_ptr<OtherLanguage> m_language;
    std::string m_picked;
    Conf::PresetPtr m_initial;
    /// A preset from elsewhere: the built-in format that it was made from, and the changes made to it.
    struct Foreign
    {
        Core::Property original{""};
        std::vector<Mutation> mutations;
    };
    /// The presets from elsewhere by id, which a load may have to change to show them.
    std::map<std::string, Foreign> m_foreign;
    Snapshot m_stored;
    /// The presets, in the language of the moment, whose OK without an edit has been tried.
    std::set<std::string> m_probed;
    ModalUser m_modals;
    bool m_loaded = false;
    bool m_failed = false;
    int m_stores = 0;
    int m_deletions = 0;
    int m_loads = 0;
    int m_alerts = 0;
    int m_uneditedOks = 0;
    int m_returned = 0;
};

} // namespace Zelnor::Test

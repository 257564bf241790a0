#pragma once

#include <support/Mutations.h>
#include <support/Support.h>
#include <support/WrappedStorage.h>

#include <Gui/Tevrin/PresetDialog.h>
#include <Gui/Tevrin/PresetTreeWidget.h>

#include <QTimer>

#include <deque>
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
    /// How many questions with Yes and No were answered Yes.
    int yeses = 0;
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
        /// A few user presets, in a storage that does the odd things a real host's may (drawn by the seed):
        /// it announces changes from inside its reads, finds presets while it is read, throws, lists a null
        /// preset, holds user presets that the dialog was not given, or has them stored by another part of
        /// the host.
        Odd,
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
        /// A stored user preset of that name may be replaced only after the user answered Yes to a question.
        bool replacesOnlyAfterYes = false;
    };

    /// One odd thing that the storage does, drawn by the seed.
    struct Quirk
    {
        enum class Kind {
            /// Announces a new or deleted preset, though nothing changed.
            Event,
            /// Finds a preset: stores it and announces it.
            Grow,
            /// Throws the host's exception or a plain one.
            Throw,
        };
        Kind kind = Kind::Throw;
        WrappedStorage::Method method = WrappedStorage::Method::GetPresets;
        /// Of an event: a new preset (or a deleted one). Of a throw: the host's exception (or a plain one).
        bool flag = false;
        /// Of a throw: on every call whose argument is this one (every call where it is empty), rather than
        /// now and then.
        bool always = false;
        std::string argument;
        /// Whether it does its thing at the next call during this action.
        bool armed = false;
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
    /// Another part of the host stores a user preset while the dialog is open.
    Allowed HostStores();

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
    /// The five tabs hold exactly the groups and rows that the storage's presets give, leaving out what the
    /// storage cannot read.
    void CheckTabs();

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
    /// Binds the browser to the storage.
    void Bind();

    void AddForeignPresets(int count);
    // The odd storage.
    Conf::EditablePresetPtr UserCopy(const std::string& name);
    void AddUserPresets(int count);
    void DrawQuirks();
    /// Wraps the storage in one that does the odd things drawn; the plain one stays the host's.
    void WrapStorage();
    void ArmQuirks();
    void OnStorageCall(WrappedStorage::Method method, const std::string& argument);
    /// The storage's list of presets as the host reads it, without its odd doings.
    Conf::PresetList HostList() const;
    /// Whether the storage fails on every call of \a method with \a argument.
    bool AlwaysFails(WrappedStorage::Method method, const std::string& argument) const;

    Mutation Mutate(Property& format);
    int ForeignIndex(const Conf::PresetList& presets);

    Snapshot Take() const;
    int Random(int count);
    bool Chance(int percent);
    QString RandomName();
    QString RandomText();
    void Fail(const std::string& what);

    unsigned m_seed;
    Pool m_pool;
    std::mt19937 m_random;
    std::vector<std::string> m_actions;
    /// The storage that the dialog and the browser are given.
    ClientAPI::PresetStoragePtr m_storage;
    /// The host's own storage, which the checks read: the same, or the one that the odd storage wraps.
    ClientAPI::PresetStoragePtr m_host;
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
    // The odd storage.
    boost::intrusive_ptr<WrappedStorage> m_odd;
    std::vector<Quirk> m_quirks;
    /// Where the null entry stands among the user presets of GetPresets(); -1 without one.
    int m_nullAt = -1;
    /// Whether the dialog is given the built-in presets only.
    bool m_builtInsOnly = false;
    /// Whether the storage's reads are the host's or the test's own, which do nothing odd.
    mutable bool m_quiet = false;
    bool m_inQuirk = false;
    int m_found = 0;
    /// The names that the host stored presets under during the action.
    std::set<std::string> m_hostNames;
    /// Reads that failed once during the action, and presets whose name failed to be read at any time.
    int m_failedReads = 0;
    /// Whether SetPreset or DeletePreset failed during the action.
    bool m_writeFailed = false;
    std::set<std::string> m_unnamed;
    /// Whether a failed read may have left the tabs short, until a refill in an action without one.
    bool m_tabsShort = false;
    int m_refills = 0;
    int m_quirksDone = 0;
    /// The ids that the host reported as used, oldest first.
    std::deque<std::string> m_history;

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

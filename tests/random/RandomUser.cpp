/*
 * Drives a preset dialog and a preset browser with random but repeatable key presses and clicks,
 * and after each action compares the windows and the storage with what that action was allowed to
 * change. Run() draws an action, the action returns an Allowed that names the one store or
 * deletion it may cause, and Check() holds this against the snapshot m_stored, which then becomes
 * the baseline for the next action. ModalUser answers the windows that open meanwhile and has to
 * be armed with Expect() beforehand. The random choices come from one generator seeded in the
 * constructor, so the order of the draws is part of what a seed means. The first failure ends the
 * run and prints the seed with the list of actions, and so do the handlers for a sanitizer death,
 * an abort and an uncaught exception.
 */
#include "RandomUser.h"

#include <support/Rules.h>

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>
#include <Gui/Tevrin/CodecSelectionDialog.h>
#include <Gui/Tevrin/PresetNameDialog.h>
#include <Gui/Tevrin/Settings.h>
#include <Proc/Filters.h>

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#ifdef TEVRIN_SANITIZE
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <csignal>
#include <iostream>
#include <sstream>

namespace Zelnor::Test {

using Conf::IFormatFile;
using Conf::IPreset;
using Core::Property;

namespace {

/// The most answers that the modal windows of one action may take: a user's action opens a few, one after
/// the other, and each closes when it is answered. More means that one stays open or that they open without end.
constexpr int ANSWER_LIMIT = 100;

// The handlers below get no context argument, so they reach the run through this pointer. The
// constructor sets it and the destructor clears it; it does not own the run, and a second
// RandomUser built meanwhile would take it over.
const RandomUser* g_running = nullptr;

/// A sanitizer report ends the process: it still names the seed and the actions.
void PrintReplayOnDeath()
{
    // Null outside the life of a RandomUser: a death at such a time prints nothing here.
    if (g_running)
        std::cerr << g_running->Replay() << '\n';
}

#ifdef TEVRIN_SANITIZE
/// Tells every sanitizer what to do before it ends the process: the one of undefined behaviour, where it is a
/// library of its own, keeps a callback of its own.
void OnSanitizerDeath(void (*callback)())
{
    __sanitizer_set_death_callback(callback);
    // With RTLD_NOLOAD dlopen gives a handle only if the library is already in the process, so a
    // build without it skips the block and nothing new is loaded.
    if (void* undefinedBehaviour = dlopen("libubsan.so.1", RTLD_NOW | RTLD_NOLOAD)) {
        using Setter = void (*)(void (*)());
        // The symbol is looked up in that library's handle, because the plain call above reaches
        // just one of the two copies of the function.
        if (auto* set = reinterpret_cast<Setter>(dlsym(undefinedBehaviour, "__sanitizer_set_death_callback")))
            set(callback);
        // Gives back the reference that dlopen took; the library itself stays loaded, as the
        // process still uses it, and so the callback stays set.
        dlclose(undefinedBehaviour);
    }
}
#endif

/// So does an assertion that fails.
void PrintReplayOnAbort(int signal)
{
    PrintReplayOnDeath();
    // The default action has to be back before the signal is raised again; otherwise the raise
    // would lead into this handler once more instead of ending the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// So does an exception that nothing catches.
[[noreturn]] void PrintReplayAndAbort()
{
    // Null when terminate was called without an exception in flight, for example for a thread
    // destroyed while joinable; then just the replay is printed.
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            // Throwing the exception again is how its type is found out: the two handlers tell a
            // std::exception, which has a text, from anything else.
            std::rethrow_exception(error);
        } catch (const std::exception& escaped) {
            std::cerr << "An exception ended the application: " << escaped.what() << '\n';
        } catch (...) {
            std::cerr << "An exception of an unknown kind ended the application\n";
        }
    }
    PrintReplayOnDeath();
    // std::abort raises SIGABRT, for which the constructor installed PrintReplayOnAbort; without
    // the default action the replay would be printed twice.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

/// Where the settings widget of each filter of a stream lies in the dialog's form.
struct FilterPlace
{
    // The object name of a layout in the dialog, the type of stream that it belongs to, and the
    // child of the stream under which the data of its widget goes; Shown() reads the three
    // together.
    const char* layout;
    std::string type;
    std::string key;
};

const std::vector<FilterPlace>& FilterPlaces()
{
    // Built on the first call and not at start-up, so the table does not depend on the order in
    // which constants of other source files are initialised.
    static const std::vector<FilterPlace> places = {
        {"videoResizeLayout", IPreset::STREAM_TYPE_VIDEO, Proc::IFilterResize::CLASS_ID},
        {"videoCodecLayout", IPreset::STREAM_TYPE_VIDEO, IPreset::KEY_FILTER_VIDEO_CODEC},
        {"videoFrameRateLayout", IPreset::STREAM_TYPE_VIDEO, Proc::IFilterFrameRate::CLASS_ID},
        {"audioCodecLayout", IPreset::STREAM_TYPE_AUDIO, IPreset::KEY_FILTER_AUDIO_CODEC},
        {"audioResampleLayout", IPreset::STREAM_TYPE_AUDIO, Proc::IFilterResample::CLASS_ID},
    };
    return places;
}

/// The shown settings widgets of a layout of the form.
std::vector<Gui::ISettingsWidget*> SettingsWidgetsIn(const QWidget& dialog, const char* layoutName)
{
    std::vector<Gui::ISettingsWidget*> widgets;
    const auto* layout = dialog.findChild<QLayout*>(layoutName);
    // A layout that the dialog does not have counts as one that shows nothing, so callers need no
    // check of their own.
    if (!layout)
        return widgets;
    for (int i = 0; i < layout->count(); ++i) {
        // Null for a spacer or a nested layout. The cast of null gives null, and because settings
        // is tested first, isHidden is not called on it.
        QWidget* widget = layout->itemAt(i)->widget();
        // isHidden asks whether the widget itself was hidden, not whether it can be seen now: a
        // widget on a tab that is not current, or in a dialog that has closed, still counts. Ok()
        // relies on this when it reads the controls after the dialog closed.
        if (auto* settings = dynamic_cast<Gui::ISettingsWidget*>(widget); settings && !widget->isHidden())
            widgets.push_back(settings);
    }
    return widgets;
}

std::string TypeOf(const Property& stream)
{
    // A mutated preset may lack the type or hold it in another kind; both give an empty string,
    // which equals neither stream type.
    const auto type = stream.FindChild(IPreset::KEY_TYPE_ID);
    return type != stream.end() && type->GetType() == PropertyTypes::String ? type->GetString() : std::string();
}

/// The format as the dialog stores it: the DVD format makes its audio keep the input's sample rate and
/// channels, where the preset holds there what its rules allow.
Property Normalized(Property format)
{
    // Any format but a DVD comes back as it was. CheckLoad() and Ok() pass both sides of a
    // comparison through here, so a difference that the dialog makes on its own in these two
    // settings does not count as an edit.
    if (!format.ChildExists(IFormatFile::TAG_CONTAINER)
        || !format[IFormatFile::TAG_CONTAINER].HasSameData(Property("", IFormatFile::FORMAT_DVD)))
        return format;
    const std::string resampler = Gui::JoinPath(IPreset::KEY_STREAMS, "1", "resampleFilter", "resampler");
    if (!format.ChildExistsByPath(resampler) || format.ChildByPath(resampler).GetType() != PropertyTypes::Array)
        return format;
    // Only a value of the setting's own kind that the rules allow gives way; anything else the load mends.
    const std::set<std::string> breaches = Breaches(format, "1");
    Property& settings = format.ChildByPath(resampler);
    const std::vector<std::pair<std::string, Property>> shown = {{"sampleRate", Property("", -1LL)},
                                                                 {"layout", Property("", std::string("unknown"))}};
    // This first pass changes nothing and decides for both settings at once: if one of them is of
    // another kind or is listed as a breach, neither is replaced. A sampleRate held as a string
    // therefore also leaves the layout as it was, while an allowed sampleRate and layout become -1
    // and "unknown".
    for (const auto& [name, value] : shown) {
        const auto held = settings.FindChild(name);
        if (held != settings.end()
            && (held->GetType() != value.GetType()
                || breaches.count(Gui::JoinPath("resampleFilter", "resampler", name))))
            return format;
    }
    for (const auto& [name, value] : shown) {
        // A setting that is absent stays absent; adding it would make two formats look alike of
        // which one lacks it.
        if (settings.ChildExists(name))
            settings[name].CopyDataFrom(value);
    }
    return format;
}

std::string Text(const Property& property)
{
    // The checks compare properties through this text, so the kind of a value and the order of the
    // settings count as far as the serialized form shows them.
    return Gui::Serialized(property);
}

/// The name under which OK stores an edited preset, in the language of the moment.
std::string CustomName()
{
    // Translated anew at each call, because SwitchLanguage() can change the answer between two
    // actions. Call it after the action, while the language in which the dialog stored the preset
    // is still set.
    return QCoreApplication::translate("Zelnor::Gui::PresetDialog", "Custom *").toStdString();
}

/// Types \a text key by key; a character that no key of the test's keyboard makes comes as the text of an
/// unknown key, as an input method gives it.
void Type(QWidget* widget, const QString& text)
{
    // Goes by UTF-16 units: a character outside the basic plane, such as an emoji, arrives as two
    // events, one for each surrogate. The printable ASCII range ends before 127, which is the
    // delete character.
    for (const QChar c : text) {
        if (c >= ' ' && c < QChar(127))
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ClickCentre(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

/// Picks an entry of the box's list with the arrow keys, as a user would; an entry that cannot be taken
/// leaves the list open, and the user closes it.
void PickInPopup(QComboBox* box, int row)
{
    box->showPopup();
    // Home gives the count a known start whatever entry was current. For row 3 the keys are Home,
    // Down, Down, Down, Return.
    QTest::keyClick(box->view(), Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    if (box->view()->isVisible())
        QTest::keyClick(box->view(), Qt::Key_Escape);
}

/// While it lives, the storage cannot write: a file stands where its folder of user presets was.
class UnwritableStorage
{
public:
    UnwritableStorage()
        : m_folder(QDir(DataFolder()).filePath(QStringLiteral("presets")))
        , m_aside(m_folder + QStringLiteral(".aside"))
    {
        // The folder may not exist yet if nothing was stored so far; then there is nothing to move
        // aside, and the destructor just removes the file.
        if (QFileInfo::exists(m_folder))
            QDir().rename(m_folder, m_aside);
        WriteFile(m_folder, "not a folder");
    }

    ~UnwritableStorage()
    {
        // The file has to go first, since the folder cannot take back a name that is in use.
        QFile::remove(m_folder);
        if (QFileInfo::exists(m_aside))
            QDir().rename(m_aside, m_folder);
    }

    // Each object undoes its own change in the destructor; a copy would undo it a second time and
    // could remove what the first put back.
    UnwritableStorage(const UnwritableStorage&) = delete;
    UnwritableStorage& operator=(const UnwritableStorage&) = delete;

private:
    // Has to be declared before m_aside, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    QString m_folder;
    QString m_aside;
};

/// Every row of a tree, top-level rows first in order, each followed by its children.
QList<QTreeWidgetItem*> Rows(const QTreeWidget* tree)
{
    // Goes two levels deep, the top-level rows and their children; rows below those are not
    // listed.
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        rows << row;
        for (int child = 0; child < row->childCount(); ++child)
            rows << row->child(child);
    }
    return rows;
}

} // namespace

ModalUser::ModalUser()
    : ModalResponder(0)
{}

void ModalUser::Expect(std::optional<QString> name, bool overwrite)
{
    // Without a name no name dialog is expected, and one that opens is recorded as an unexpected
    // window. onNameDialog is not reset here: whoever sets it also clears it, as SaveAs() does.
    m_name = std::move(name);
    m_overwrite = overwrite;
    nameDialogs = 0;
    yeses = 0;
    alerts.clear();
    hung = false;
    m_answers = 0;
}

void ModalUser::Answer(QWidget* modal)
{
    // Windows 1 to 100 get an answer; from the 101st on each is just closed and the run is marked
    // as hung, which CheckAfter() turns into a failure. Closing it matters, because a modal window
    // left open would keep the click that opened it from returning.
    if (++m_answers > ANSWER_LIMIT) {
        hung = true;
        modal->close();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Recorded whatever the answer will be: the checks use the list to tell a refusal that was
        // explained to the user from a silent one.
        alerts << box->text();
        // A box with a Yes button is a question, answered by m_overwrite; another box is a message
        // to be acknowledged with OK. A box with neither gives null and is rejected below.
        QAbstractButton* answer = box->button(QMessageBox::Yes)
                                      ? box->button(m_overwrite ? QMessageBox::Yes : QMessageBox::No)
                                      : box->button(QMessageBox::Ok);
        // CheckStorage() reads this count: with zero, a Save as may not have replaced a stored
        // preset.
        if (answer && answer == box->button(QMessageBox::Yes))
            ++yeses;
        if (answer)
            answer->click();
        else
            box->reject();
        return;
    }
    auto* names = qobject_cast<PresetNameDialog*>(modal);
    if (!names || !m_name) {
        // CheckAfter() finds such windows by the start of this text, so the words "unexpected
        // window" have to stay the same in both places.
        alerts << QStringLiteral("unexpected window %1").arg(modal->metaObject()->className());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    // The name is typed once; a dialog that is still open afterwards is cancelled.
    if (++nameDialogs > 1) {
        names->reject();
        return;
    }
    // Called before the name is typed, which is the last moment before the dialog can store. By
    // then the name dialog has taken the focus, so an edit in the dialog behind it has ended.
    if (onNameDialog)
        onNameDialog();
    auto* edit = names->findChild<QLineEdit*>("presetNameEdit");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    const bool typable =
        std::all_of(m_name->begin(), m_name->end(), [](QChar c) { return c >= ' ' && c < QChar(127); });
    // Long names and those beyond printable ASCII go in at once with insert, which still applies
    // the edit's validator and length limit; the rest are typed. The name of 1000 characters thus
    // takes one call and not 1000 key events.
    if (m_name->size() > 40 || !typable)
        edit->insert(*m_name);
    else
        QTest::keyClicks(edit, *m_name);
    QPushButton* ok = names->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // A name that the dialog does not accept leaves OK disabled; the window is then cancelled, as
    // it would otherwise wait for an answer without end.
    if (ok->isEnabled())
        ClickCentre(ok);
    else
        names->reject();
}

RandomUser::RandomUser(unsigned seed, Pool pool)
    : m_seed(seed)
    , m_pool(pool)
    , m_random(seed)
    , m_storage(OpenStorage())
    , m_host(m_storage)
    , m_browser(std::make_unique<Gui::PresetTreeWidget>())
{
    // Set before the handlers are installed, so that a death while the presets are added or the
    // first dialog is opened already names the seed.
    g_running = this;
#ifdef TEVRIN_SANITIZE
    OnSanitizerDeath(PrintReplayOnDeath);
#endif
    std::set_terminate(PrintReplayAndAbort);
    std::signal(SIGABRT, PrintReplayOnAbort);
    if (pool == Pool::Foreign)
        AddForeignPresets(12);
    if (pool == Pool::Odd) {
        AddUserPresets(5);
        DrawQuirks();
        WrapStorage();
    }
    // Connected before Bind() fills the browser, so a reset of the model by that first fill is
    // counted too.
    QObject::connect(Find<QTreeWidget>(m_browser.get(), "formatsTree")->model(),
                     &QAbstractItemModel::modelAboutToBeReset, [this] { ++m_refills; });
    m_browser->resize(360, 500);
    Bind();
    // Taken after the presets of the pool are in the storage, so these are no stores of an action,
    // and before the dialog opens, so that a store caused by the opening shows up in the first
    // check of Run().
    m_stored = Take();
    OpenDialog(nullptr);
}

RandomUser::~RandomUser()
{
    // Cleared first, so that a death while the members are destroyed does not read a
    // half-destroyed run.
    g_running = nullptr;
    std::set_terminate(nullptr);
    std::signal(SIGABRT, SIG_DFL);
    // The storage outlives the run in the windows that close now.
    if (m_odd) {
        m_odd->before = nullptr;
        m_odd->distortPresets = nullptr;
    }
}

void RandomUser::Run(int actions)
{
    // Allows nothing: opening the first dialog may not change the storage.
    Check("open", {});
    for (int i = 0; i < actions && !m_failed; ++i) {
        // An OK, a Cancel or a pick in the browser closes the dialog. The next turn then does
        // nothing but open a new one, which counts as an action of its own.
        if (!DialogIsOpen()) {
            m_actions.emplace_back("reopen");
            ArmQuirks();
            const Allowed allowed = Reopen(Chance(30), m_picked);
            // Cleared after the call and not before it, because Reopen() takes the id by
            // reference.
            m_picked.clear();
            Check("reopen", allowed);
            continue;
        }

        // One draw decides both the window to activate and the action, so the range 86 to 91 in
        // the next statement has to match the one of "browse" in the chain below.
        const int dice = Random(100);
        // A user's click on a window makes it the active one, whose edits then lose the focus as they should.
        QWidget* window = dice >= 86 && dice < 92 ? static_cast<QWidget*>(m_browser.get()) : m_dialog.get();
        if (window->isVisible() && QApplication::activeWindow() != window) {
            window->activateWindow();
            if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
                Fail("the window does not become active");
        }
        std::string action;
        Allowed allowed;
        // Actions set this when they make the dialog load a preset; CheckAfter() then runs the
        // checks of a load, which are wrong after an edit.
        m_loaded = false;
        // The default for an action: no name dialog is expected and questions are answered No.
        // SaveAs() arms the modal user again with its own name and answer.
        m_modals.Expect(std::nullopt, false);
        ArmQuirks();
        const auto act = [&](const std::string& name, auto&& run) {
            action = name;
            // Noted before the action runs, so that a crash in the middle of it is in the replay;
            // the action then appends its details to this last entry.
            m_actions.push_back(name);
            try {
                // If the action throws, allowed stays empty, and the check that follows permits no
                // change of the storage.
                allowed = run();
            } catch (const std::exception& error) {
                Fail(std::string("an exception escaped: ") + error.what());
            }
        };
        // The bounds are running totals of percent: 12 for a pick, 43 for an edit, 7 and 3 for
        // Save as, 4 for OK, 2 for Cancel, 6 for Delete, 3 for the language, 6 for the tab and 6
        // for the browser. Reopening gets the last 8, or 5 in the odd pool, where the host's store
        // takes 3. Moving a bound changes what a known seed replays.
        if (dice < 12)
            act("pick a preset", [this] { return PickPreset(); });
        else if (dice < 55)
            act("edit a control", [this] { return EditControl(); });
        else if (dice < 62)
            act("save as", [this] { return SaveAs(false); });
        else if (dice < 65)
            act("type, then save as", [this] { return SaveAs(true); });
        else if (dice < 69)
            act("ok", [this] { return Ok(Chance(30)); });
        else if (dice < 71)
            act("cancel", [this] { return Cancel(); });
        else if (dice < 77)
            act("delete", [this] { return Delete(); });
        else if (dice < 80)
            act("switch the language", [this] { return SwitchLanguage(); });
        else if (dice < 86)
            act("switch the tab", [this] { return SwitchTab(); });
        else if (dice < 92)
            act("browse", [this] { return Browse(); });
        else if (m_pool == Pool::Odd && dice < 95)
            act("the host stores a preset", [this] { return HostStores(); });
        else
            act("reopen", [this] { return Reopen(Chance(50), std::string()); });
        Check(action, allowed);
    }
    // Counts by the note that SaveAs() and Ok() append to their action, so the search text has to
    // match theirs.
    const auto refused = std::count_if(m_actions.begin(), m_actions.end(), [](const std::string& action) {
        return action.find("cannot write") != std::string::npos;
    });
    std::cerr << "Seed " << m_seed << ": " << m_actions.size() << " actions, " << m_stores << " stores, " << m_deletions
              << " deletions, " << m_loads << " loads checked, " << m_uneditedOks << " unedited OKs of a load, "
              << m_returned << " stored presets reopened, " << m_alerts << " alerts, " << refused
              << " on a storage that cannot write";
    if (m_pool == Pool::Odd)
        std::cerr << ", " << m_quirksDone << " odd doings of the storage";
    std::cerr << '\n';
}

// Presets from elsewhere

/// Stores presets made from the built-ins as another machine, an older version, a hand or a host might
/// have written them.
void RandomUser::AddForeignPresets(int count)
{
    const Conf::PresetList builtIns = StandIn::BuiltInPresets().presets;
    for (int i = 0; i < count; ++i) {
        const Conf::PresetPtr& original = builtIns[Random(static_cast<int>(builtIns.size()))];
        const Conf::EditablePresetPtr preset = CopyOf(original);
        // The changes are made on this one format, one after the other, so a later one may meet
        // what an earlier one left; the order in made is the order in which CheckLoad() applies
        // them again.
        Property format = preset->GetFormat();
        std::vector<Mutation> made;
        for (int change = 0, changes = 1 + Random(3); change < changes; ++change)
            made.push_back(Mutate(format));
        preset->SetFormat(format);
        std::string kinds;
        for (const Mutation& mutation : made)
            kinds += ", " + mutation.path + " " + mutation.what;
        // The number keeps the names apart even if two presets start from the same original with
        // the same changes; the paths and kinds of change make a failure readable.
        preset->SetName("Foreign " + std::to_string(i) + ": " + preset->GetName() + kinds);
        preset->AddTag(IPreset::KEY_USER_PRESET);
        preset->RemoveTag(IPreset::KEY_DEFAULT_PRESET);
        m_storage->SetPreset(preset);
        // Keeps the format before the changes along with the changes, from which CheckLoad() works
        // out what the dialog should show.
        m_foreign.insert_or_assign(preset->GetId(), Foreign{original->GetFormat(), made});
    }
}

/// One change of the table of mutations at a random place of \a format; now and then a codec that the format
/// does not offer, that has no encoder here or that is unknown, or the streams of another format in a DVD.
Mutation RandomUser::Mutate(Property& format)
{
    const int dice = Random(100);
    // A draw of 0 to 7 makes a DVD, and 8 to 19 another codec. A format without a container lets 0
    // to 7 fall through to the codec, and a format in which neither applies takes a change from
    // the table.
    if (dice < 8 && format.ChildExists(IFormatFile::TAG_CONTAINER)) {
        Mutation dvd{IFormatFile::TAG_CONTAINER, "a DVD", Property("", IFormatFile::FORMAT_DVD), false};
        format = Mutated(format, dvd);
        return dvd;
    }
    if (dice < 20 && format.ChildExists(IPreset::KEY_STREAMS) && format[IPreset::KEY_STREAMS].Count() > 0) {
        Property& streams = format[IPreset::KEY_STREAMS];
        const std::size_t index = static_cast<std::size_t>(Random(static_cast<int>(streams.Count())));
        const bool isVideo = TypeOf(streams[index]) == IPreset::STREAM_TYPE_VIDEO;
        static const std::vector<std::string> audio = {"flac", "pcm_u16le", "vorbis", "wmav2", "amr_nb", "xyz", ""};
        static const std::vector<std::string> video = {"wmv3", "av1", "h263", "vp8", "prores", "png", ""};
        const std::vector<std::string>& ids = isVideo ? video : audio;
        const std::string& codecKey = isVideo ? IPreset::KEY_FILTER_VIDEO_CODEC : IPreset::KEY_FILTER_AUDIO_CODEC;
        const std::string path =
            JoinPath(IPreset::KEY_STREAMS, streams[index].GetName(), codecKey, Conf::IFormatCodec::TAG_CODEC_ID);
        // An earlier change may have removed the codec's id or made its parent something else;
        // then the table below is used instead.
        if (format.ChildExistsByPath(path)) {
            Mutation codec{path, "another codec", Property("", ids[Random(static_cast<int>(ids.size()))]), false};
            format = Mutated(format, codec);
            return codec;
        }
    }
    // Listed for the format as it is now, since the earlier changes decide which paths it still
    // has.
    const std::vector<Mutation> mutations = MutationsOf(format);
    const Mutation& mutation = mutations[Random(static_cast<int>(mutations.size()))];
    format = Mutated(format, mutation);
    return mutation;
}

/// The index of a random preset from elsewhere in \a presets; -1 without one.
int RandomUser::ForeignIndex(const Conf::PresetList& presets)
{
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(presets.size()); ++i) {
        // CheckStorage() takes replaced and deleted presets out of m_foreign, so these are no
        // longer preferred here.
        if (m_foreign.count(presets[i]->GetId()) != 0)
            indexes.push_back(i);
    }
    return indexes.empty() ? -1 : indexes[Random(static_cast<int>(indexes.size()))];
}

// Actions

RandomUser::Allowed RandomUser::PickPreset()
{
    QComboBox* box = Find<QComboBox>(m_dialog.get(), "presetBox");
    int target = Random(box->count());
    // Presets from elsewhere are few among the built-ins; half the picks go to one of them.
    if (const int foreign = ForeignIndex(DialogPresets()); foreign >= 0 && Chance(50))
        target = foreign;
    m_actions.back() += " #" + std::to_string(target) + " " + box->itemText(target).toStdString();
    const int before = box->currentIndex();
    if (Chance(50)) {
        PickInPopup(box, target);
    } else {
        // On the closed box each Down changes the current entry at once, so the dialog also loads
        // the presets on the way: for row 3 the rows 0, 1 and 2 come first. The list of the other
        // branch passes over them without taking them.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int row = 0; row < target; ++row)
            QTest::keyClick(box, Qt::Key_Down);
    }
    // Picking the entry that is current already loads nothing, and edits made before may still be
    // there, so the checks of a load must not run.
    m_loaded = box->currentIndex() != before;
    return {};
}

std::vector<QWidget*> RandomUser::Controls() const
{
    const auto* debug = m_dialog->findChild<QWidget*>("debugPanel");
    const auto* buttons = m_dialog->findChild<QWidget*>("buttonBox");
    // The preset box and the buttons left out here belong to actions of their own or to none; a
    // random click on one of them could store or delete something that EditControl() does not
    // allow for.
    const QStringList skipped = {"presetBox", "saveAsButton", "deleteButton", "exportButton", "importButton"};
    std::vector<QWidget*> controls;
    for (QWidget* widget : m_dialog->findChildren<QWidget*>()) {
        // Goes by what can be seen at this moment, so controls on a tab that is not current are
        // out of reach until SwitchTab() brings them up.
        if (!widget->isVisible() || !widget->isEnabled() || skipped.contains(widget->objectName())
            || debug->isAncestorOf(widget) || buttons->isAncestorOf(widget))
            continue;
        // The line edit inside a spin box is left out because the spin box stands for it;
        // otherwise it would be drawn twice as often.
        const bool isControl =
            qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractButton*>(widget)
            || qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
            || (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget->parent()));
        if (isControl)
            controls.push_back(widget);
    }
    return controls;
}

RandomUser::Allowed RandomUser::EditControl()
{
    const std::vector<QWidget*> controls = Controls();
    if (controls.empty())
        return {};
    QWidget* control = controls[Random(static_cast<int>(controls.size()))];
    // Tells the box of a codec chooser from other boxes in the replay, since neither class nor
    // object name need show it.
    const bool isCodec = dynamic_cast<Gui::CodecSelectionDialog*>(control->parentWidget()) != nullptr;
    m_actions.back() += std::string(" ") + control->metaObject()->className() + " "
                        + control->objectName().toStdString() + (isCodec ? " (codec)" : "");

    if (auto* box = qobject_cast<QComboBox*>(control)) {
        if (box->count() == 0)
            return {};
        const int target = Random(box->count());
        m_actions.back() += " -> " + box->itemText(target).toStdString();
        PickInPopup(box, target);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        Allowed allowed = TypeInto(edit);
        // Return in a line edit can press the dialog's default button, and the dialog may then
        // close and store like an OK. The result must carry the edited name and format in that
        // case, but need not store, as the typed text may have changed nothing.
        if (Chance(10) && edit->isVisible()) {
            m_actions.back() += ", Return";
            QTest::keyClick(edit, Qt::Key_Return);
            // The edit is committed before the dialog closes; its controls stay as they were then.
            if (!m_dialog->isVisible())
                return {CustomName(), Shown(EditedCopy())[IPreset::KEY_FORMAT], false, {}};
        } else {
            m_actions.back() += ", Tab";
            // Moves the focus on, which ends the edit, so that the check sees the committed value
            // and not a half-typed one.
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        return allowed;
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        static const std::vector<Qt::Key> keys = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                                  Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        const Qt::Key key = keys[Random(static_cast<int>(keys.size()))];
        m_actions.back() += " key " + QKeySequence(key).toString().toStdString();
        slider->setFocus();
        QTest::keyClick(slider, key);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        spin->setFocus();
        if (Chance(50)) {
            const Qt::Key key = Chance(50) ? Qt::Key_Up : Qt::Key_Down;
            m_actions.back() += key == Qt::Key_Up ? " up" : " down";
            QTest::keyClick(spin, key);
        } else {
            const QString text = RandomText();
            m_actions.back() += " types '" + text.toStdString() + "'";
            // The text is selected in the spin box's inner edit, but typed into the spin box
            // itself, which takes the keys as it does from a user.
            auto* edit = spin->findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            Type(spin, text);
        }
        // Ends the edit: a spin box corrects or rejects an unfinished text such as "-" or an empty
        // one when it loses the focus.
        QTest::keyClick(spin, Qt::Key_Tab);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        ClickCentre(button);
    }
    // Changing a control may not store or delete anything, whichever branch ran.
    return {};
}

QString RandomUser::RandomText()
{
    if (Chance(30)) {
        const std::vector<std::string>& odd = OddTexts();
        return QString::fromStdString(odd[Random(static_cast<int>(odd.size()))]);
    }
    // Mixes plain values with text that is hard to take as a number: 99999999999 exceeds 32 bits,
    // "0,5" has a comma, "1e3" an exponent. "%1" and the markup would show up in a message that
    // put the text through arg() or displayed it as rich text.
    static const QStringList texts = {"0",    "1",      "-1",  "7",    "25",          "100",   "999", "1000",
                                      "4000", "123456", "1.5", "0,5",  "99999999999", "-0",    "",    " ",
                                      "abc",  "1e3",    "12x", "1280", "720",         "30000", "%1",  "<b>2</b>"};
    return texts[Random(static_cast<int>(texts.size()))];
}

RandomUser::Allowed RandomUser::TypeInto(QLineEdit* edit)
{
    const QString text = RandomText();
    m_actions.back() += " types '" + text.toStdString() + "'";
    // The edit is left uncommitted on purpose for the callers: EditControl() ends it with a key,
    // while in SaveAs() and Ok() the click on the button has to do so.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    Type(edit, text);
    return {};
}

QString RandomUser::RandomName()
{
    // Names that a storage in files or a message may trip over: path separators, 1000 characters,
    // blanks, emoji, placeholders and markup. "Mine", "mine" and "MINE" differ in case alone, and
    // "Custom *" is the untranslated name under which an OK stores.
    static const QStringList fixed = {
        "../x",
        "..\\..\\x",
        "/etc/passwd",
        "\"quoted\" 'name'",
        QString(1000, 'n'),
        QString::fromUtf8("\xF0\x9F\x8E\xAC film \xF0\x9F\x98\x80"),
        "%1 %2",
        "<b>bold</b> <img src=x>",
        "Mine",
        "mine",
        "MINE",
        "",
        "   ",
        "\t",
        " padded ",
        "a/b:c*d?e",
        "Custom *",
        "mp4-720p",
    };
    // Names of presets that exist, so that saving meets a namesake.
    const Conf::PresetList presets = DialogPresets();
    if (!presets.empty() && Chance(25))
        return QString::fromStdString(presets[Random(static_cast<int>(presets.size()))]->GetName());
    // Names of user presets that the storage holds, also where the dialog does not list them.
    if (m_pool == Pool::Odd && Chance(25)) {
        Conf::PresetList users;
        m_host->GetPresetsByTag(IPreset::KEY_USER_PRESET, users);
        if (!users.empty())
            return QString::fromStdString(users[Random(static_cast<int>(users.size()))]->GetName());
    }
    return fixed[Random(fixed.size())];
}

RandomUser::Allowed RandomUser::SaveAs(bool typeFirst)
{
    auto* saveAs = Find<QToolButton>(m_dialog.get(), "saveAsButton");
    if (typeFirst) {
        std::vector<QLineEdit*> edits;
        for (QWidget* control : Controls()) {
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                edits.push_back(edit);
        }
        // Typing without leaving the edit is the point: the settings captured later have to
        // contain this text if the dialog commits it before it stores.
        if (!edits.empty())
            TypeInto(edits[Random(static_cast<int>(edits.size()))]);
    }
    const QString name = RandomName();
    const bool overwrite = Chance(70);
    m_actions.back() += " '" + name.left(60).toStdString() + (name.size() > 60 ? "...'" : "'")
                        + (overwrite ? ", overwriting" : ", not overwriting");
    const bool unwritable = Chance(25);
    if (unwritable)
        m_actions.back() += ", on a storage that cannot write";
    // Remembered before the click, to see afterwards that a refused Save as left the list and the
    // chosen preset alone.
    const QStringList presetNames = Items(Find<QComboBox>(m_dialog.get(), "presetBox"));
    const Conf::PresetPtr preset = ShownPreset();
    // The name dialog takes the focus from an edit, which ends the edit before anything is stored.
    Property shown("");
    m_modals.Expect(name, overwrite);
    // Captures the settings while the name dialog is open, after the edit has ended and before the
    // dialog loads what it stored. The lambda refers to a local variable, so it has to be removed
    // again before this method returns.
    m_modals.onNameDialog = [this, &shown] { shown = Shown(EditedCopy()); };
    {
        // The block ends right after the click, which puts the folder back before the checks below
        // read the storage. The optional lets the same click serve both cases.
        std::optional<UnwritableStorage> failing;
        if (unwritable)
            failing.emplace();
        ClickCentre(saveAs);
    }
    m_modals.onNameDialog = nullptr;
    // Still empty if no name dialog opened or the dialog had no copy to show; then nothing may
    // have been stored.
    if (shown.IsEmpty())
        return {};
    if (unwritable || m_writeFailed) {
        // A refusal changes nothing in the dialog and loses no edit.
        if (Take() == m_stored && PresetNameDialog::CheckPresetNameIsValid(name) && m_modals.alerts.isEmpty())
            Fail("the storage refused to store, and the dialog said nothing");
        if (Items(Find<QComboBox>(m_dialog.get(), "presetBox")) != presetNames || ShownPreset() != preset)
            Fail("a refused Save as changed the dialog's presets");
        if (Text(EditedCopy()[IPreset::KEY_FORMAT]) != Text(shown[IPreset::KEY_FORMAT]))
            Fail("a refused Save as lost the edits");
        return {};
    }
    // The dialog loads what it stored.
    m_loaded = Take() != m_stored;
    // Storing is permitted but not demanded: the name may have been refused or the question
    // answered No. If something is stored, it has this name and the format captured above.
    Allowed allowed{name.toStdString(), shown[IPreset::KEY_FORMAT], false, {}};
    allowed.replacesOnlyAfterYes = true;
    return allowed;
}

RandomUser::Allowed RandomUser::Ok(bool typeFirst)
{
    if (typeFirst) {
        // Types into one edit at the most: each edit has an even chance until one is taken, and it
        // may turn out that none is.
        for (QWidget* control : Controls()) {
            if (auto* edit = qobject_cast<QLineEdit*>(control); edit && Chance(50)) {
                TypeInto(edit);
                break;
            }
        }
    }
    const Conf::PresetPtr preset = ShownPreset();
    // A dialog that stays open must still offer the same result as before the click, so this is
    // read first.
    const Conf::PresetPtr resultBefore = m_dialog->GetConvertationPreset();
    auto* ok = m_dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    const bool unwritable = Chance(25);
    if (unwritable) {
        m_actions.back() += ", on a storage that cannot write";
        // Lives for the one click; at the closing brace the folder is back, and the checks read a
        // working storage.
        const UnwritableStorage failing;
        ClickCentre(ok);
    } else {
        ClickCentre(ok);
    }
    if (unwritable || m_writeFailed) {
        // Unless it returns the unedited preset, the refused OK keeps the dialog open as it was.
        if (m_dialog->isVisible() && m_dialog->GetConvertationPreset() != resultBefore)
            Fail("a refused OK changed the dialog's result");
        // Goes on in just one case: the dialog closed and returned the shown preset itself, which
        // needs no write. The comparison below then still finds out whether an edit was lost.
        if (m_dialog->isVisible() || m_dialog->GetConvertationPreset() != preset)
            return {};
    }
    if (m_dialog->isVisible())
        return {};
    // The click took the focus from an edit, which ended the edit before anything was stored; the controls
    // still show what they showed then.
    const Property shown = Shown(EditedCopy());

    // An unedited OK returns the preset itself; the result must then show nothing else.
    const Conf::PresetPtr result = m_dialog->GetConvertationPreset();
    // Identity and not equality: the same object means that nothing was stored, so an empty
    // Allowed follows. The two formats go through Normalized() because a DVD's audio may show
    // other values than the preset holds.
    if (result == preset) {
        if (Text(Normalized(shown[IPreset::KEY_FORMAT])) != Text(Normalized(preset->GetFormat())))
            Fail("OK returned the preset unedited, but the dialog showed:\n" + Text(shown[IPreset::KEY_FORMAT])
                 + "\nand the preset holds:\n" + Text(preset->GetFormat()));
        return {};
    }
    if (!result)
        Fail("OK returned no preset");
    else if (Text(result->GetFormat()) != Text(shown[IPreset::KEY_FORMAT]))
        Fail("OK returned another format than the dialog showed:\n" + Text(result->GetFormat()));
    // A result of its own means that the edit was stored, so here the store is demanded. If
    // "Custom *" already held the same data the snapshot shows no change, which CheckStorage()
    // accepts.
    return {CustomName(), shown[IPreset::KEY_FORMAT], true, {}};
}

RandomUser::Allowed RandomUser::Cancel()
{
    if (Chance(50))
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    else
        ClickCentre(m_dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel));
    if (m_dialog->isVisible())
        Fail("Cancel left the dialog open");
    else if (m_dialog->GetConvertationPreset() != m_initial)
        Fail("Cancel returned another preset than the dialog was opened with");
    return {};
}

RandomUser::Allowed RandomUser::Delete()
{
    auto* button = Find<QToolButton>(m_dialog.get(), "deleteButton");
    const Conf::PresetPtr preset = ShownPreset();
    // The button must be enabled exactly for a preset with the user tag; both directions are
    // checked, this one for a button that is disabled.
    if (!button->isEnabled()) {
        if (preset && preset->HasTag(IPreset::KEY_USER_PRESET))
            Fail("Delete is disabled for the user preset " + preset->GetName());
        return {};
    }
    if (!preset || !preset->HasTag(IPreset::KEY_USER_PRESET))
        Fail("Delete is enabled for a preset that is no user preset");
    m_actions.back() += " " + (preset ? preset->GetName().substr(0, 60) : std::string("(none)"));
    ClickCentre(button);
    // After a deletion the dialog shows another preset, which it has just loaded.
    m_loaded = Take() != m_stored;
    Allowed allowed;
    // The one id that may disappear. Run() has armed the modal user with No, so a question before
    // deleting keeps the preset; the recorded alert then explains to CheckStorage() why nothing is
    // gone.
    allowed.deletedId = preset ? preset->GetId() : std::string();
    return allowed;
}

RandomUser::Allowed RandomUser::SwitchLanguage()
{
    // The object's life is the life of the other language: destroying it returns to the first one.
    // CheckLoad() takes m_language as the sign of which of the two is set.
    if (m_language)
        m_language.reset();
    else
        m_language = std::make_unique<OtherLanguage>();
    // A change of the language reaches the widgets as events, which have to be handled before the
    // checks read the texts.
    ProcessEvents();
    return {};
}

RandomUser::Allowed RandomUser::SwitchTab()
{
    auto* tabs = Find<QTabWidget>(m_dialog.get(), "mediaDataWidget");
    if (!tabs->isVisible() || tabs->count() < 2)
        return {};
    QTabBar* bar = tabs->tabBar();
    const int target = Random(bar->count());
    m_actions.back() += " " + std::to_string(target);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(target).center());
    return {};
}

RandomUser::Allowed RandomUser::Reopen(bool restart, const std::string& initialId)
{
    if (restart) {
        m_actions.back() += ", restarting the storage";
        // The dialog holds the old storage, so it goes before the storage is replaced; the events
        // that its end leaves behind are handled next.
        m_dialog.reset();
        ProcessEvents();
        // Both names get the newly opened storage. The windows are given m_storage, while the
        // checks read through m_host, and WrapStorage() follows below only after the comparison,
        // which thus sees the storage as it is.
        m_storage = m_host = OpenStorage();
        // What was stored is there after a restart.
        const Snapshot reopened = Take();
        if (reopened != m_stored)
            Fail("the storage holds other presets after a restart");
        m_stored = reopened;
        if (m_pool == Pool::Odd)
            WrapStorage();
        Bind();
    }
    Conf::PresetPtr initial = initialId.empty() ? nullptr : m_host->GetPreset(initialId);
    const Conf::PresetList& presets = m_host->GetPresets();
    // Without a picked preset, 70 percent of the openings choose one at random, and half of those
    // prefer one from elsewhere if there is any; the rest open with null.
    if (!initial && Chance(70)) {
        const int foreign = ForeignIndex(presets);
        initial = presets[foreign >= 0 && Chance(50) ? foreign : Random(static_cast<int>(presets.size()))];
    }
    m_actions.back() += " on " + (initial ? initial->GetName().substr(0, 60) : std::string("the first preset"));
    OpenDialog(initial);
    // Compares the objects themselves: the dialog has to show the very preset it was given and not
    // an equal one.
    if (initial && ShownPreset() != initial)
        Fail("the dialog opened on another preset than " + initial->GetId());
    m_loaded = true;
    return {};
}

RandomUser::Allowed RandomUser::Browse()
{
    // After a hide the browser refuses to show for a moment.
    if (!ShowOnceAllowed(*m_browser)) {
        Fail("the browser does not show again");
        return {};
    }
    auto* search = Find<QLineEdit>(m_browser.get(), "search");
    const int dice = Random(100);
    // Of the draws, 40 percent search, 20 percent change the tab and 40 percent click a row.
    if (dice < 40) {
        static const QStringList texts = {"mp", "MP4", "720", "x", "../", "%1", "<b>", "my", "Mine", "zzz", "3"};
        QString text = texts[Random(texts.size())];
        // Clears the search in 40 percent of the cases, so that the full list comes back now and
        // then.
        if (Chance(40))
            text.clear();
        m_actions.back() += " search '" + text.toStdString() + "'";
        search->setFocus();
        search->selectAll();
        QTest::keyClick(search, Qt::Key_Delete);
        QTest::keyClicks(search, text);
    } else if (dice < 60) {
        auto* tabs = Find<QTabWidget>(m_browser.get(), "treeTab");
        const int target = Random(tabs->count());
        m_actions.back() += " tab " + std::to_string(target);
        if (tabs->isTabEnabled(target))
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(target).center());
    } else {
        auto* tabs = Find<QTabWidget>(m_browser.get(), "treeTab");
        auto* tree = tabs->currentWidget()->findChild<QTreeWidget*>();
        if (!tree)
            return {};
        QList<QTreeWidgetItem*> shown;
        for (QTreeWidgetItem* row : Rows(tree)) {
            // A row below a collapsed parent is not hidden by itself, yet it has no place on the
            // screen to click.
            if (!row->isHidden() && (!row->parent() || row->parent()->isExpanded()))
                shown << row;
        }
        if (shown.isEmpty())
            return {};
        QTreeWidgetItem* row = shown[Random(static_cast<int>(shown.size()))];
        // A row that groups presets carries no id; the text is then empty, and the click should
        // pick nothing.
        const std::string id = row->data(0, Gui::PresetIdRole).toString().toStdString();
        m_actions.back() += " click " + (id.empty() ? "a group" : id.substr(0, 60));
        std::string picked;
        // Listens for this one click: the lambda writes into a local variable, so the connection
        // is cut right after it.
        const QMetaObject::Connection connection =
            QObject::connect(m_browser.get(), qOverload<std::string>(&Gui::PresetTreeWidget::PresetSelected),
                             [&picked](const std::string& presetId) { picked = presetId; });
        // Has to come before the rectangle is asked for, which is in coordinates of the viewport
        // and would lie outside it for a row out of sight.
        tree->scrollToItem(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
        QObject::disconnect(connection);
        if (!picked.empty()) {
            if (!m_host->GetPreset(picked))
                Fail("the browser picked the unknown preset " + picked);
            if (picked != id)
                Fail("the browser picked " + picked + " for a click on " + id);
            m_browser->AddPresetToLastUsedHistory(picked);
            // Mirrors the history that the browser should keep, oldest first and without
            // duplicates: with a, b, c in it, picking a gives b, c, a. What exceeds the limit
            // drops out at the front.
            m_history.erase(std::remove(m_history.begin(), m_history.end(), picked), m_history.end());
            m_history.push_back(picked);
            while (static_cast<int>(m_history.size()) > Gui::Settings::lastUsedPresetsHistoryLengthDefault)
                m_history.pop_front();
            // The host opens the dialog on the picked preset.
            m_picked = picked;
            // The dialog is merely hidden; Run() then finds it closed and reopens it on m_picked
            // in the next turn.
            m_dialog->hide();
        }
    }
    return {};
}

// The dialog as the user sees it

// The host that calls these meets what the storage throws; a failure of a read that works again the next time
// is the host's to show. Anything else is the library's.
void RandomUser::Bind()
{
    // If the count has grown when an exception arrives, the storage caused it by a failed read and
    // the run goes on; if it has not, the exception is the library's own and a failure.
    const int failedReads = m_failedReads;
    try {
        m_browser->Initialize(m_storage);
    } catch (const std::exception& error) {
        if (m_failedReads == failedReads)
            Fail(std::string("an exception escaped from the browser's Initialize: ") + error.what());
        else if (!m_actions.empty())
            m_actions.back() += " (the browser's Initialize met a failed read)";
    }
}

void RandomUser::OpenDialog(const Conf::PresetPtr& initial)
{
    // The old dialog is gone, and its pending events are handled, before the new one is built, so
    // that two of them do not react to the same storage.
    m_dialog.reset();
    ProcessEvents();
    m_initial = initial;
    // A host that gives the dialog the built-ins only still gives it the preset that it opens it on.
    Conf::PresetList presets = m_builtInsOnly ? StandIn::BuiltInPresets().presets : HostList();
    if (m_builtInsOnly && initial && std::find(presets.begin(), presets.end(), initial) == presets.end())
        presets.push_back(initial);
    const int failedReads = m_failedReads;
    try {
        m_dialog = std::make_unique<Gui::PresetDialog>(m_storage, presets, initial, true, nullptr);
    } catch (const std::exception& error) {
        if (m_failedReads == failedReads)
            Fail(std::string("an exception escaped from the dialog's constructor: ") + error.what());
        else
            m_actions.back() += " (the dialog's constructor met a failed read, and the host opens it again)";
        // The second attempt runs with m_quiet set and outside the try: an exception from it goes
        // to the caller. A dialog therefore exists whenever this method returns normally.
        m_quiet = true;
        m_dialog = std::make_unique<Gui::PresetDialog>(m_storage, presets, initial, true, nullptr);
        m_quiet = false;
    }
    m_dialog->show();
    m_dialog->activateWindow();
    ProcessEvents();
}

bool RandomUser::DialogIsOpen() const
{
    // A closed dialog is hidden and stays alive until the next OpenDialog(), so its result can
    // still be read; that is why both conditions are needed.
    return m_dialog && m_dialog->isVisible();
}

Conf::PresetList RandomUser::DialogPresets() const
{
    // Built-in presets come first, then the user's. ShownPreset() uses the numbers in the box's
    // data as indexes into this list, so the order has to be the dialog's own: with 40 built-ins,
    // 42 is the third user preset.
    Conf::PresetList presets = StandIn::BuiltInPresets().presets;
    const Conf::PresetList users = m_dialog->GetUserPresets();
    std::copy_if(users.begin(), users.end(), std::back_inserter(presets),
                 [](const Conf::PresetPtr& preset) { return preset != nullptr; });
    return presets;
}

Conf::PresetPtr RandomUser::ShownPreset() const
{
    const auto* box = Find<QComboBox>(m_dialog.get(), "presetBox");
    const Conf::PresetList presets = DialogPresets();
    // The row of the box is not the index, because a preset may be left out of the box; the number
    // comes from the entry's data. Without a current entry the answer is null.
    const int index = box->currentIndex() >= 0 ? box->currentData().toInt() : -1;
    return index >= 0 && index < static_cast<int>(presets.size()) ? presets[index] : nullptr;
}

Property RandomUser::EditedCopy() const
{
    // The dialog's working copy is read from the text it displays as JSON. An empty text gives an
    // empty property, which callers take as no preset being loaded.
    const std::string json = Find<QTextBrowser>(m_dialog.get(), "json")->toPlainText().toStdString();
    return json.empty() ? Property("") : Gui::Deserialized(json);
}

/// The copy with every setting that a shown settings widget holds put in.
Property RandomUser::Shown(Property copy) const
{
    if (!copy.ChildExists(IPreset::KEY_FORMAT))
        return copy;
    Property& format = copy[IPreset::KEY_FORMAT];
    for (Gui::ISettingsWidget* widget : SettingsWidgetsIn(*m_dialog, "formatLayout")) {
        // Settings are put in one by one, so children of the format that the widget does not hold,
        // such as the streams, stay.
        for (const Property& setting : widget->GetData())
            format.SetChild(setting.GetName(), setting);
    }
    const auto* tabs = Find<QTabWidget>(m_dialog.get(), "mediaDataWidget");
    // If the tabs are hidden, no control shows anything of the streams, and the copy keeps them as
    // they are.
    if (!format.ChildExists(IPreset::KEY_STREAMS) || tabs->isHidden())
        return copy;
    for (Property& stream : format[IPreset::KEY_STREAMS]) {
        // A preset from elsewhere may hold a plain value where a stream should be; it has no
        // filters to fill in.
        if (stream.GetType() != PropertyTypes::Array)
            continue;
        const std::string type = TypeOf(stream);
        const QWidget* page =
            m_dialog->findChild<QWidget*>(type == IPreset::STREAM_TYPE_VIDEO ? "videoTab" : "audioTab");
        // A page that was taken out of the tabs shows nothing to the user, even if its widgets
        // still exist.
        if (!page || tabs->indexOf(const_cast<QWidget*>(page)) < 0)
            continue;
        for (const FilterPlace& place : FilterPlaces()) {
            if (place.type != type)
                continue;
            for (Gui::ISettingsWidget* widget : SettingsWidgetsIn(*m_dialog, place.layout))
                stream.SetChild(place.key, widget->GetData());
        }
    }
    return copy;
}

// Checks

RandomUser::Snapshot RandomUser::Take() const
{
    Snapshot snapshot;
    // Reads through m_host and keeps the full text of each preset by id, tags and name included,
    // so that CheckStorage() notices a change outside the format as well.
    for (const Conf::PresetPtr& preset : m_host->GetPresets())
        snapshot[preset->GetId()] = Text(preset->GetData());
    return snapshot;
}

void RandomUser::Check(const std::string& action, const Allowed& allowed)
{
    // A check that throws, for example on data it cannot parse, becomes a failure with the replay
    // instead of ending the test run.
    try {
        CheckAfter(action, allowed);
    } catch (const std::exception& error) {
        Fail("a check after " + action + " met what it cannot read: " + error.what());
    }
}

void RandomUser::CheckAfter(const std::string& action, const Allowed& allowed)
{
    ProcessEvents();
    if (m_modals.hung)
        Fail("a modal window stayed open");
    for (const QString& alert : m_modals.alerts) {
        if (alert.startsWith("unexpected window"))
            Fail(alert.toStdString());
    }
    // Counted before the loop below, because OkUnedited() arms the modal user again and so empties
    // the list.
    m_alerts += static_cast<int>(m_modals.alerts.size());
    // What a user typed is stored in the kinds of its settings, and what was stored comes back as it is.
    for (const std::string& id : CheckStorage(allowed)) {
        if (const Conf::PresetPtr preset = m_host->GetPreset(id))
            CheckKinds("the stored " + id, preset->GetFormat());
        CheckStoredReturnsItself(id);
    }
    if (DialogIsOpen()) {
        CheckDialog();
        if (m_loaded) {
            ++m_loads;
            CheckLoad();
        }
    }
    CheckBrowser();
    // Picks up failures that the test framework recorded without Fail(), so that these also stop
    // the run and print the replay.
    if (testing::Test::HasFailure() && !m_failed)
        Fail("after " + action);
}

std::vector<std::string> RandomUser::CheckStorage(const Allowed& allowed)
{
    const Snapshot now = Take();
    std::vector<std::string> added;
    std::vector<std::string> changed;
    std::vector<std::string> removed;
    for (const auto& [id, text] : now) {
        const auto before = m_stored.find(id);
        if (before == m_stored.end())
            added.push_back(id);
        else if (before->second != text)
            changed.push_back(id);
    }
    for (const auto& [id, text] : m_stored) {
        if (!now.count(id))
            removed.push_back(id);
    }

    // What another part of the host stored during the action is no doing of the library's.
    const auto byHost = [this, &now](const std::string& id) {
        return m_hostNames.count(Conf::Preset::Create(Gui::Deserialized(now.at(id)))->GetName()) != 0;
    };
    added.erase(std::remove_if(added.begin(), added.end(), byHost), added.end());
    changed.erase(std::remove_if(changed.begin(), changed.end(), byHost), changed.end());

    std::vector<std::string> stored = added;
    stored.insert(stored.end(), changed.begin(), changed.end());
    // One action stores at most one preset, and none unless it says under which name.
    if (stored.size() > 1 || (!stored.empty() && !allowed.storedName))
        Fail("presets were stored that the action does not store: " + std::to_string(stored.size()));
    // Storing what a preset of that name already holds changes nothing that a snapshot could see.
    const auto holdsIt = [this, &allowed] {
        return std::any_of(
            m_host->GetPresets().begin(), m_host->GetPresets().end(), [&allowed](const Conf::PresetPtr& preset) {
                return preset->GetName() == *allowed.storedName
                       && (!allowed.storedFormat || Text(preset->GetFormat()) == Text(*allowed.storedFormat));
            });
    };
    if (allowed.mustStore && stored.empty() && !holdsIt())
        Fail("nothing was stored");
    for (const std::string& id : changed) {
        const Conf::PresetPtr preset = m_host->GetPreset(id);
        // The state before the action is rebuilt from the old snapshot, since the storage already
        // holds the new one. Only a user preset of the very name being stored may have changed.
        const Conf::EditablePresetPtr before = Conf::Preset::Create(Gui::Deserialized(m_stored.at(id)));
        if (!before->HasTag(IPreset::KEY_USER_PRESET) || before->GetName() != *allowed.storedName)
            Fail("the preset " + before->GetName() + " changed");
        else if (allowed.replacesOnlyAfterYes && m_modals.yeses == 0)
            Fail("the stored user preset '" + before->GetName() + "' (" + id + ") was replaced, though the user "
                 + (m_modals.alerts.isEmpty() ? "was asked nothing" : "answered No") + "; alerts: '"
                 + m_modals.alerts.join("', '").toStdString() + "'");
    }
    for (const std::string& id : stored) {
        const Conf::PresetPtr preset = m_host->GetPreset(id);
        if (preset->GetName() != *allowed.storedName)
            Fail("a preset was stored under the name '" + preset->GetName() + "'");
        if (!preset->HasTag(IPreset::KEY_USER_PRESET))
            Fail("a preset was stored without the user-preset tag");
        if (allowed.storedFormat && Text(preset->GetFormat()) != Text(*allowed.storedFormat))
            Fail("the stored preset holds another format than the dialog showed.\nShown:\n"
                 + Text(*allowed.storedFormat) + "\nStored:\n" + Text(preset->GetFormat()));
    }
    for (const std::string& id : removed) {
        // The id is empty unless the action is a deletion, so otherwise any preset that vanished
        // is a failure.
        if (id != allowed.deletedId)
            Fail("the preset '" + Conf::Preset::Create(Gui::Deserialized(m_stored.at(id)))->GetName() + "' (" + id
                 + ") is gone, though the user did not delete it");
    }
    // A deletion that did not happen is fine if the user was told or asked something.
    if (!allowed.deletedId.empty() && removed.empty() && m_modals.alerts.isEmpty())
        Fail("Delete removed nothing and said nothing");
    // A preset that the dialog replaced or deleted is no longer the one from elsewhere.
    for (const std::vector<std::string>* ids : {&changed, &removed}) {
        for (const std::string& id : *ids)
            m_foreign.erase(id);
    }
    m_stores += static_cast<int>(stored.size());
    m_deletions += static_cast<int>(removed.size());
    // The new baseline, taken over even after a failure; each change is thus judged once, for the
    // action that made it.
    m_stored = now;
    return stored;
}

void RandomUser::CheckDialog()
{
    const Property copy = EditedCopy();
    // The copy and the shown preset have to be absent together.
    if (copy.IsEmpty()) {
        if (ShownPreset())
            Fail("the dialog shows a preset but holds no copy of it");
        return;
    }
    const Property shown = Shown(copy);
    // Putting the widgets' values over the copy must change nothing; each setting that differs
    // stands for a control that is out of step with the data.
    if (Text(shown) != Text(copy))
        Fail("the controls show other settings than the copy holds.\nCopy:\n" + Text(copy) + "\nShown:\n"
             + Text(shown));

    // The loaded preset is the one that the box shows.
    const Conf::PresetPtr preset = ShownPreset();
    const std::string initial = Find<QTextBrowser>(m_dialog.get(), "initialData")->toPlainText().toStdString();
    if (!preset || initial != Text(preset->GetData()))
        Fail("the dialog holds another preset than its box shows");

    // A shown codec chooser names the codec in effect.
    for (const auto& [layout, type] : {std::pair("videoCodecLayout", IPreset::STREAM_TYPE_VIDEO),
                                       std::pair("audioCodecLayout", IPreset::STREAM_TYPE_AUDIO)}) {
        for (auto* chooser : m_dialog->findChildren<Gui::CodecSelectionDialog*>()) {
            const QWidget* page =
                m_dialog->findChild<QWidget*>(type == IPreset::STREAM_TYPE_VIDEO ? "videoTab" : "audioTab");
            // isVisibleTo asks whether the chooser would be seen if the dialog were, so one on a
            // page that is not current is passed over until its tab is chosen.
            if (!page->isAncestorOf(chooser) || chooser->isHidden() || !chooser->isVisibleTo(m_dialog.get()))
                continue;
            const Property chosen = chooser->GetData();
            for (Gui::ISettingsWidget* codec : SettingsWidgetsIn(*m_dialog, layout)) {
                const Property data = codec->GetData();
                const auto id = data.FindChild(Conf::IFormatCodec::TAG_CODEC_ID);
                const std::string inEffect = id != data.end() ? Core::PropertyValueToString(*id) : std::string();
                // The quotes keep one id from matching inside a longer one: "av1" with its quotes
                // is not found in "av1x". Without a codec in effect the search is for an empty
                // pair of quotes.
                if (Text(chosen).find('"' + inEffect + '"') == std::string::npos)
                    Fail("the codec chooser shows " + Text(chosen) + " while the codec in effect is " + inEffect);
            }
        }
    }

    // A preset whose name the storage could not give may be left out of the box.
    const QStringList presetNames = Items(Find<QComboBox>(m_dialog.get(), "presetBox"));
    const Conf::PresetList presets = DialogPresets();
    const auto unnamed = std::count_if(presets.begin(), presets.end(), [this](const Conf::PresetPtr& listed) {
        return m_unnamed.count(listed->GetId()) != 0;
    });
    // With 50 presets of which 2 have no readable name, the box may list 48 to 50.
    if (presetNames.size() > static_cast<int>(presets.size())
        || presetNames.size() < static_cast<int>(presets.size() - unnamed))
        Fail("the preset box lists " + std::to_string(presetNames.size()) + " presets, the dialog holds "
             + std::to_string(presets.size()));
}

/// Opening a preset changes nothing, unless it comes from elsewhere: then every setting is of its own kind,
/// the same value in another kind is the value in its own kind, a setting of its own that no control shows
/// stays, and the copy holds what the dialog shows, which OK keeps as an edit. An OK without an edit is never
/// refused, and returns the preset itself exactly when the load changed nothing.
void RandomUser::CheckLoad()
{
    const Conf::PresetPtr preset = ShownPreset();
    const Property copy = EditedCopy();
    if (!preset || copy.IsEmpty())
        return;
    const Property& format = copy[IPreset::KEY_FORMAT];
    CheckKinds("the load of " + preset->GetId(), format);
    // Compared after Normalized(), for the same reason as in Ok(); the result decides what the
    // unedited OK below has to return.
    const bool unchanged = Text(Normalized(format)) == Text(Normalized(preset->GetFormat()));

    const auto foreign = m_foreign.find(preset->GetId());
    // A preset that was not made by AddForeignPresets(), or was replaced since, has to load
    // without any change.
    if (foreign == m_foreign.end()) {
        if (!unchanged)
            Fail("opening " + preset->GetId() + " changed it.\nPreset:\n" + Text(preset->GetFormat()) + "\nCopy:\n"
                 + Text(format));
    } else if (std::all_of(foreign->second.mutations.begin(), foreign->second.mutations.end(),
                           [](const Mutation& mutation) {
                               return mutation.sameValue || mutation.what == "a setting of its own";
                           })) {
        // Nothing but the same values in other kinds and settings of its own: the built-in format with those
        // settings is what the load shows.
        Property expected = foreign->second.original;
        for (const Mutation& mutation : foreign->second.mutations) {
            if (!mutation.sameValue)
                expected = Mutated(expected, mutation);
        }
        if (Text(Normalized(format)) != Text(Normalized(expected)))
            Fail("opening " + preset->GetId() + " shows other settings than it stands for.\nExpected:\n"
                 + Text(expected) + "\nCopy:\n" + Text(format));
    }

    // A preset whose OK has been tried in the language of the moment gives the same outcome again; every
    // built-in one has its own dialog test of an unedited OK.
    const std::string probe = Text(preset->GetData()) + (m_language ? "in the other language" : "");
    // The insertion comes last, so a preset skipped for one of the other reasons is not marked as
    // tried. A preset that the storage holds as another object is skipped, as the identity checks
    // below could not hold.
    if (!preset->HasTag(IPreset::KEY_USER_PRESET) || m_host->GetPreset(preset->GetId()) != preset
        || !m_probed.insert(probe).second)
        return;
    // Runs in a second dialog, so the one under test keeps its state for the actions to come.
    const UneditedOk ok = OkUnedited(m_host, preset->GetId());
    ++m_uneditedOks;
    if (ok.refused) {
        Fail("an OK without an edit of " + preset->GetId() + " was refused: " + ok.alerts.join("; ").toStdString()
             + "\nCopy:\n" + Text(format));
        return;
    }
    if (unchanged && ok.result != preset)
        Fail("an OK without an edit of the unchanged " + preset->GetId() + " did not return it");
    if (!unchanged) {
        if (ok.result == preset)
            Fail("an OK without an edit of " + preset->GetId() + " returned it, though the load changed it.\nPreset:\n"
                 + Text(preset->GetFormat()) + "\nCopy:\n" + Text(format));
        else if (!ok.result || Text(ok.result->GetFormat()) != Text(format))
            Fail("an OK without an edit of " + preset->GetId() + " returned another format than the load showed:\n"
                 + (ok.result ? Text(ok.result->GetFormat()) : std::string("no preset")));
    }
    // The OK of the changed copy stored it as an edit.
    Allowed allowed;
    allowed.storedName = CustomName();
    allowed.storedFormat = format;
    allowed.mustStore = !unchanged;
    CheckStorage(allowed);
    if (ok.result && ok.result != preset)
        CheckStoredReturnsItself(ok.result->GetId());
}

/// Every setting of \a format that the host's defaults name holds a value of the kind of the default; a node
/// of the defaults is a node.
void RandomUser::CheckKinds(const std::string& what, const Property& format)
{
    // Collected and reported together, because Fail() prints just the first message of a run.
    std::vector<std::string> faults;
    const auto check = [&faults](const std::string& where, const Conf::DataHelperPtr& helper, const Property& node) {
        // No helper means that the host knows no defaults for this part, and there is nothing to
        // compare with.
        if (!helper)
            return;
        const Property defaults = helper->GetDefaultData();
        if (node.GetType() != PropertyTypes::Array) {
            faults.push_back(where + " is " + Text(node));
            return;
        }
        for (const std::string& path : NodesOf(defaults)) {
            // A setting that is missing is no fault; what counts is that an existing one has the
            // right kind.
            if (node.ChildExistsByPath(path) && node.ChildByPath(path).GetType() != PropertyTypes::Array)
                faults.push_back(JoinPath(where, path) + " is " + Text(node.ChildByPath(path)));
        }
        for (const std::string& path : LeavesOf(defaults)) {
            const Property& setting = defaults.ChildByPath(path);
            if (setting.GetType() != PropertyTypes::Array && node.ChildExistsByPath(path)
                && node.ChildByPath(path).GetType() != setting.GetType())
                faults.push_back(JoinPath(where, path) + " is " + Text(node.ChildByPath(path)));
        }
    };
    // The container names the format's defaults and has none of its own; in a format that the host does not
    // know, no chooser offers codecs.
    const auto container = format.FindChild(IFormatFile::TAG_CONTAINER);
    const Conf::DataHelperPtr formatHelper = container != format.end() && container->GetType() == PropertyTypes::String
                                                 ? CreateDataHelperAuto(IPreset::KEY_FORMAT, container->GetString())
                                                 : nullptr;
    check("the format", formatHelper, format);
    if (format.ChildExists(IPreset::KEY_STREAMS)) {
        for (const Property& stream : format[IPreset::KEY_STREAMS]) {
            for (const Property& filter : stream) {
                const std::string where = JoinPath(IPreset::KEY_STREAMS, stream.GetName(), filter.GetName());
                if (filter.GetName() != IPreset::KEY_FILTER_AUDIO_CODEC
                    && filter.GetName() != IPreset::KEY_FILTER_VIDEO_CODEC) {
                    check(where, CreateDataHelperAuto(filter.GetName(), ""), filter);
                    continue;
                }
                const auto codec = filter.FindChild(Conf::IFormatCodec::TAG_CODEC_ID);
                // The order of the conditions matters: an iterator equal to end() must not be
                // read, and a filter that is no node has no codec to name.
                const bool named = filter.GetType() == PropertyTypes::Array && codec != filter.end()
                                   && codec->GetType() == PropertyTypes::String;
                // Only a stream of the codec's own type is offered a codec; the DVD widget's bitrate block
                // writes a video codec node into whichever stream holds its bitrate.
                const std::string& ownType = filter.GetName() == IPreset::KEY_FILTER_AUDIO_CODEC
                                                 ? IPreset::STREAM_TYPE_AUDIO
                                                 : IPreset::STREAM_TYPE_VIDEO;
                if (!named && formatHelper && TypeOf(stream) == ownType)
                    faults.push_back(where + " names no codec: " + Text(filter));
                else if (named && !codec->GetString().empty())
                    check(where, CreateDataHelperAuto(filter.GetName(), codec->GetString()), filter);
            }
        }
    }
    if (!faults.empty()) {
        std::string list;
        for (const std::string& fault : faults)
            list += "\n  " + fault.substr(0, 200);
        Fail(what + " holds settings of other kinds than the host's defaults:" + list + "\nFormat:\n"
             + Text(format).substr(0, 4000));
    }
}

/// A preset that was stored, opened in a new dialog, also after the storage is opened again, and OK'd without
/// an edit, returns itself with the same settings, byte for byte, and stores nothing.
void RandomUser::CheckStoredReturnsItself(const std::string& id)
{
    const auto stored = m_stored.find(id);
    if (stored == m_stored.end())
        return;
    ++m_returned;
    // Runs twice: on the storage in use, and on one opened anew, which has to give back the same
    // bytes from what was written. The second shows a loss that the objects kept in memory would
    // hide.
    const auto check = [&](const ClientAPI::PresetStoragePtr& storage, const std::string& where) {
        const UneditedOk ok = OkUnedited(storage, id);
        if (ok.refused)
            Fail("an OK without an edit of the stored " + id + where
                 + " was refused: " + ok.alerts.join("; ").toStdString());
        else if (ok.result != storage->GetPreset(id))
            Fail("an OK without an edit of the stored " + id + where + " returned "
                 + (ok.result ? Text(ok.result->GetData()) : std::string("no preset")) + "\ninstead of\n"
                 + stored->second);
        else if (Text(ok.result->GetData()) != stored->second)
            Fail("the stored " + id + where + " reads back as\n" + Text(ok.result->GetData()) + "\ninstead of\n"
                 + stored->second);
        if (Take() != m_stored)
            Fail("an OK without an edit of the stored " + id + where + " changed the storage");
    };
    check(m_host, "");
    check(OpenStorage(), " after the storage was opened again");
}

RandomUser::UneditedOk RandomUser::OkUnedited(const ClientAPI::PresetStoragePtr& storage, const std::string& id)
{
    UneditedOk outcome;
    Gui::PresetDialog dialog(storage, storage->GetPresets(), storage->GetPreset(id), false, nullptr);
    dialog.show();
    ProcessEvents();
    // Armed after the dialog has opened, so that the alerts in the outcome are those of the click
    // on OK.
    m_modals.Expect(std::nullopt, false);
    ClickCentre(dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok));
    ProcessEvents();
    // An OK that is accepted closes the dialog; one that is still visible was refused.
    outcome.refused = dialog.isVisible();
    outcome.alerts = m_modals.alerts;
    outcome.result = dialog.GetConvertationPreset();
    // Empties the record again, so that these alerts are not taken for those of the next check.
    m_modals.Expect(std::nullopt, false);
    // The temporary dialog took the activation; the dialog under test needs it back for its edits
    // to lose the focus as usual.
    if (m_dialog && m_dialog->isVisible())
        m_dialog->activateWindow();
    return outcome;
}

void RandomUser::CheckBrowser()
{
    CheckTabs();
    auto* tree = Find<QTreeWidget>(m_browser.get(), "searchTree");
    const QString text = Find<QLineEdit>(m_browser.get(), "search")->text();
    if (text.isEmpty())
        return;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree->topLevelItem(i);
        const bool matches = row->data(0, Gui::PresetNameRole).toString().contains(text, Qt::CaseInsensitive)
                             || row->data(0, Gui::PresetExtensionRole).toString().contains(text, Qt::CaseInsensitive);
        // A row has to be hidden exactly when neither its name nor its extension contains the
        // text, whatever the case; the two values being equal is therefore the fault.
        if (matches == row->isHidden())
            Fail("the search for '" + text.toStdString() + "' shows the wrong rows");
    }
}

std::string RandomUser::Replay() const
{
    // Indexed by the number of the pool, so the order here has to follow the order of the Pool
    // enumerators.
    static const char* const filters[] = {"ShowsAndStores", "Elsewhere", "OddStorage"};
    // The number of actions is the number done so far, so a replay ends with the action that
    // failed. For seed 7 and 12 actions the line holds TEVRIN_RANDOM_SEEDS=7-7 and
    // TEVRIN_RANDOM_ACTIONS=12.
    std::string replay = "Replay with TEVRIN_RANDOM_SEEDS=" + std::to_string(m_seed) + '-' + std::to_string(m_seed)
                         + " TEVRIN_RANDOM_ACTIONS=" + std::to_string(m_actions.size()) + " --gtest_filter='*"
                         + filters[static_cast<int>(m_pool)] + "*'\nSeed " + std::to_string(m_seed) + ", actions:";
    for (std::size_t n = 0; n < m_actions.size(); ++n)
        replay += "\n  " + std::to_string(n + 1) + ". " + m_actions[n];
    return replay;
}

int RandomUser::Random(int count)
{
    // Gives 0 to count - 1. For a count of 0 or 1 the answer is 0 and the generator is not
    // advanced, so a caller that uses it as an index has to rule out an empty list first.
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

bool RandomUser::Chance(int percent)
{
    // Chance(30) is true for the draws 0 to 29 of 0 to 99. It takes a number from the generator at
    // each call, so adding a call shifts all later choices of a seed.
    return Random(100) < percent;
}

void RandomUser::Fail(const std::string& what)
{
    // Later failures are mostly consequences of the first, so they are dropped. The method returns
    // to its caller, which goes on; Run() stops at the next turn of its loop.
    if (m_failed)
        return;
    m_failed = true;
    std::ostringstream message;
    message << what << '\n' << Replay();
    ADD_FAILURE() << message.str();
}

} // namespace Zelnor::Test

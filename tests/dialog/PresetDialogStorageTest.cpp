// The dialog on a storage that does what a host's may: hold user presets that the dialog's list lacks, fail
// with any exception, before or after it has stored, and be handed a list with holes in it.

#include "DialogFixture.h"

#include <support/WrappedStorage.h>

#include <Conf/Exception.h>
#include <Conf/IFormatFile.h>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;
using Method = WrappedStorage::Method;
using testing::ElementsAre;
using testing::IsEmpty;

/// The user presets that the storage keeps on disk, by name: what a restart finds.
std::map<std::string, Property> StoredUserPresets()
{
    // Each call opens a storage of its own, so the result does not depend on what the tested one
    // holds in memory. Of two presets with one name, emplace keeps the first, so this map cannot
    // reveal a duplicate.
    std::map<std::string, Property> stored;
    Conf::PresetList presets;
    OpenStorage()->GetPresetsByTag(IPreset::KEY_USER_PRESET, presets);
    for (const Conf::PresetPtr& preset : presets)
        stored.emplace(preset->GetName(), preset->GetData());
    return stored;
}

// Tells whose content is behind a name: "Mine" starts as MKV, and a save made from the MP4 preset
// turns it into MP4.
std::string ContainerOf(const Conf::PresetPtr& preset)
{
    return preset->GetFormat()[Conf::IFormatFile::TAG_CONTAINER].GetString();
}

// Gives two routes to one storage. The dialog works through the wrapper, whose hooks can raise or
// distort, while the tests prepare and inspect through the plain storage, which the hooks do not
// touch.
class OddStorage : public DialogTest
{
protected:
    enum class Action { SaveAs, Ok, Delete };

    /// A user preset "Mine", an MKV one, stored by another part of the host.
    Conf::PresetPtr StoreMine()
    {
        const Conf::EditablePresetPtr mine = CopyOf(storage->GetPreset("mkv-original"));
        mine->SetName("Mine");
        mine->AddTag(IPreset::KEY_USER_PRESET);
        storage->SetPreset(mine);
        // Returns the storage's object for the id, not the copy made above. Tests look for it in
        // lists that come from the storage, and those comparisons go by pointer.
        return storage->GetPreset(mine->GetId());
    }

    /// Back to the built-in presets and "Mine", and a user who has answered nothing yet.
    void Restore(QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        // The hooks capture locals of a loop round by reference, so none may live on into the next
        // round.
        odd->before = nullptr;
        Conf::PresetList userPresets;
        storage->GetPresetsByTag(IPreset::KEY_USER_PRESET, userPresets);
        // The loop runs over a list filled beforehand, so deleting does not disturb the iteration.
        for (const Conf::PresetPtr& preset : userPresets)
            storage->DeletePreset(preset);
        // The preset was deleted with the others, so the member has to be pointed at the newly
        // stored one.
        mine = StoreMine();
        answers.names.clear();
        answers.offeredNames.clear();
        answers.alerts.clear();
        answers.button = button;
    }

    std::unique_ptr<Gui::PresetDialog> OpenOdd(const Conf::PresetList& presets, const Conf::PresetPtr& initial)
    {
        return std::make_unique<Gui::PresetDialog>(odd, presets, initial, false, nullptr);
    }

    /// Opens a dialog on every preset of the storage, with the one that \a action works on loaded.
    std::unique_ptr<Gui::PresetDialog> OpenFor(Action action)
    {
        // Delete needs a user preset to be loaded, while Save as and OK start from a built-in one.
        auto dialog = OpenOdd(storage->GetPresets(), action == Action::Delete ? mine : storage->GetPreset("mp4-720p"));
        // OK has to have an edit to store. It ends up in the storage as "Custom *".
        if (action == Action::Ok)
            TickPspMode(*dialog);
        return dialog;
    }

    void Run(Action action, Gui::PresetDialog& dialog)
    {
        switch (action) {
        case Action::SaveAs:
            SaveAs(dialog, "New");
            break;
        case Action::Ok:
            PressOk(dialog);
            break;
        case Action::Delete:
            QTest::mouseClick(Button(dialog, "deleteButton"), Qt::LeftButton);
            break;
        }
    }

    /// What the box shows for each preset: the storage's name, or the preset's own one where the storage
    /// fails to give it.
    QStringList Names(const Conf::PresetList& presets, bool storageNames = true) const
    {
        QStringList names;
        for (const Conf::PresetPtr& preset : presets)
            names << QString::fromStdString(storageNames ? storage->LocalizedName(preset) : preset->GetName());
        return names;
    }

    /// What must hold after whatever the dialog met: the storage holds \a stored, the box shows \a shown, and
    /// the dialog still runs, which it would not after an exception had left one of its event handlers.
    void ExpectSound(Gui::PresetDialog& dialog, const std::map<std::string, Property>& stored, const QStringList& shown)
    {
        EXPECT_EQ(StoredUserPresets(), stored);
        EXPECT_EQ(Items(PresetBox(dialog)), shown);
        // exec blocks, so the Escape has to be queued first. The event loop that exec starts then
        // delivers it and the dialog closes as rejected, even if an earlier OK had accepted it.
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }

    const boost::intrusive_ptr<WrappedStorage> odd{new WrappedStorage(storage)};
    // Members are initialised in the order of declaration, so this list is taken before StoreMine
    // runs. Declared after mine, it would contain "Mine" as well.
    const Conf::PresetList builtIns = storage->GetPresets();
    Conf::PresetPtr mine = StoreMine();
};

TEST_F(OddStorage, SaveAsAsksBeforeReplacingAStoredUserPresetThatTheListLacks)
{
    const struct
    {
        const char* name;
        bool storedWhileOpen;
        QMessageBox::StandardButton answer;
    } cases[] = {
        {"stored before, kept", false, QMessageBox::No},
        {"stored before, replaced", false, QMessageBox::Yes},
        {"stored while open, kept", true, QMessageBox::No},
        {"stored while open, replaced", true, QMessageBox::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restore(c.answer);
        Conf::PresetPtr stored = mine;
        // Removes the preset that Restore has just stored, so that the namesake is absent when the
        // dialog opens and appears only afterwards.
        if (c.storedWhileOpen)
            storage->DeletePreset(mine);
        // A host that offers the built-in presets only.
        const auto dialog = OpenOdd(builtIns, storage->GetPreset("mp4-720p"));
        if (c.storedWhileOpen)
            stored = StoreMine();
        const std::map<std::string, Property> before = StoredUserPresets();
        // Makes sure that the stored preset is still the MKV one. Without that, the MP4 container
        // found after a replacement would prove nothing.
        ASSERT_EQ(ContainerOf(stored), ContainerOf(BuiltIn("mkv-original")));

        SaveAs(*dialog, "Mine");

        EXPECT_THAT(answers.alerts, ElementsAre("'Mine' preset already exists!\nRewrite this preset?"));
        if (c.answer == QMessageBox::No) {
            // A No has to leave no trace: nothing is listed, nothing is chosen as the result, and
            // the disk is as before.
            EXPECT_THAT(dialog->GetUserPresets(), IsEmpty());
            EXPECT_EQ(dialog->GetConvertationPreset(), nullptr);
            ExpectSound(*dialog, before, Names(builtIns));
        } else {
            // Fatal, because the next line takes the first element.
            ASSERT_EQ(dialog->GetUserPresets().size(), 1U);
            const Conf::PresetPtr saved = dialog->GetUserPresets()[0];
            EXPECT_EQ(ContainerOf(saved), ContainerOf(BuiltIn("mp4-720p")));
            EXPECT_EQ(PresetBox(*dialog)->currentText(), "Mine");
            ExpectSound(*dialog, {{"Mine", saved->GetData()}}, Names(builtIns) << "Mine");
        }
    }
}

// A null among the stored user presets is no namesake, and keeps the question from none.
TEST_F(OddStorage, SaveAsLooksForTheStoredNamesakePastANull)
{
    for (const char* other : {"Before", "Later"}) {
        SCOPED_TRACE(other);
        Restore(QMessageBox::No);
        const Conf::EditablePresetPtr hidden = CopyOf(storage->GetPreset("mp3-320"));
        hidden->SetName(other);
        hidden->AddTag(IPreset::KEY_USER_PRESET);
        storage->SetPreset(hidden);
        // Restore has stored "Mine" already, so the other preset comes after it. Deleting and
        // storing "Mine" again is what puts the null in front, and the two names cover both
        // orders.
        if (std::string(other) == "Before") {
            storage->DeletePreset(mine);
            mine = StoreMine();
        }
        // Only what the dialog receives through the wrapper turns null. The comparison is by
        // content, since a std::string is on its left side.
        odd->distortPreset = [other](const Conf::PresetPtr& preset) {
            return preset->GetName() == other ? nullptr : preset;
        };
        const auto dialog = OpenOdd(builtIns, storage->GetPreset("mp4-720p"));
        const std::map<std::string, Property> before = StoredUserPresets();

        SaveAs(*dialog, "Mine");

        EXPECT_THAT(answers.alerts, ElementsAre("'Mine' preset already exists!\nRewrite this preset?"));
        EXPECT_THAT(dialog->GetUserPresets(), IsEmpty());
        ExpectSound(*dialog, before, Names(builtIns));
        // Restore clears the before hook but not this one, so the loop has to do it.
        odd->distortPreset = nullptr;
    }
}

// Runs four requests against three kinds of exception, twelve rounds in all. The alert carries the
// exception's own text where there is one: the tagged description or what(). A thrown int has
// none, so a general message takes its place.
TEST_F(OddStorage, AnyFailureOfTheStorageIsShownAndUndone)
{
    const struct
    {
        const char* name;
        std::function<void()> raise;
        QString alert;
    } kinds[] = {
        {"the host's exception",
         [] { BOOST_THROW_EXCEPTION(Conf::ConfException() << TagDescription("the disk is full")); },
         "the disk is full"},
        {"a standard exception", [] { throw std::runtime_error("the disk is full"); }, "the disk is full"},
        {"anything else", [] { throw 42; }, "The preset storage failed."},
    };
    const struct
    {
        const char* name;
        Action action;
        Method failing;
    } requests[] = {
        {"Save as, looking for a namesake", Action::SaveAs, Method::GetPresetsByTag},
        {"Save as, storing", Action::SaveAs, Method::SetPreset},
        {"OK, storing", Action::Ok, Method::SetPreset},
        {"Delete", Action::Delete, Method::DeletePreset},
    };
    for (const auto& request : requests) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(request.name) + " fails with " + kind.name);
            Restore();
            const auto dialog = OpenFor(request.action);
            // Everything that a failure must leave alone is recorded here, after the dialog has
            // opened and before the hook is set.
            const std::map<std::string, Property> before = StoredUserPresets();
            const QStringList shown = Items(PresetBox(*dialog));
            const QString current = PresetBox(*dialog)->currentText();
            const bool canDelete = Button(*dialog, "deleteButton")->isEnabled();

            odd->before = [&](Method method, const std::string& /*argument*/) {
                // Only the method under test raises, so a request gets as far as that call. Save
                // as, for one, passes the search for a namesake when storing is what fails.
                if (method == request.failing)
                    kind.raise();
            };
            const Log log;
            Run(request.action, *dialog);

            EXPECT_THAT(answers.alerts, ElementsAre(kind.alert));
            EXPECT_FALSE(log.Errors().empty());
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(dialog->GetConvertationPreset(), nullptr);
            EXPECT_EQ(PresetBox(*dialog)->currentText(), current);
            EXPECT_EQ(Button(*dialog, "deleteButton")->isEnabled(), canDelete);
            EXPECT_EQ(StoredUserPresets(), before);
            EXPECT_EQ(Items(PresetBox(*dialog)), shown);

            // Tried again, the same request succeeds, from the same name.
            odd->before = nullptr;
            Run(request.action, *dialog);
            // What the retry should leave is the recorded state plus exactly one change, so any
            // remains of the failed attempt would show up as a difference.
            std::map<std::string, Property> after = before;
            QStringList shownAfter = shown;
            switch (request.action) {
            case Action::SaveAs:
                // Both attempts have to suggest the same name. A failed save must not use up the
                // suggestion.
                EXPECT_EQ(answers.offeredNames.first(), answers.offeredNames.last());
                ASSERT_NE(dialog->GetConvertationPreset(), nullptr);
                after.emplace("New", dialog->GetConvertationPreset()->GetData());
                shownAfter << "New";
                break;
            case Action::Ok:
                EXPECT_EQ(dialog->result(), QDialog::Accepted);
                ASSERT_NE(dialog->GetConvertationPreset(), nullptr);
                // Only the storage gains an entry here. The box is expected to show the same items
                // as before OK.
                after.emplace("Custom *", dialog->GetConvertationPreset()->GetData());
                break;
            case Action::Delete:
                after.erase("Mine");
                shownAfter.removeOne("Mine");
                break;
            }
            // Still the one alert from the failure, so the retry raised none.
            EXPECT_EQ(answers.alerts.size(), 1);
            ExpectSound(*dialog, after, shownAfter);
        }
    }
}

// Covers the other side of a failure: the change has gone through, and only the names needed to
// show it are out of reach. The dialog then has to show the change and not undo it.
TEST_F(OddStorage, WhatIsStoredIsShownAsStoredWhenTheStorageThenFailsToNameIt)
{
    const struct
    {
        const char* name;
        Action action;
        Method failing;
        std::function<void()> raise;
    } cases[] = {
        {"Save as, then the box's names", Action::SaveAs, Method::LocalizedName,
         [] { BOOST_THROW_EXCEPTION(Conf::ConfException() << TagDescription("the names are out of reach")); }},
        {"Save as, then the copy's name", Action::SaveAs, Method::UserPresetName,
         [] { throw std::runtime_error("the names are out of reach"); }},
        {"Delete, then the box's names", Action::Delete, Method::LocalizedName,
         [] { BOOST_THROW_EXCEPTION(Conf::ConfException() << TagDescription("the names are out of reach")); }},
        {"Delete, then the copy's name", Action::Delete, Method::UserPresetName,
         [] { throw std::runtime_error("the names are out of reach"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restore();
        const auto dialog = OpenFor(c.action);
        std::map<std::string, Property> stored = StoredUserPresets();
        Conf::PresetList listed = storage->GetPresets();

        bool done = false;
        odd->before = [&](Method method, const std::string& /*argument*/) {
            // The naming methods work until the store or delete request comes through and fail
            // from then on. Failing from the start would hit calls made before anything was
            // stored.
            if (method == Method::SetPreset || method == Method::DeletePreset)
                done = true;
            else if (done && method == c.failing)
                c.raise();
        };
        const Log log;
        Run(c.action, *dialog);
        odd->before = nullptr;

        // The user gets no alert, because what was asked for has been done. The failure only goes
        // to the log.
        EXPECT_THAT(answers.alerts, IsEmpty());
        EXPECT_FALSE(log.Errors().empty());
        if (c.action == Action::SaveAs) {
            const Conf::PresetPtr saved = dialog->GetConvertationPreset();
            ASSERT_NE(saved, nullptr);
            stored.emplace("New", saved->GetData());
            listed.push_back(saved);
            EXPECT_EQ(PresetBox(*dialog)->currentText(), "New");
            EXPECT_THAT(dialog->GetUserPresets(), ElementsAre(mine, saved));
        } else {
            stored.erase("Mine");
            // Relies on mine being the very object that the storage lists. If find returned end(),
            // the erase would be undefined behaviour.
            listed.erase(std::find(listed.begin(), listed.end(), mine));
            // With the loaded preset gone, the box falls back to its first entry.
            EXPECT_EQ(PresetBox(*dialog)->currentIndex(), 0);
            EXPECT_THAT(dialog->GetUserPresets(), IsEmpty());
        }
        // When LocalizedName fails, the expected list has each preset's own name in every row, not
        // just in the row that changed. When only UserPresetName fails, the storage's names are
        // expected throughout.
        ExpectSound(*dialog, stored, Names(listed, c.failing != Method::LocalizedName));
    }
}

TEST_F(OddStorage, NullEntriesOfTheListAreLeftOut)
{
    const Conf::PresetPtr mp4 = storage->GetPreset("mp4-720p");
    const Log log;
    const auto dialog = OpenOdd({nullptr, mp4, nullptr, mine, nullptr}, mine);
    // One logged error for each of the three nulls.
    EXPECT_EQ(log.Errors().size(), 3U);
    EXPECT_EQ(PresetBox(*dialog)->currentText(), "Mine");
    EXPECT_THAT(dialog->GetUserPresets(), ElementsAre(mine));

    // The MP4 preset is second in the list passed in but first in the box. Choosing it and
    // checking the title shows that rows still lead to the right presets once the nulls are
    // dropped.
    Choose(PresetBox(*dialog), Names({mp4})[0]);
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings");
    Choose(PresetBox(*dialog), "Mine");
    QTest::mouseClick(Button(*dialog, "deleteButton"), Qt::LeftButton);
    EXPECT_THAT(dialog->GetUserPresets(), IsEmpty());
    // "Mine" was the only user preset stored, so after the delete the disk holds none and the box
    // keeps just the MP4 one.
    ExpectSound(*dialog, {}, Names({mp4}));

    // Nothing but holes, and no initial preset: nothing to load, save or delete.
    const auto empty = OpenOdd({nullptr}, nullptr);
    EXPECT_EQ(PresetBox(*empty)->count(), 0);
    QTest::mouseClick(Button(*empty, "saveAsButton"), Qt::LeftButton);
    QTest::mouseClick(Button(*empty, "deleteButton"), Qt::LeftButton);
    PressOk(*empty);
    EXPECT_EQ(empty->GetConvertationPreset(), nullptr);
    // Save as has to stop before it asks for a name, since there is no preset to save.
    EXPECT_THAT(answers.offeredNames, IsEmpty());
}

} // namespace
} // namespace Zelnor::Test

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
    std::map<std::string, Property> stored;
    Conf::PresetList presets;
    OpenStorage()->GetPresetsByTag(IPreset::KEY_USER_PRESET, presets);
    for (const Conf::PresetPtr& preset : presets)
        stored.emplace(preset->GetName(), preset->GetData());
    return stored;
}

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
        return storage->GetPreset(mine->GetId());
    }

    /// Back to the built-in presets and "Mine", and a user who has answered nothing yet.
    void Restore(QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        odd->before = nullptr;
        Conf::PresetList userPresets;
        storage->GetPresetsByTag(IPreset::KEY_USER_PRESET, userPresets);
        for (const Conf::PresetPtr& preset : userPresets)
            storage->DeletePreset(preset);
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
        auto dialog = OpenOdd(storage->GetPresets(), action == Action::Delete ? mine : storage->GetPreset("mp4-720p"));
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
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }

    const boost::intrusive_ptr<WrappedStorage> odd{new WrappedStorage(storage)};
    const Conf::PresetList builtIns = storage->GetPresets();
    Conf::PresetPtr mine = StoreMine();
};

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
            if (method == Method::SetPreset || method == Method::DeletePreset)
                done = true;
            else if (done && method == c.failing)
                c.raise();
        };
        const Log log;
        Run(c.action, *dialog);
        odd->before = nullptr;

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
            listed.erase(std::find(listed.begin(), listed.end(), mine));
            EXPECT_EQ(PresetBox(*dialog)->currentIndex(), 0);
            EXPECT_THAT(dialog->GetUserPresets(), IsEmpty());
        }
        ExpectSound(*dialog, stored, Names(listed, c.failing != Method::LocalizedName));
    }
}

TEST_F(OddStorage, NullEntriesOfTheListAreLeftOut)
{
    const Conf::PresetPtr mp4 = storage->GetPreset("mp4-720p");
    const Log log;
    const auto dialog = OpenOdd({nullptr, mp4, nullptr, mine, nullptr}, mine);
    EXPECT_EQ(log.Errors().size(), 3U);
    EXPECT_EQ(PresetBox(*dialog)->currentText(), "Mine");
    EXPECT_THAT(dialog->GetUserPresets(), ElementsAre(mine));

    Choose(PresetBox(*dialog), Names({mp4})[0]);
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings");
    Choose(PresetBox(*dialog), "Mine");
    QTest::mouseClick(Button(*dialog, "deleteButton"), Qt::LeftButton);
    EXPECT_THAT(dialog->GetUserPresets(), IsEmpty());
    ExpectSound(*dialog, {}, Names({mp4}));

    // Nothing but holes, and no initial preset: nothing to load, save or delete.
    const auto empty = OpenOdd({nullptr}, nullptr);
    EXPECT_EQ(PresetBox(*empty)->count(), 0);
    QTest::mouseClick(Button(*empty, "saveAsButton"), Qt::LeftButton);
    QTest::mouseClick(Button(*empty, "deleteButton"), Qt::LeftButton);
    PressOk(*empty);
    EXPECT_EQ(empty->GetConvertationPreset(), nullptr);
    EXPECT_THAT(answers.offeredNames, IsEmpty());
}

} // namespace
} // namespace Zelnor::Test

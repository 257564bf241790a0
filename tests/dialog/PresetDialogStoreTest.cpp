/*
 * Drives the preset dialog through Save As, Delete and OK, then checks which preset comes back and
 * what was written to the storage. The alias below runs these tests on the shared dialog fixture,
 * which supplies the storage, opens the dialogs and records the alerts and the names they offer. A
 * further storage from OpenStorage plays the restarted program, so checks on it see what was saved
 * and not what the first storage holds in memory. Later tests make the storage refuse a request,
 * or leave it out, and check how the failure is reported.
 */
#include "DialogFixture.h"

#include <Conf/IFormatFile.h>

#include <boost/exception/get_error_info.hpp>

#include <QCheckBox>
#include <QDir>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using PresetDialogStore = DialogTest;

// GetTags fills a list passed in by reference. Returning that list lets a test match the tags, in
// their order, in one expression.
std::list<std::string> TagsOf(const Conf::PresetPtr& preset)
{
    std::list<std::string> tags;
    preset->GetTags(tags);
    return tags;
}

/// The settings that a preset's dialog stores without an edit: its own, but that the DVD format makes its
/// audio keep the input's sample rate and channels.
Property UneditedSettings(const Conf::PresetPtr& preset)
{
    Property format = preset->GetFormat();
    if (format[Conf::IFormatFile::TAG_CONTAINER].GetString() == Conf::IFormatFile::FORMAT_DVD) {
        // Streams are keyed by position, so "1" is the second one, and this relies on DVD presets
        // listing audio after video. The reference points into the local format, so both writes
        // below end up in the returned value.
        Property& resampler = format[IPreset::KEY_STREAMS]["1"].ChildByPath("resampleFilter/resampler");
        resampler["sampleRate"] = -1;
        resampler["layout"] = std::string("unknown");
    }
    return format;
}

// Saves each built-in preset twice, from a dialog opened on it and from one that switched to it. A
// setting left behind by the widgets of the preset shown before would make the second copy differ.
TEST_F(PresetDialogStore, SavingAnUneditedPresetStoresTheSameSettings)
{
    // Held by value, because the saves in the loop add presets to the storage and the walk must
    // stay on the list as it was at the start.
    const Conf::PresetList builtIns = storage->GetPresets();
    for (std::size_t i = 0; i < builtIns.size(); ++i) {
        const Conf::PresetPtr& preset = builtIns[i];
        SCOPED_TRACE(preset->GetId());
        const std::string first = preset->GetId() + " first";
        const std::string after = preset->GetId() + " after another";

        const auto dialog = Open(preset);
        SaveAs(*dialog, QString::fromStdString(first));
        // Loaded after the preset before it, which may have another container and other codecs.
        const auto later = Open(builtIns[(i + builtIns.size() - 1) % builtIns.size()]);
        // The index above picks the preset before this one and wraps at the start: with 10 presets
        // and i = 0 it is (0 + 10 - 1) % 10 = 9, the last. Adding the size first keeps the
        // unsigned value from dropping below zero.
        Choose(PresetBox(*later), QString::fromStdString(storage->LocalizedName(preset)));
        SaveAs(*later, QString::fromStdString(after));

        const auto stored = UserPresets(OpenStorage());
        for (const std::string& name : {first, after}) {
            // Ends the test when the name is missing, since at() below would throw.
            ASSERT_EQ(stored.count(name), 1U) << name;
            EXPECT_EQ(stored.at(name)->GetFormat(), UneditedSettings(preset)) << name;
        }
    }
    EXPECT_THAT(answers.alerts, IsEmpty());
}

// Neither a tag list nor a detour over another preset counts as an edit. OK then hands back the
// chosen preset and stores nothing.
TEST_F(PresetDialogStore, OkWithoutAnEditReturnsThePresetItself)
{
    const Conf::PresetPtr preset = storage->GetPreset("mp4-720p");
    const auto dialog = Open(preset);
    dialog->SetTagList({"format_mine"});
    Choose(PresetBox(*dialog), QString::fromStdString(storage->LocalizedName(storage->GetPreset("mp3-320"))));
    Choose(PresetBox(*dialog), QString::fromStdString(storage->LocalizedName(preset)));
    PressOk(*dialog);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Compares pointers, so an equal copy would fail here.
    EXPECT_EQ(dialog->GetConvertationPreset(), preset);
    EXPECT_THAT(UserPresets(OpenStorage()), IsEmpty());
}

// An edit makes OK store a new user preset under the name "Custom *" and return that instead of
// the preset it came from.
TEST_F(PresetDialogStore, OkAfterAnEditStoresWhatTheDialogShows)
{
    const Conf::PresetPtr preset = storage->GetPreset("mp4-720p");
    const auto dialog = Open(preset);
    dialog->SetTagList({"format_mine", "device_mine"});
    TickPspMode(*dialog);
    PressOk(*dialog);

    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    const Conf::PresetPtr result = dialog->GetConvertationPreset();
    ASSERT_NE(result, preset);
    EXPECT_EQ(result->GetName(), "Custom *");
    // The tag list replaces the preset's own tags and keeps its order, and the user preset tag is
    // added at the end.
    EXPECT_THAT(TagsOf(result), ElementsAre("format_mine", "device_mine", IPreset::KEY_USER_PRESET));
    // The preset that OK stores is not listed here, unlike those made by Save As in the tests
    // below.
    EXPECT_THAT(dialog->GetUserPresets(), IsEmpty());

    // After a restart.
    const auto stored = UserPresets(OpenStorage());
    ASSERT_EQ(stored.count("Custom *"), 1U);
    EXPECT_TRUE(stored.at("Custom *")->GetFormat()[Conf::IFormatFile::TAG_PSP_MODE].GetBool());
    EXPECT_EQ(stored.at("Custom *")->GetData(), result->GetData());
    const auto reopened = Open(stored.at("Custom *"));
    // Checks the way back too: the stored value has to reach the check box of a newly opened
    // dialog.
    EXPECT_TRUE(Find<QCheckBox>(reopened.get(), "pspMode")->isChecked());
}

TEST_F(PresetDialogStore, WithoutATagListAStoredPresetKeepsItsTagsButTheDefaultOne)
{
    const Conf::PresetPtr preset = storage->GetPreset("mp4-720p");
    // Without the default tag on the source preset, its absence at the end would prove nothing.
    ASSERT_TRUE(preset->HasTag(IPreset::KEY_DEFAULT_PRESET));
    const auto dialog = Open(preset);
    dialog->SetTagList({"format_mine"});
    // An empty list withdraws the one set before, so the preset's own tags count again and
    // "format_mine" must not turn up in the result.
    dialog->SetTagList({});
    TickPspMode(*dialog);
    PressOk(*dialog);
    EXPECT_THAT(TagsOf(dialog->GetConvertationPreset()), ElementsAre("format_mp4", IPreset::KEY_USER_PRESET));
}

// Follows two saved presets through one dialog: A is saved before the edit and B after it, then A
// is deleted and the storage reopened. B has to survive with its edit, and the built-ins
// unchanged.
TEST_F(PresetDialogStore, SaveAsTwiceDeleteOnceAndRestart)
{
    const auto dialog = Open(storage->GetPreset("mp4-720p"));
    SaveAs(*dialog, "A");
    const Conf::PresetPtr savedA = dialog->GetConvertationPreset();
    ASSERT_NE(savedA, nullptr);
    EXPECT_EQ(PresetBox(*dialog)->currentText(), "A");
    EXPECT_TRUE(Button(*dialog, "deleteButton")->isEnabled());

    // Ticked after A is saved, so PSP mode belongs to B and can be checked after the restart.
    TickPspMode(*dialog);
    SaveAs(*dialog, "B");
    const Conf::PresetPtr savedB = dialog->GetConvertationPreset();
    EXPECT_EQ(PresetBox(*dialog)->currentText(), "B");
    EXPECT_THAT(dialog->GetUserPresets(), ElementsAre(savedA, savedB));

    // Delete acts on the chosen preset, and after the second Save As that is B, so A has to be
    // chosen first.
    Choose(PresetBox(*dialog), "A");
    QTest::mouseClick(Button(*dialog, "deleteButton"), Qt::LeftButton);
    EXPECT_THAT(dialog->GetUserPresets(), ElementsAre(savedB));
    // After the deletion the box falls back to its first item, a built-in preset, for which Delete
    // is disabled.
    EXPECT_EQ(PresetBox(*dialog)->currentIndex(), 0);
    EXPECT_FALSE(Button(*dialog, "deleteButton")->isEnabled());
    // The result of Delete is the copy of the deleted preset.
    EXPECT_EQ(dialog->GetConvertationPreset()->GetName(), "A");
    EXPECT_THAT(answers.alerts, IsEmpty());

    const ClientAPI::PresetStoragePtr restarted = OpenStorage();
    const auto stored = UserPresets(restarted);
    // Matches the whole map: one entry named B. The wildcard leaves the preset pointer to the
    // checks below.
    ASSERT_THAT(stored, ElementsAre(Pair("B", testing::_)));
    EXPECT_TRUE(stored.at("B")->GetFormat()[Conf::IFormatFile::TAG_PSP_MODE].GetBool());
    const Conf::PresetList& builtIns = StandIn::BuiltInPresets().presets;
    // The one extra preset is B. The loop below compares by index, so it also requires the
    // built-ins to come first and in their original order.
    ASSERT_EQ(restarted->GetPresets().size(), builtIns.size() + 1);
    for (std::size_t i = 0; i < builtIns.size(); ++i)
        EXPECT_EQ(restarted->GetPresets()[i]->GetData(), builtIns[i]->GetData());
}

// Once saved, a preset is cut off from the dialog: later edits and a switch to another preset must
// not reach it.
TEST_F(PresetDialogStore, AStoredOrReturnedPresetNeverChangesAfterwards)
{
    const auto dialog = Open(storage->GetPreset("mp4-720p"));
    SaveAs(*dialog, "A");
    const Conf::PresetPtr saved = dialog->GetConvertationPreset();
    // A copy of the data taken before the edits. The same value is then expected from the returned
    // pointer, the dialog's own list and a newly opened storage.
    const Property data = saved->GetData();

    TickPspMode(*dialog);
    Choose(PresetBox(*dialog), QString::fromStdString(storage->LocalizedName(storage->GetPreset("mp3-320"))));
    EXPECT_EQ(saved->GetData(), data);
    EXPECT_EQ(dialog->GetUserPresets().at(0)->GetData(), data);
    EXPECT_EQ(UserPresets(OpenStorage()).at("A")->GetData(), data);
}

// A refused save must leave the list, the result and the edit as they were, so that the user can
// try again once the obstacle is gone.
TEST_F(PresetDialogStore, WhatTheStorageRefusesChangesNothing)
{
    const Conf::PresetPtr preset = storage->GetPreset("mp4-720p");
    const auto dialog = Open(preset);
    const int count = PresetBox(*dialog)->count();
    TickPspMode(*dialog);

    // The storage cannot make its folder where a file lies.
    WriteFile(QDir(DataFolder()).filePath("presets"), "in the way");
    {
        // Created before the save, and scoped to it, so that the one expected error is the one
        // this save logs.
        const Log log;
        SaveAs(*dialog, "A");
        // Ends the test unless there is one alert, since the next line reads the first.
        ASSERT_EQ(answers.alerts.size(), 1);
        EXPECT_THAT(answers.alerts[0].toStdString(), HasSubstr("The preset could not be saved"));
        EXPECT_EQ(log.Errors().size(), 1U);
    }
    EXPECT_EQ(PresetBox(*dialog)->count(), count);
    EXPECT_EQ(dialog->GetConvertationPreset(), nullptr);
    EXPECT_THAT(dialog->GetUserPresets(), IsEmpty());

    // OK has to store the edited preset as well, so it meets the same obstacle: a second alert
    // appears and the dialog is not accepted.
    PressOk(*dialog);
    EXPECT_EQ(answers.alerts.size(), 2);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetConvertationPreset(), nullptr);

    // The edit is still there, and so is the copy's name.
    QFile::remove(QDir(DataFolder()).filePath("presets"));
    QTest::mouseClick(Button(*dialog, "saveAsButton"), Qt::LeftButton);
    // One name was offered by the refused Save As and one by the click above. They are equal
    // because the refusal did not use up the copy's name.
    EXPECT_EQ(answers.offeredNames, (QStringList{"MP4 H.264, HD 720p (my copy)", "MP4 H.264, HD 720p (my copy)"}));
    PressOk(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetConvertationPreset()->GetName(), "Custom *");
    EXPECT_TRUE(dialog->GetConvertationPreset()->GetFormat()[Conf::IFormatFile::TAG_PSP_MODE].GetBool());
}

// The dialog offers Delete by the user preset tag alone, so the refusal comes from the storage
// after the click. The list, the selection and the button then have to stay as they were.
TEST_F(PresetDialogStore, ADeletionThatTheStorageRefusesChangesNothing)
{
    // A user preset in the dialog's list that the storage does not hold.
    const Conf::EditablePresetPtr stranger = CopyOf(storage->GetPreset("mp3-320"));
    stranger->AddTag(IPreset::KEY_USER_PRESET);
    stranger->SetName("Stranger");
    const auto dialog = Open({storage->GetPreset("mp4-720p"), stranger}, stranger);
    ASSERT_TRUE(Button(*dialog, "deleteButton")->isEnabled());

    QTest::mouseClick(Button(*dialog, "deleteButton"), Qt::LeftButton);
    ASSERT_EQ(answers.alerts.size(), 1);
    EXPECT_THAT(answers.alerts[0].toStdString(), HasSubstr("not a saved user preset"));
    EXPECT_TRUE(Button(*dialog, "deleteButton")->isEnabled());
    EXPECT_EQ(PresetBox(*dialog)->count(), 2);
    EXPECT_EQ(PresetBox(*dialog)->currentText(), "Stranger");
    EXPECT_EQ(dialog->GetConvertationPreset(), nullptr);
}

TEST_F(PresetDialogStore, WithoutStorageAnEditedPresetCannotBeKept)
{
    // Built directly because the last argument, the storage, has to be null here. The presets
    // still come from the fixture's storage.
    const auto dialog = std::make_unique<Gui::PresetDialog>(nullptr, storage->GetPresets(),
                                                            storage->GetPreset("mp4-720p"), false, nullptr);
    TickPspMode(*dialog);
    // An exception must not cross the delivery of a Qt event, so the slot is called directly.
    try {
        // The dialog lives in this thread, so invokeMethod runs the slot before it returns and the
        // exception reaches the catch below.
        QMetaObject::invokeMethod(dialog.get(), "onOkButtonClicked");
        ADD_FAILURE() << "nothing thrown";
    } catch (const Exception& error) {
        // The description has to match exactly, while the call stack only has to be attached.
        EXPECT_EQ(*boost::get_error_info<TagDescription>(error), "m_presetStorage is NULL");
        EXPECT_NE(boost::get_error_info<TagCallStack>(error), nullptr);
    }
}

} // namespace
} // namespace Zelnor::Test

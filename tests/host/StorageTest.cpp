/*
 * Runs the preset storage against real files in the data folder. Tests save presets through the
 * fixture and often open a second storage on the same folder, so that memory and disk are both
 * checked. Others plant, damage or remove files behind the storage's back and expect it to keep
 * its state. Change events are observed through a subscriber whose callback either records or
 * fails the test.
 */
#include <support/Support.h>

#include <QDirIterator>

#include <boost/exception/diagnostic_information.hpp>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;
using testing::ElementsAre;

class Storage : public testing::Test
{
protected:
    // Works on a copy, so the source preset stays as it is. SetPreset writes the new id into that
    // copy, which is why callers read the id from the returned preset.
    Conf::EditablePresetPtr Save(const std::string& name, const std::string& sourceId = "mp4-720p")
    {
        Conf::EditablePresetPtr preset = CopyOf(storage->GetPreset(sourceId));
        preset->SetName(name);
        storage->SetPreset(preset);
        return preset;
    }

    static std::vector<std::string> UserNames(const ClientAPI::PresetStoragePtr& from)
    {
        // The list starts with a preset that is not the user's: if the query appended instead of
        // replacing, an extra name would appear in every comparison.
        Conf::PresetList presets{BuiltIn("mp3-320")};
        from->GetPresetsByTag(IPreset::KEY_USER_PRESET, presets);
        std::vector<std::string> names;
        for (const Conf::PresetPtr& preset : presets)
            names.push_back(preset->GetName());
        return names;
    }

    ClientAPI::PresetStoragePtr storage = OpenStorage();
};

// Sends both kinds of event to one callback. Set onEvent before a change can happen, because
// calling an empty std::function throws.
struct Subscriber final : ClientAPI::IPresetStorageEvent
{
    void OnNewPreset() override { onEvent(); }
    void OnDeleteUserPreset() override { onEvent(); }

    std::function<void()> onEvent;
};

TEST_F(Storage, StoresASnapshotUnderAnIdOfItsOwn)
{
    const Conf::EditablePresetPtr copy = Save("A");
    const Property stored = storage->GetPreset(copy->GetId())->GetData();
    EXPECT_NE(copy->GetId(), "mp4-720p");

    // Changing the caller's object after the save must reach neither the storage in memory nor the
    // file.
    copy->SetFormat(BuiltIn("mp3-320")->GetFormat());
    EXPECT_EQ(storage->GetPreset(copy->GetId())->GetData(), stored);
    EXPECT_EQ(OpenStorage()->GetPreset(copy->GetId())->GetData(), stored);

    // A user preset can be a source as well: the copy gets an entry of its own and does not
    // replace "A".
    Save("B", copy->GetId());
    EXPECT_THAT(UserNames(OpenStorage()), ElementsAre("A", "B"));
}

TEST_F(Storage, TheNameOfAUserPresetReplacesItButBuiltInsStay)
{
    const Conf::PresetPtr builtIn = BuiltIn("mp4-720p");
    const std::string id = Save(builtIn->GetName())->GetId();
    // The same name again keeps the id but takes the new content, hence the mp3 extension below.
    EXPECT_EQ(Save(builtIn->GetName(), "mp3-320")->GetId(), id);
    EXPECT_THROW(storage->DeletePreset(builtIn), Exception);

    for (const ClientAPI::PresetStoragePtr& view : {storage, OpenStorage()}) {
        EXPECT_THAT(UserNames(view), ElementsAre(builtIn->GetName()));
        EXPECT_EQ(view->GetPreset(id)->GetExtension(), "mp3");
        EXPECT_EQ(view->GetPreset("mp4-720p"), builtIn);
    }
}

TEST_F(Storage, ANameNeverDecidesAPath)
{
    // Used as file names, these would leave the folder, break quoting, exceed common length limits
    // or, for "Case" and "case", collide where case is ignored.
    const std::vector<std::string> names{"../x", "/tmp/x", "\"it's\"", std::string(1000, 'n'), "🎬", "Case", "case"};
    for (const std::string& name : names)
        Save(name);

    EXPECT_THAT(UserNames(OpenStorage()), testing::UnorderedElementsAreArray(names));
    // Reopening must also keep the order, which the unordered check above does not cover.
    EXPECT_EQ(UserNames(OpenStorage()), UserNames(storage));
    EXPECT_THAT(QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("presets"));
    // Seven names make seven files, so none has overwritten another.
    EXPECT_EQ(QDir(DataFolder() + "/presets").entryList(QDir::Files).size(), 7);
}

TEST_F(Storage, AnIdInsideAFileDecidesNoPathAndHidesNoBuiltIn)
{
    // The first id belongs to a built-in. In the second, the part after the dash would lead from
    // the presets folder to victim.json beside it.
    for (const char* id : {"mp4-720p", "user-../victim"}) {
        const Conf::EditablePresetPtr planted = CopyOf(BuiltIn("mp3-320"));
        planted->SetId(id);
        WriteFile(DataFolder() + "/presets/planted.json", Gui::Serialized(planted->GetData()).c_str());
        WriteFile(DataFolder() + "/victim.json", "mine");

        storage = OpenStorage();
        EXPECT_EQ(storage->GetPreset("mp4-720p"), BuiltIn("mp4-720p"));
        // The planted preset is expected at the end of the list. Deleting it must remove the file
        // it was read from, not one derived from its id.
        storage->DeletePreset(storage->GetPresets().back());
        EXPECT_EQ(ReadFile(DataFolder() + "/victim.json"), "mine");
        EXPECT_THAT(UserNames(OpenStorage()), ElementsAre());
    }
}

TEST_F(Storage, AFailedWriteThrowsAndChangesNothing)
{
    // A plain file under the folder's name makes every write below it fail.
    WriteFile(DataFolder() + "/presets", "a file where the folder should be");
    const Conf::PresetList before = storage->GetPresets();
    const Conf::EditablePresetPtr copy = CopyOf(BuiltIn("mp4-720p"));
    Subscriber subscriber;
    subscriber.onEvent = [] { ADD_FAILURE(); };
    storage->Subscribe(&subscriber);

    EXPECT_THROW(storage->SetPreset(copy), Core::IOException);
    EXPECT_EQ(storage->GetPresets(), before);
    // The caller's object must not carry a new id for a preset that was never stored.
    EXPECT_EQ(copy->GetId(), "mp4-720p");
}

TEST_F(Storage, ADeleteWhoseFileIsGoneFailsWithTheReasonAndChangesNothing)
{
    const std::string id = Save("A")->GetId();
    // The folder may be out of reach only for now, and the preset would come back with it.
    ASSERT_TRUE(QDir(DataFolder() + "/presets").removeRecursively());
    // Taken after the folder is gone: the list comes from memory and still holds "A".
    const Conf::PresetList before = storage->GetPresets();
    Subscriber subscriber;
    subscriber.onEvent = [] { ADD_FAILURE(); };
    storage->Subscribe(&subscriber);

    try {
        storage->DeletePreset(storage->GetPreset(id));
        ADD_FAILURE() << "no exception";
    } catch (const Core::IOException& error) {
        EXPECT_THAT(boost::diagnostic_information(error),
                    testing::HasSubstr("The preset could not be deleted: No such file or directory"));
    }
    EXPECT_EQ(storage->GetPresets(), before);
    EXPECT_TRUE(storage->GetPreset(id));
    storage->Unsubscribe(&subscriber);
}

TEST_F(Storage, AnUnreadableFileIsLoggedSkippedAndLeftOnDisk)
{
    Save("A");
    // One file breaks off in the middle of the JSON; the other is well-formed but has a number as
    // its id.
    WriteFile(DataFolder() + "/presets/cut.json", R"({"preset": {"id": )");
    WriteFile(DataFolder() + "/presets/other.json", R"({"preset": {"id": 1}})");

    // Has to exist before the storage is opened, since the errors are logged while the files are
    // read.
    const Log log;
    EXPECT_THAT(UserNames(OpenStorage()), ElementsAre("A"));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("cut.json"), testing::HasSubstr("other.json")));
    // The file of "A" and both unreadable ones are still there.
    EXPECT_EQ(QDir(DataFolder() + "/presets").entryList(QDir::Files).size(), 3);
}

TEST_F(Storage, EventsFollowTheChangeAndSubscribersMayLeaveOrFailInsideThem)
{
    std::vector<std::vector<std::string>> seen;
    Subscriber first;
    Subscriber second;
    Subscriber third;
    // Removes itself and the next subscriber in the middle of a notification, then throws. The
    // storage must skip the second, still reach the third and let the save succeed.
    first.onEvent = [&] {
        storage->Unsubscribe(&first);
        storage->Unsubscribe(&second);
        throw std::runtime_error("not the storage's failure");
    };
    second.onEvent = [] { ADD_FAILURE(); };
    third.onEvent = [&] { seen.push_back(UserNames(storage)); };
    // The third subscribes twice but is expected to hear of each change once.
    for (Subscriber* subscriber : {&first, &second, &third, &third})
        storage->Subscribe(subscriber);

    // Two changes, two records: the save is seen with "A" already listed, the delete with the list
    // already empty.
    storage->DeletePreset(Save("A"));
    EXPECT_THAT(seen, ElementsAre(ElementsAre("A"), ElementsAre()));
}

TEST_F(Storage, ListsEveryPresetUnderAGroup)
{
    const Conf::EditablePresetPtr untagged = CopyOf(BuiltIn("mp3-192"));
    // Without its format tag the preset still has to turn up in some group, or nobody could find
    // it by browsing.
    untagged->RemoveTag("format_mp3");
    storage->SetPreset(untagged);

    // A set, because a preset may belong to several groups and must count once against the total.
    std::set<Conf::PresetPtr> listed;
    Conf::PresetList members;
    for (const std::string& kind :
         {storage->PresetGroupFormat, storage->PresetGroupDevice, storage->PresetGroupImages}) {
        for (const std::string& tag : storage->GetGroupTags(kind)) {
            storage->GetPresetsByTag(tag, members);
            EXPECT_FALSE(members.empty()) << tag;
            EXPECT_NE(storage->LocalizedName(tag), tag);
            listed.insert(members.begin(), members.end());
        }
    }
    EXPECT_EQ(listed.size(), storage->GetPresets().size());
}

} // namespace
} // namespace Zelnor::Test

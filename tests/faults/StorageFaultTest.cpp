#include <support/Support.h>

#include <QDir>
#include <QProcess>

#include <algorithm>
#include <random>

namespace Zelnor::Test {
namespace {

using Presets = std::map<std::string, std::string>;

/// Replays what the writer reported as done onto the user presets that were there before: by id, their names.
/// Returns the number of changes reported.
int Replay(const QByteArray& output, Presets& presets)
{
    int changes = 0;
    QList<QByteArray> lines = output.split('\n');
    // What follows the last line's end was cut short by the kill, and so never reported whole.
    lines.removeLast();
    for (const QByteArray& line : std::as_const(lines)) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() >= 3 && words[0] == "saved") {
            const std::string name = line.mid(words[0].size() + words[1].size() + 2).toStdString();
            // The preset that had the name before, if it was another one, was replaced.
            for (auto preset = presets.begin(); preset != presets.end();)
                preset = preset->second == name ? presets.erase(preset) : std::next(preset);
            presets[words[1].toStdString()] = name;
            ++changes;
        } else if (words.size() == 2 && words[0] == "deleted") {
            presets.erase(words[1].toStdString());
            ++changes;
        }
    }
    return changes;
}

/// Whether \a found is \a reported, but for the one change that the storage may have made before the kill
/// and that the writer had no time to report: one more saved preset, or one less.
bool DiffersByOneUnreportedChangeAtMost(const Presets& found, const Presets& reported)
{
    std::vector<std::pair<std::string, std::string>> missing;
    std::vector<std::pair<std::string, std::string>> extra;
    std::set_difference(reported.begin(), reported.end(), found.begin(), found.end(), std::back_inserter(missing));
    std::set_difference(found.begin(), found.end(), reported.begin(), reported.end(), std::back_inserter(extra));
    if (extra.empty())
        return missing.size() <= 1;
    // A save under a name that a reported preset had replaced that preset.
    return extra.size() == 1 && missing.size() <= 1 && (missing.empty() || missing[0].second == extra[0].second);
}

Presets UserPresets(const ClientAPI::PresetStoragePtr& storage)
{
    Conf::PresetList users;
    storage->GetPresetsByTag(Conf::IPreset::KEY_USER_PRESET, users);
    Presets presets;
    for (const Conf::PresetPtr& preset : users)
        presets[preset->GetId()] = preset->GetName();
    return presets;
}

TEST(StorageFaults, AKillInTheMiddleOfSavingLosesNothingThatWasReportedAsSaved)
{
    std::mt19937 random(20261230);
    Presets presets;
    int changes = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess writer;
        writer.start(QStringLiteral(STORAGE_WRITER), {DataFolder(), QString::number(round)});
        ASSERT_TRUE(writer.waitForStarted());

        // Kill it at a moment of its own: after some reports, and a little later still.
        const int reports = 1 + static_cast<int>(random() % 25);
        QByteArray output;
        while (output.count('\n') < reports && writer.state() == QProcess::Running)
            if (writer.waitForReadyRead(10000))
                output += writer.readAllStandardOutput();
        QTest::qWait(static_cast<int>(random() % 15));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
        output += writer.readAllStandardOutput();
        EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();
        changes += Replay(output, presets);

        // The next start works, and finds everything that was reported, as it was reported.
        const Log log;
        const Presets found = UserPresets(OpenStorage());
        EXPECT_TRUE(DiffersByOneUnreportedChangeAtMost(found, presets))
            << testing::PrintToString(found) << "\nagainst what was reported:\n"
            << testing::PrintToString(presets);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        presets = found;
    }
    EXPECT_GT(changes, 12);
}

TEST(StorageFaults, CutOrGarbagePresetAndSettingsFilesLeaveTheNextStartWorking)
{
    const auto storage = OpenStorage();
    const Conf::EditablePresetPtr kept = CopyOf(BuiltIn("mp4-720p"));
    kept->SetName("Kept");
    storage->SetPreset(kept);
    const QByteArray whole =
        ReadFile(DataFolder() + "/presets/" + QString::fromStdString(kept->GetId()).mid(5) + ".json");

    WriteFile(DataFolder() + "/presets/cut.json", whole.left(whole.size() / 2));
    WriteFile(DataFolder() + "/presets/garbage.json", QByteArray("\x00\xff\xfe garbage \x01", 13));
    WriteFile(DataFolder() + "/presets/empty.json", {});
    WriteFile(DataFolder() + "/settings.ini", QByteArray("[General\n\x00\xff=\"\n", 14));
    App::Application::Instance().SetDataFolder(DataFolder());

    const Log log;
    const auto restarted = OpenStorage();
    EXPECT_EQ(UserPresets(restarted), (Presets{{kept->GetId(), "Kept"}}));
    EXPECT_EQ(log.Errors().size(), 3U);
    const auto settings = App::Application::Instance().GetSettings();
    EXPECT_EQ(settings->GetString("lastUsedPresetsHistory", "default"), "default");
    settings->SetBool("showAdvancedSettings", true);
    App::Application::Instance().SetDataFolder(DataFolder());
    EXPECT_TRUE(App::Application::Instance().GetSettings()->GetBool("showAdvancedSettings", false));
}

} // namespace
} // namespace Zelnor::Test

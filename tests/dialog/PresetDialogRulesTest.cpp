/*
 * Drives the preset dialog through its widgets and checks how rules between settings narrow the
 * choices on offer and what reaches the saved format. A test opens the dialog on a preset, picks
 * combo box items by their displayed text, reads the boxes back, then saves and looks at the
 * stored Property. Box texts and stored values differ ("32 kHz" against 32000), so many tests
 * check both. The rules come from the existing format and codec data or from JSON that a local
 * helper patches in before the dialog opens.
 */
#include "DialogFixture.h"

#include <Conf/IFormatCodec.h>
#include <Core/CoreManager.h>

#include <QLineEdit>
#include <QScopeGuard>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Paths are relative to one stream's node, not to the whole format. The same strings are spliced
// into the patched rules, so a rule and the assertion about it name the same setting.
const std::string SAMPLE_RATE = "resampleFilter/resampler/sampleRate";
const std::string LAYOUT = "resampleFilter/resampler/layout";

class PresetDialogRules : public DialogTest
{
protected:
    QComboBox* Box(const QString& name) const { return Find<QComboBox>(dialog.get(), name); }
    // The video tab has a "codecBox" too, so the search has to start from the audio tab.
    QComboBox* AudioCodecBox() const { return Find<QComboBox>(Find(dialog.get(), "audioTab"), "codecBox"); }
    QComboBox* AudioBitrateBox() const { return Find<QComboBox>(Find(dialog.get(), "audioTab"), "audioBitrateBox"); }

    // With a before preset the dialog opens on that one and reaches the wanted preset through the
    // box. The load then has to replace settings that are already on show, instead of filling a
    // new dialog.
    void OpenOn(const Conf::PresetPtr& preset, const Conf::PresetPtr& before = nullptr)
    {
        Conf::PresetList presets = storage->GetPresets();
        presets.push_back(preset);
        dialog = Open(presets, before ? before : preset);
        if (before)
            Choose(PresetBox(*dialog), QString::fromStdString(storage->LocalizedName(preset)));
        Tabs(*dialog)->setCurrentWidget(Find(dialog.get(), "audioTab"));
    }

    /// What the user last saved, after a restart.
    Property Saved(const QString& name)
    {
        SaveAs(*dialog, name);
        const auto stored = UserPresets(OpenStorage());
        EXPECT_EQ(stored.count(name.toStdString()), 1U) << name.toStdString();
        // EXPECT_EQ does not stop the test, so a missing name must not reach at(), which would
        // throw. The caller gets a fallback Property and fails on its own checks.
        return stored.count(name.toStdString()) ? stored.at(name.toStdString())->GetFormat() : Property("");
    }

    // The reference points into the argument. A caller that passes a temporary has to copy the
    // result or use it up within the same statement. Stream "1" is the audio one, "0" the video
    // one.
    static const Property& AudioOf(const Property& format) { return format[IPreset::KEY_STREAMS]["1"]; }

    std::unique_ptr<Gui::PresetDialog> dialog;
};

TEST_F(PresetDialogRules, ACodecChangeConstrainsTheOtherFiltersAndKeepsWhatTheyStillAllow)
{
    OpenOn(storage->GetPreset("3gp-mpeg4"));
    // AMR does not allow 32 kHz, so the codec change below has to replace the chosen value and not
    // just shorten the list.
    Choose(Box("sampleRateBox"), "32 kHz");

    Choose(AudioCodecBox(), "AMR");
    EXPECT_EQ(Items(Box("sampleRateBox")), QStringList{"8 kHz"});
    EXPECT_EQ(Items(Box("channelsBox")), QStringList{"Mono"});

    // Back to a codec that allows far more, the forced values stay where it allows them: mono AAC does
    // not take 8 kHz.
    Choose(AudioCodecBox(), "AAC");
    EXPECT_GT(Box("sampleRateBox")->count(), 5);
    EXPECT_EQ(Box("channelsBox")->currentText(), "Mono");
    EXPECT_EQ(Box("sampleRateBox")->currentText(), "Same as input");
    Choose(Box("sampleRateBox"), "48 kHz");

    const Property audio = AudioOf(Saved("Edited"));
    EXPECT_EQ(audio.ChildByPath("audioCodec/codec").GetString(), "aac");
    EXPECT_EQ(audio.ChildByPath(SAMPLE_RATE).GetInt64(), 48000);
    EXPECT_EQ(audio.ChildByPath(LAYOUT).GetString(), "mono");
}

// The bitrates on offer depend on two settings at once: 11.025 kHz leaves 96 and 64, while mono at
// 48 kHz reaches up to 160.
TEST_F(PresetDialogRules, AVorbisBitrateFollowsTheRateAndTheChannelsTogether)
{
    OpenOn(storage->GetPreset("webm-vp8-720p"));
    Choose(Box("sampleRateBox"), "11.025 kHz");
    EXPECT_EQ(Items(AudioBitrateBox()), (QStringList{"96", "64"}));

    // Mono takes neither that rate nor the higher bitrates, whichever of the two changes next.
    Choose(Box("channelsBox"), "Mono");
    // 11.025 kHz is gone from the list, so the earlier choice cannot stay in effect.
    EXPECT_EQ(Items(Box("sampleRateBox")), (QStringList{"Same as input", "32 kHz", "44.1 kHz", "48 kHz"}));
    Choose(Box("sampleRateBox"), "48 kHz");
    EXPECT_EQ(Items(AudioBitrateBox()), (QStringList{"160", "128", "96", "64"}));
    Choose(AudioBitrateBox(), "160");

    const Property audio = AudioOf(Saved("Mono"));
    EXPECT_EQ(audio.ChildByPath(SAMPLE_RATE).GetInt64(), 48000);
    EXPECT_EQ(audio.ChildByPath(LAYOUT).GetString(), "mono");
    // The box counts in thousands: its "160" is stored as 160000.
    EXPECT_EQ(audio.ChildByPath("audioCodec/bitrate").GetInt64(), 160000);
}

// The counterpart of a forced change: MP3 allows 32 kHz as well, so the rate survives the new
// codec both in the box and in the saved preset.
TEST_F(PresetDialogRules, AnEditKeepsAValueThatTheNewRulesStillAllow)
{
    OpenOn(storage->GetPreset("mp4-720p"));
    Choose(Box("sampleRateBox"), "32 kHz");
    Choose(AudioCodecBox(), "MP3");
    EXPECT_EQ(Box("sampleRateBox")->currentText(), "32 kHz");
    EXPECT_EQ(AudioOf(Saved("Edited")).ChildByPath(SAMPLE_RATE).GetInt64(), 32000);
}

TEST_F(PresetDialogRules, RulesSeeOnlySettledValues)
{
    // Refilling the chooser under the first rule passes AMR on the way to AAC; AMR allows only mono.
    const StandIn::PatchedDataHelper rules(IPreset::KEY_FORMAT, "3gp", R"({"rules": [
        {"when": ")" + SAMPLE_RATE + R"(", "is": [22050], "then": "audioCodec/codec", "values": ["amr_nb", "aac"]}]})");
    const Conf::PresetPtr preset = storage->GetPreset("3gp-mpeg4");
    // Coming from another preset makes the load refill a codec chooser that is already in use.
    OpenOn(preset, storage->GetPreset("mp4-1080p"));

    EXPECT_EQ(AudioCodecBox()->currentText(), "AAC");
    // Had the passing AMR been acted on, the channels would have been cut to mono and would have
    // stayed there, because AAC allows mono too and an allowed value is kept.
    EXPECT_EQ(Box("channelsBox")->currentText(), "Stereo");
    EXPECT_EQ(Saved("Unchanged"), preset->GetFormat());
    EXPECT_THAT(answers.alerts, IsEmpty());
}

// The first two rules feed each other: 8000 forces mono, and mono limits the rate to 8000 or
// 16000. As 8000 is in that list, the second rule changes nothing and the chain comes to rest.
TEST_F(PresetDialogRules, PropagationEnds)
{
    const StandIn::PatchedDataHelper rules(IPreset::KEY_FORMAT, "mp4",
                                           R"({"rules": [
        {"when": ")" + SAMPLE_RATE + R"(", "is": [8000], "then": ")"
                                               + LAYOUT + R"(", "values": ["mono"]},
        {"when": ")" + LAYOUT + R"(", "is": ["mono"], "then": ")"
                                               + SAMPLE_RATE + R"(", "values": [8000, 16000]},
        {"when": "resizeFilter/resizer/width", "is": [640], "then": "resizeFilter/resizer/height",
         "min": 16, "max": 8192, "step": 2}]})");
    // AAC's own rules have to go, because they refuse 8 kHz for mono and would break the cycle
    // under test.
    const StandIn::PatchedDataHelper aac(IPreset::KEY_FILTER_AUDIO_CODEC, "aac", R"({"rules": []})");
    OpenOn(storage->GetPreset("mp4-720p"));

    Choose(Box("sampleRateBox"), "8 kHz");
    EXPECT_EQ(Items(Box("channelsBox")), QStringList{"Mono"});
    // 16 kHz stays on offer because the layout rule sets this list, whatever rate is current.
    EXPECT_EQ(Items(Box("sampleRateBox")), (QStringList{"8 kHz", "16 kHz"}));

    Show(*dialog);
    Tabs(*dialog)->setCurrentWidget(Find(dialog.get(), "videoTab"));
    auto* width = Find<QLineEdit>(dialog.get(), "widthEdit");
    // 640 is the value that the third rule waits for. That rule limits the height by a range with
    // a step, not by a list of values.
    TypeOver(width, "640");
    QTest::keyClick(width, Qt::Key_Return);

    const Property saved = Saved("Edited");
    EXPECT_EQ(AudioOf(saved).ChildByPath(SAMPLE_RATE).GetInt64(), 8000);
    EXPECT_EQ(saved[IPreset::KEY_STREAMS]["0"].ChildByPath("resizeFilter/resizer/width").GetInt64(), 640);
}

TEST_F(PresetDialogRules, ARuleOnTheCodecKeepsTheChooserWithinTheFormat)
{
    const StandIn::PatchedDataHelper rules(IPreset::KEY_FORMAT, "3gp", R"({"rules": [
        {"when": ")" + SAMPLE_RATE + R"(", "is": [8000], "then": "audioCodec/codec", "values": ["amr_nb", "mp3"]},
        {"when": ")" + SAMPLE_RATE + R"(", "is": [16000], "then": "audioCodec/codec", "values": ["mp3"]}]})");
    OpenOn(storage->GetPreset("3gp-mpeg4"));

    // A rule that allows nothing that the format takes leaves the format's codecs.
    Choose(Box("sampleRateBox"), "16 kHz");
    EXPECT_EQ(Items(AudioCodecBox()), (QStringList{"AMR", "AAC"}));
    EXPECT_EQ(AudioCodecBox()->currentText(), "AAC");

    Choose(Box("sampleRateBox"), "8 kHz");
    // The rule allows amr_nb and mp3, the format takes AMR and AAC, and only AMR is in both. The
    // switch to it then brings in AMR's own limit to mono.
    EXPECT_EQ(Items(AudioCodecBox()), QStringList{"AMR"});
    EXPECT_EQ(Items(Box("channelsBox")), QStringList{"Mono"});
    EXPECT_EQ(AudioOf(Saved("AMR")).ChildByPath("audioCodec/codec").GetString(), "amr_nb");
}

TEST_F(PresetDialogRules, ARefusedCodecLeavesTheChooserOnTheCodecInEffect)
{
    // Without a codec factory the chooser offers every codec that the format names.
    const boost::intrusive_ptr<Core::ICodecFactory> factory = Core::CoreManager::Instance().GetCodecFactory();
    Core::CoreManager::Instance().SetCodecFactory(nullptr);
    // The factory belongs to a process-wide singleton. The guard puts it back however the test
    // ends, or later tests would run without one.
    const auto restore = qScopeGuard([&factory] { Core::CoreManager::Instance().SetCodecFactory(factory); });
    const StandIn::PatchedDataHelper codecs(IPreset::KEY_FORMAT, "mp4", R"({"constraints":
        {"streams:audio/audioCodec/codec": {"values": ["aac", "pcm_s24le"]}}})");
    const Conf::PresetPtr preset = storage->GetPreset("mp4-720p");
    OpenOn(preset);
    Choose(Box("sampleRateBox"), "32 kHz");

    const Log log;
    Choose(AudioCodecBox(), "pcm_s24le");
    EXPECT_EQ(AudioCodecBox()->currentText(), "AAC");
    EXPECT_EQ(Box("sampleRateBox")->currentText(), "32 kHz");
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("pcm_s24le")));

    const Property audio = AudioOf(Saved("Edited"));
    // The whole codec node is compared, not just its name, so that no setting of the refused codec
    // can stay behind.
    EXPECT_EQ(audio.ChildByPath("audioCodec"), AudioOf(preset->GetFormat()).ChildByPath("audioCodec"));
    EXPECT_EQ(audio.ChildByPath(SAMPLE_RATE).GetInt64(), 32000);
}

TEST_F(PresetDialogRules, OkAndSaveAsTellTheFirstBrokenRuleAndStayOpen)
{
    // Away from H.263 the 3GP frame rates lapse, until OK checks them.
    const StandIn::PatchedDataHelper rules(IPreset::KEY_FORMAT, "3gp", R"({"rules": [
        {"then": "frameRateFilter/fps", "values": [[15, 1], [25, 1]], "description": "Only 15 or 25."},
        {"when": "videoCodec/codec", "is": ["h263"], "then": "frameRateFilter/fps", "values": [[15, 1]]}]})");
    OpenOn(storage->GetPreset("3gp-qcif"));
    Tabs(*dialog)->setCurrentWidget(Find(dialog.get(), "videoTab"));
    EXPECT_EQ(Items(Box("frameRateBox")).size(), 1);

    Choose(Find<QComboBox>(Find(dialog.get(), "videoTab"), "codecBox"), "MPEG-4");
    // The last item has to be a rate other than 15 and 25, or neither attempt below would break
    // the first rule.
    Choose(Box("frameRateBox"), Items(Box("frameRateBox")).last());
    answers.names.emplace_back("Broken");
    QTest::mouseClick(Button(*dialog, "saveAsButton"), Qt::LeftButton);
    PressOk(*dialog);

    EXPECT_THAT(answers.alerts,
                ElementsAre("Invalid preset settings: Only 15 or 25.", "Invalid preset settings: Only 15 or 25."));
    // The queued name is still there, so the rules are checked before Save as asks for a name.
    EXPECT_EQ(answers.names.size(), 1U);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_THAT(UserPresets(OpenStorage()), IsEmpty());
}

TEST_F(PresetDialogRules, StreamsOfOneTypeShareTheirSettings)
{
    const Conf::EditablePresetPtr twoTracks = CopyOf(storage->GetPreset("mp4-720p"));
    twoTracks->SetName("Two audio tracks");
    Property format = twoTracks->GetFormat();
    // A copy, so that the node being inserted does not alias the tree that it goes into.
    Property second = format[IPreset::KEY_STREAMS]["1"];
    format[IPreset::KEY_STREAMS].SetChild("2", second);
    twoTracks->SetFormat(format);
    OpenOn(twoTracks);

    Choose(Box("sampleRateBox"), "32 kHz");
    const Property saved = Saved("Two tracks");
    // One change in the dialog has to reach both audio streams.
    for (const char* stream : {"1", "2"})
        EXPECT_EQ(saved[IPreset::KEY_STREAMS][stream].ChildByPath(SAMPLE_RATE).GetInt64(), 32000) << stream;
}

TEST_F(PresetDialogRules, WhatALoadCouldNotShowIsKeptAsItIs)
{
    const Conf::EditablePresetPtr unknown = CopyOf(storage->GetPreset("mp4-720p"));
    unknown->SetId("unknown-codec");
    unknown->SetName("Codec of the future");
    Property format = unknown->GetFormat();
    // Refers into the local format, which lives to the end of the test, so it also serves as the
    // expected value after the save.
    Property& video = format[IPreset::KEY_STREAMS]["0"];
    video.ChildByPath("videoCodec/codec") = std::string("codec-of-the-future");
    video.ChildByPath("videoCodec").SetChildT("future", std::string("setting"));
    unknown->SetFormat(format);

    {
        const Log log;
        // The widgets hold the AVI preset's video settings when the load meets the unknown codec.
        // Saving from the widgets would put those into the preset.
        OpenOn(unknown, storage->GetPreset("avi-720p"));
        EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("codec-of-the-future")));
    }
    Choose(Box("sampleRateBox"), "32 kHz");
    PressOk(*dialog);

    // Has to be fatal, because the next line dereferences a preset that may be null when the
    // dialog was not accepted.
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    const Property& saved = dialog->GetConvertationPreset()->GetFormat();
    EXPECT_EQ(saved[IPreset::KEY_STREAMS]["0"], video);
    EXPECT_EQ(AudioOf(saved).ChildByPath(SAMPLE_RATE).GetInt64(), 32000);
}

} // namespace
} // namespace Zelnor::Test

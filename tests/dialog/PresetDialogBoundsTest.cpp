// Settings that no control shows but that an encoder reads: a preset from elsewhere may hold any value
// there, and what the dialog keeps must still be a value that the encoder takes.

#include "DialogFixture.h"

#include <support/Rules.h>

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Proc/Filters.h>

#include <QComboBox>

#include <algorithm>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;

/// The rules of the stream's format, codec and filters that the stream breaks.
std::vector<std::string> BrokenStreamRules(const Property& format, const Property& stream)
{
    Conf::RuleList rules;
    CreateDataHelperAuto(IPreset::KEY_FORMAT, format[Conf::IFormatFile::TAG_CONTAINER].GetString())->GetRules(rules);
    for (const Property& filter : stream) {
        if (filter.GetType() != PropertyTypes::Array)
            continue;
        const bool isCodec = filter.GetName() == IPreset::KEY_FILTER_VIDEO_CODEC;
        CreateDataHelperAuto(filter.GetName(),
                             isCodec ? filter[Conf::IFormatCodec::TAG_CODEC_ID].GetString() : std::string())
            ->GetRules(rules);
    }
    return BrokenRules(rules, stream);
}

/// The built-in preset \a id from elsewhere, whose video stream holds \a stored at \a path.
Conf::EditablePresetPtr FromElsewhere(const std::string& id, const std::string& path, long long stored)
{
    Conf::EditablePresetPtr preset = CopyOf(BuiltIn(id));
    preset->SetId(id + "-elsewhere");
    preset->SetName(id + " from elsewhere");
    Property format = preset->GetFormat();
    format[IPreset::KEY_STREAMS]["0"].ChildByPath(path) = stored;
    preset->SetFormat(format);
    return preset;
}

/// Whether a warning names the setting at \a path and the value it held.
bool Warned(const Log& log, const std::string& path, long long stored)
{
    return std::any_of(log.Warnings().begin(), log.Warnings().end(), [&](const auto& line) {
        return line.find("'" + path + "'") != std::string::npos
               && line.find(std::to_string(stored)) != std::string::npos;
    });
}

using PresetDialogBounds = DialogTest;

TEST_F(PresetDialogBounds, AnUneditedOkKeepsThePixelAspectWithinWhatTheEncoderTakes)
{
    const std::string resizer = JoinPath(Proc::IFilterResize::CLASS_ID, Proc::IResize::CLASS_ID);
    // The most that the codec's headers hold of each term.
    const std::map<std::string, long long> most{
        {"mp4-720p", 65535}, {"mp4-mpeg4", 255}, {"3gp-qcif", 255}, {"dvd-pal-wide", 65535}};
    const long long tooLarge = 1LL << 31;

    using Conf::IFormatCodecVideo;
    const std::map<std::string, std::string> otherTerm{
        {IFormatCodecVideo::TAG_ASPECTX, IFormatCodecVideo::TAG_ASPECTY},
        {IFormatCodecVideo::TAG_ASPECTY, IFormatCodecVideo::TAG_ASPECTX}};

    for (const auto& [id, limit] : most) {
        for (const auto& [tag, otherTag] : otherTerm) {
            for (const long long stored : {-1007LL, 0LL, tooLarge, 300LL, 7LL}) {
                const std::string path = JoinPath(resizer, tag);
                const std::string otherPath = JoinPath(resizer, otherTag);
                SCOPED_TRACE(testing::Message() << id << ": " << path << " " << stored);
                const Conf::EditablePresetPtr preset = FromElsewhere(id, path, stored);
                const Property other = preset->GetFormat()[IPreset::KEY_STREAMS]["0"].ChildByPath(otherPath);

                Conf::PresetList presets = storage->GetPresets();
                presets.push_back(preset);
                const Log log;
                const auto dialog = Open(presets, preset);
                PressOk(*dialog);
                ASSERT_EQ(dialog->result(), QDialog::Accepted);
                const Conf::PresetPtr kept = dialog->GetConvertationPreset();
                ASSERT_NE(kept, nullptr);

                const Property keptFormat = kept->GetFormat();
                const Property& keptVideo = keptFormat[IPreset::KEY_STREAMS]["0"];
                const long long expected = std::clamp(stored, 1LL, limit);
                EXPECT_TRUE(keptVideo.ChildByPath(path).HasSameData(Value(expected)));
                EXPECT_TRUE(keptVideo.ChildByPath(otherPath).HasSameData(other));
                EXPECT_THAT(BrokenStreamRules(keptFormat, keptVideo), testing::IsEmpty());

                const bool mended = expected != stored;
                EXPECT_EQ(Warned(log, path, stored), mended);
                // A preset that the encoder takes as it is comes back itself.
                EXPECT_EQ(kept == preset, !mended);
            }
        }
    }
}

// A rule on a setting that no control shows comes into force when the user picks another codec: what the
// dialog then keeps passes it, and opens again as itself.
TEST_F(PresetDialogBounds, ACodecThatTakesASmallerPixelAspectBringsItWithinItsRule)
{
    struct Case
    {
        std::string preset;
        QString codec;
    };
    const std::vector<Case> cases{
        {"mp4-720p", "MPEG-4"}, {"avi-720p", "MPEG-4"}, {"mov-original", "MPEG-4"}, {"3gp-mpeg4", "H.263"}};
    const std::string resizer = JoinPath(Proc::IFilterResize::CLASS_ID, Proc::IResize::CLASS_ID);

    for (const Case& pick : cases) {
        for (const std::string& tag : {Conf::IFormatCodecVideo::TAG_ASPECTX, Conf::IFormatCodecVideo::TAG_ASPECTY}) {
            for (const long long stored : {256LL, 4000LL, 65535LL}) {
                const std::string path = JoinPath(resizer, tag);
                SCOPED_TRACE(testing::Message()
                             << pick.preset << " to " << pick.codec.toStdString() << ": " << path << " " << stored);
                const Conf::EditablePresetPtr preset = FromElsewhere(pick.preset, path, stored);

                Conf::PresetList presets = storage->GetPresets();
                presets.push_back(preset);
                const Log log;
                const auto dialog = Open(presets, preset);
                Choose(Find<QComboBox>(Find(dialog.get(), "videoTab"), "codecBox"), pick.codec);
                PressOk(*dialog);
                ASSERT_EQ(dialog->result(), QDialog::Accepted);
                const Conf::PresetPtr kept = dialog->GetConvertationPreset();
                ASSERT_NE(kept, nullptr);

                const Property keptFormat = kept->GetFormat();
                const Property& keptVideo = keptFormat[IPreset::KEY_STREAMS]["0"];
                EXPECT_TRUE(keptVideo.ChildByPath(path).HasSameData(Value(255LL)));
                EXPECT_THAT(BrokenStreamRules(keptFormat, keptVideo), testing::IsEmpty());
                EXPECT_TRUE(Warned(log, path, stored));

                // What was kept is what the next dialog shows of it.
                presets.push_back(kept);
                const auto again = Open(presets, kept);
                PressOk(*again);
                ASSERT_EQ(again->result(), QDialog::Accepted);
                EXPECT_EQ(again->GetConvertationPreset(), kept);
            }
        }
    }
}

} // namespace
} // namespace Zelnor::Test

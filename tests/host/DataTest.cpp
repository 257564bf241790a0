/*
 * Checks the built-in format, codec, filter and preset data against the constraints and rules that
 * the data helpers supply. A helper is created from a key and, for formats and codecs, an id; its
 * constraints are looked up by path in a property tree, and its rules are gathered into a list and
 * run against a whole stream. The first test pins down exact matching on small constraints, and
 * the later ones walk the helpers' defaults and the presets, or alter one preset and look at the
 * result. Formats address their streams by type, while filters use paths relative to themselves,
 * so the helper functions translate between the two.
 */
#include <support/Mutations.h>
#include <support/Rules.h>
#include <support/Support.h>

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Core/Localization.h>
#include <Proc/Filters.h>

#include <limits>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;

// Any stream type other than video counts as audio. The result is a reference to one of the shared
// key constants, so callers may hold on to it.
const std::string& CodecKeyOf(const Property& stream)
{
    const bool isVideo = stream[IPreset::KEY_TYPE_ID].GetString() == IPreset::STREAM_TYPE_VIDEO;
    return isVideo ? IPreset::KEY_FILTER_VIDEO_CODEC : IPreset::KEY_FILTER_AUDIO_CODEC;
}

void ExpectWithinConstraints(const Conf::IDataHelper& helper, const Property& data)
{
    Conf::ConstraintMap constraints;
    helper.GetConstraints(constraints);
    // A path outside the streams is tested even when the data lacks it, so a missing setting is
    // not silently passed over. A path that starts with the streams key is tested only where the
    // data has it.
    for (const auto& [path, constraint] : constraints) {
        // What a format says about its streams is not part of its own default data.
        if (data.ChildExistsByPath(path) || path.rfind(IPreset::KEY_STREAMS, 0) != 0) {
            EXPECT_TRUE(constraint->Test(data.ChildByPath(path))) << path;
        }
    }
}

/// The slave paths of the rules in force that the stream breaks: the rules of its format and its filters.
std::vector<std::string> BrokenStreamRules(const Conf::IDataHelper& formatHelper, const Property& stream)
{
    // One list collects the rules of the format and then of each filter, so this relies on
    // GetRules adding to the list it is given. A rule can then relate a setting of one filter to a
    // setting of another.
    Conf::RuleList rules;
    formatHelper.GetRules(rules);
    const Property& codec = stream.ChildByPath(JoinPath(CodecKeyOf(stream), Conf::IFormatCodec::TAG_CODEC_ID));
    for (const Property& filter : stream) {
        // The type sits beside the filters as a plain child and has no helper of its own.
        if (filter.GetName() == IPreset::KEY_TYPE_ID)
            continue;
        const bool isCodec = filter.GetName() == CodecKeyOf(stream);
        CreateDataHelperAuto(filter.GetName(), isCodec ? codec.GetString() : "")->GetRules(rules);
    }

    return BrokenRules(rules, stream);
}

TEST(Constraints, TestEveryValueExactly)
{
    Property resizer("resizer");
    resizer.SetChildT<std::string>(Proc::IResize::FRAME_SIZE_MODE, Proc::IResize::FRAME_SIZE_CUSTOM);
    resizer.SetChildT<long long>(Conf::IFormatCodecVideo::TAG_WIDTH, 176);
    resizer.SetChildT<long long>(Conf::IFormatCodecVideo::TAG_HEIGHT, 144);
    Property wrongSize = resizer;
    // The width 176 is still a listed one, but no entry pairs it with 120, so the size has to be
    // judged as a pair.
    wrongSize.SetChildT<long long>(Conf::IFormatCodecVideo::TAG_HEIGHT, 120);
    const long long max = std::numeric_limits<long long>::max();
    const long long min = std::numeric_limits<long long>::min();
    const std::string sizes = R"({"values": [{"width": 128, "height": 96}, {"width": 176, "height": 144}]})";
    const std::string everything = R"({"min": -9223372036854775808, "max": 9223372036854775807})";
    // The steps count from min. The distance from min to max is 2^64 - 1, which is odd, so max
    // fails and max - 1 holds. That distance overflows a signed 64-bit integer, and a double could
    // not tell max from max - 1, so these cases catch arithmetic done in either.
    const std::string everyOther = R"({"min": -9223372036854775808, "max": 9223372036854775807, "step": 2})";

    const struct
    {
        const std::string& constraint;
        Property value;
        bool holds;
    } cases[] = {
        {sizes, resizer, true},
        {sizes, wrongSize, false},
        {everything, Property("", max), true},
        {everything, Property("", min), true},
        {everyOther, Property("", max), false},
        {everyOther, Property("", max - 1), true},
        {everyOther, Property("", min + 1), false},
    };
    for (const auto& [constraint, value, holds] : cases)
        EXPECT_EQ(StandIn::ParseConstraint(constraint)->Test(value), holds)
            << constraint << " " << Gui::Serialized(value);
}

TEST(BuiltInData, DefaultsSatisfyTheirConstraintsAndRulesExplainThemselves)
{
    const Core::LocalizationHandle texts = Core::GetLocalizationManagerForDomain("core");
    for (const std::string& key :
         {IPreset::KEY_FORMAT, IPreset::KEY_FILTER_AUDIO_CODEC, IPreset::KEY_FILTER_VIDEO_CODEC,
          Proc::IFilterResize::CLASS_ID, Proc::IFilterFrameRate::CLASS_ID, Proc::IFilterResample::CLASS_ID}) {
        // Without this, a key with no helpers would skip the loop below and pass with nothing
        // checked.
        ASSERT_FALSE(StandIn::DataHelperIds(key).empty()) << key;
        for (const std::string& id : StandIn::DataHelperIds(key)) {
            SCOPED_TRACE(JoinPath(key, id));
            const Conf::DataHelperPtr helper = CreateDataHelperAuto(key, id);
            ExpectWithinConstraints(*helper, helper->GetDefaultData());

            Conf::RuleList rules;
            helper->GetRules(rules);
            for (const auto& [name, rule] : rules) {
                const std::string& slave = rule->GetSlavePath();
                // The translated text must start with a capital, hold at least two spaces and end
                // with a full stop, so a bare identifier does not pass.
                EXPECT_THAT(texts.Translate(rule->GetConstraint()->GetDescription(slave)),
                            testing::MatchesRegex("[A-Z].* .* .*\\."));
                EXPECT_THAT(slave, testing::Not(testing::AnyOf(testing::EndsWith(Conf::IFormatCodec::TAG_CODEC_ID),
                                                               testing::EndsWith(Proc::IResize::MODE))));
            }
        }
    }
}

TEST(BuiltInData, EveryPresetSatisfiesItsConstraintsAndRules)
{
    const Conf::PresetList& presets = StandIn::BuiltInPresets().presets;
    std::set<std::string> ids;
    std::set<std::string> names;
    for (const Conf::PresetPtr& preset : presets) {
        SCOPED_TRACE(preset->GetId());
        // Insert reports false for a value already in the set, so a repeated id or a repeated name
        // fails here.
        EXPECT_TRUE(ids.insert(preset->GetId()).second && names.insert(preset->GetName()).second);

        const Property& format = preset->GetFormat();
        const auto formatHelper =
            CreateDataHelperAuto(IPreset::KEY_FORMAT, format[Conf::IFormatFile::TAG_CONTAINER].GetString());
        ExpectWithinConstraints(*formatHelper, format);
        Conf::ConstraintMap formatConstraints;
        formatHelper->GetConstraints(formatConstraints);

        for (const Property& stream : format[IPreset::KEY_STREAMS]) {
            const std::string codecPath = JoinPath(CodecKeyOf(stream), Conf::IFormatCodec::TAG_CODEC_ID);
            const Property& codec = stream.ChildByPath(codecPath);
            const std::string streamKey =
                IPreset::KEY_STREAMS + IPreset::INDEX + stream[IPreset::KEY_TYPE_ID].GetString();
            // The format's constraint on the codec is filed under the stream's type, not its
            // position. A format without one makes at() throw, which fails the test.
            EXPECT_TRUE(formatConstraints.at(JoinPath(streamKey, codecPath))->Test(codec));

            for (const Property& filter : stream) {
                if (filter.GetName() == IPreset::KEY_TYPE_ID)
                    continue;
                const bool isCodec = filter.GetName() == CodecKeyOf(stream);
                ExpectWithinConstraints(*CreateDataHelperAuto(filter.GetName(), isCodec ? codec.GetString() : ""),
                                        filter);
            }
            EXPECT_THAT(BrokenStreamRules(*formatHelper, stream), testing::IsEmpty());
        }
    }

    Conf::PresetList defaults;
    OpenStorage()->GetPresetsByTag(IPreset::KEY_DEFAULT_PRESET, defaults);
    // Lower bounds, so that presets can be added freely, while a load that yields few or none
    // cannot pass on empty loops.
    EXPECT_GE(presets.size(), 60U);
    EXPECT_GE(defaults.size(), 10U);
}

/// Whether a constraint of the format, of the stream's codec or of one of its filters bounds the setting at \a path
/// below the stream.
bool IsBounded(const Conf::ConstraintMap& formatConstraints, const Property& stream, const std::string& path)
{
    const std::string type = stream[IPreset::KEY_TYPE_ID].GetString();
    // The format may bound a setting for all streams of a type or for the stream of this name;
    // either is enough.
    if (formatConstraints.count(JoinPath(IPreset::KEY_STREAMS + IPreset::INDEX + type, path)) != 0
        || formatConstraints.count(JoinPath(IPreset::KEY_STREAMS, stream.GetName(), path)) != 0)
        return true;
    const std::size_t split = path.find(Property::SEPARATOR);
    // A path of one segment lies directly in the stream, so there is no filter to ask and only the
    // format could have bounded it.
    if (split == std::string::npos)
        return false;
    const std::string key = path.substr(0, split);
    const bool isCodec = key == CodecKeyOf(stream);
    Conf::ConstraintMap own;
    CreateDataHelperAuto(key, isCodec ? stream[key][Conf::IFormatCodec::TAG_CODEC_ID].GetString() : "")
        ->GetConstraints(own);
    // The filter's own constraints do not carry its key, so the key and the separator are cut off
    // before the lookup.
    return own.count(path.substr(split + Property::SEPARATOR.size())) != 0;
}

// A setting without bounds keeps whatever a preset from elsewhere holds, and the encoder that reads it may
// refuse it: every setting of every built-in preset is bounded, or is one of the few that need no bounds.
TEST(BuiltInData, EverySettingThatAnEncoderReadsIsBounded)
{
    using Conf::IFormatFile;
    // The checks read only the paths; the reasons are there for the reader.
    const std::map<std::string, std::string> unbounded{
        {IFormatFile::TAG_CONTAINER, "names the format whose data bounds the rest"},
        {IPreset::KEY_TYPE_ID, "names the kind of the stream, which decides the codec and filters it has"},
        {IFormatFile::TAG_PROGRESSIVE_READ, "a flag: every value of its kind is taken"},
        {IFormatFile::TAG_PSP_MODE, "a flag: every value of its kind is taken"},
    };
    // Gathers the distinct paths over all presets, so the checks after the loop can tell whether
    // an exemption is still in use.
    std::set<std::string> walked;
    for (const Conf::PresetPtr& preset : StandIn::BuiltInPresets().presets) {
        SCOPED_TRACE(preset->GetId());
        const Property& format = preset->GetFormat();
        Conf::ConstraintMap formatConstraints;
        CreateDataHelperAuto(IPreset::KEY_FORMAT, format[IFormatFile::TAG_CONTAINER].GetString())
            ->GetConstraints(formatConstraints);
        const auto expectBounded = [&](const std::string& path, bool bounded) {
            walked.insert(path);
            EXPECT_TRUE(bounded || unbounded.count(path) != 0) << path << " has no bounds";
        };

        // The streams are left out here because their paths are walked below relative to each
        // stream, the form that IsBounded expects.
        for (const std::string& path : LeavesOf(Without(format, IPreset::KEY_STREAMS)))
            expectBounded(path, formatConstraints.count(path) != 0);
        for (const Property& stream : format[IPreset::KEY_STREAMS]) {
            for (const std::string& path : LeavesOf(stream))
                expectBounded(path, IsBounded(formatConstraints, stream, path));
        }
    }
    // An exemption that no preset uses any more fails, which keeps the list from outliving its
    // settings.
    for (const auto& [path, reason] : unbounded)
        EXPECT_EQ(walked.count(path), 1U) << path << " is listed as needing no bounds, but no preset holds it";
    EXPECT_GE(walked.size(), 25U);
}

TEST(BuiltInData, AFixedFrameSizeRuleJudgesTheStoredSize)
{
    const Conf::PresetPtr preset = BuiltIn("3gp-qcif");
    const auto formatHelper =
        CreateDataHelperAuto(IPreset::KEY_FORMAT, preset->GetFormat()[Conf::IFormatFile::TAG_CONTAINER].GetString());
    Property stream = preset->GetStream(0);
    ASSERT_EQ(stream[IPreset::KEY_TYPE_ID].GetString(), IPreset::STREAM_TYPE_VIDEO);
    const std::string size = JoinPath(Proc::IFilterResize::CLASS_ID, Proc::IResize::CLASS_ID);
    // The untouched stream must break nothing, so that whatever is reported below comes from the
    // new width alone.
    ASSERT_THAT(BrokenStreamRules(*formatHelper, stream), testing::IsEmpty());

    // Only the width changes and the mode stays as stored. The broken rule is still reported at
    // the mode's path, because BrokenStreamRules names the slave of a rule, not the setting that
    // was edited.
    stream.ChildByPath(size).SetChildT<long long>(Conf::IFormatCodecVideo::TAG_WIDTH, 640);
    EXPECT_THAT(BrokenStreamRules(*formatHelper, stream),
                testing::Contains(JoinPath(size, Proc::IResize::FRAME_SIZE_MODE)));
}

TEST(BuiltInData, TheExtensionOfAnImageSequenceFollowsItsCodec)
{
    const Conf::EditablePresetPtr preset = CopyOf(BuiltIn("png-frames"));
    // Only the stream is exchanged; the rest of the format data still comes from png-frames, so
    // the expected "jpg" has to follow from the new stream's codec.
    preset->SetStream(0, BuiltIn("jpeg-frames")->GetStream(0));
    EXPECT_EQ(preset->GetExtension(), "jpg");
}

} // namespace
} // namespace Zelnor::Test

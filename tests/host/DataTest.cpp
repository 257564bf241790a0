#include <support/Support.h>

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatFile.h>
#include <Core/Localization.h>
#include <Proc/Filters.h>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;

const std::string& CodecKeyOf(const Property& stream)
{
    const bool isVideo = stream[IPreset::KEY_TYPE_ID].GetString() == IPreset::STREAM_TYPE_VIDEO;
    return isVideo ? IPreset::KEY_FILTER_VIDEO_CODEC : IPreset::KEY_FILTER_AUDIO_CODEC;
}

void ExpectWithinConstraints(const Conf::IDataHelper& helper, const Property& data)
{
    Conf::ConstraintMap constraints;
    helper.GetConstraints(constraints);
    for (const auto& [path, constraint] : constraints) {
        // What a format says about its streams is not part of its own default data.
        if (data.ChildExistsByPath(path) || path.rfind(IPreset::KEY_STREAMS, 0) != 0) {
            EXPECT_TRUE(constraint->Test(data.ChildByPath(path))) << path;
        }
    }
}

TEST(BuiltInData, DefaultsSatisfyTheirConstraintsAndRulesExplainThemselves)
{
    const Core::LocalizationHandle texts = Core::GetLocalizationManagerForDomain("core");
    for (const std::string& key :
         {IPreset::KEY_FORMAT, IPreset::KEY_FILTER_AUDIO_CODEC, IPreset::KEY_FILTER_VIDEO_CODEC,
          Proc::IFilterResize::CLASS_ID, Proc::IFilterFrameRate::CLASS_ID, Proc::IFilterResample::CLASS_ID}) {
        ASSERT_FALSE(StandIn::DataHelperIds(key).empty()) << key;
        for (const std::string& id : StandIn::DataHelperIds(key)) {
            SCOPED_TRACE(JoinPath(key, id));
            const Conf::DataHelperPtr helper = CreateDataHelperAuto(key, id);
            ExpectWithinConstraints(*helper, helper->GetDefaultData());

            Conf::RuleList rules;
            helper->GetRules(rules);
            for (const auto& [name, rule] : rules) {
                const std::string& slave = rule->GetSlavePath();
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
            EXPECT_TRUE(formatConstraints.at(JoinPath(streamKey, codecPath))->Test(codec));

            Conf::RuleList rules;
            formatHelper->GetRules(rules);
            for (const Property& filter : stream) {
                if (filter.GetName() == IPreset::KEY_TYPE_ID)
                    continue;
                const bool isCodec = filter.GetName() == CodecKeyOf(stream);
                const auto helper = CreateDataHelperAuto(filter.GetName(), isCodec ? codec.GetString() : "");
                ExpectWithinConstraints(*helper, filter);
                helper->GetRules(rules);
            }

            for (const auto& [name, rule] : rules) {
                const std::string& master = rule->GetMasterPath();
                if (stream.ChildExistsByPath(rule->GetSlavePath())
                    && (master.empty() || rule->GetCondition()->Test(stream.ChildByPath(master)))) {
                    EXPECT_TRUE(rule->GetConstraint()->Test(stream.ChildByPath(rule->GetSlavePath())))
                        << rule->GetSlavePath();
                }
            }
        }
    }

    Conf::PresetList defaults;
    OpenStorage()->GetPresetsByTag(IPreset::KEY_DEFAULT_PRESET, defaults);
    EXPECT_GE(presets.size(), 60U);
    EXPECT_GE(defaults.size(), 10U);
}

TEST(BuiltInData, TheExtensionOfAnImageSequenceFollowsItsCodec)
{
    const Conf::EditablePresetPtr preset = CopyOf(BuiltIn("png-frames"));
    preset->SetStream(0, BuiltIn("jpeg-frames")->GetStream(0));
    EXPECT_EQ(preset->GetExtension(), "jpg");
}

} // namespace
} // namespace Zelnor::Test

/*
 * Checks the audio resample, frame rate and resize filter widgets by offering them values,
 * choosing entries in their combo boxes and comparing the property trees they return. The first
 * two have a fixture with a recording sink, used to check the path announced for a user's choice.
 * The last test sends the filter nodes of the built-in presets through all three widgets.
 */
#include "FilterWidgetSupport.h"

#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Gui/Tevrin/SettingsWidgetAudioResample.h>
#include <Gui/Tevrin/SettingsWidgetVideoResample.h>
#include <Gui/Tevrin/SettingsWidgetVideoResize.h>
#include <Proc/Filters.h>

#include <functional>

namespace Zelnor::Test {
namespace {

using Conf::IFormatCodecAudio;
using Conf::IFormatCodecVideo;
using Proc::IFilterFrameRate;
using Proc::IFilterResample;
using Proc::IResample;
using Ratio = Property::Ratio;

// Both paths are relative to the filter's own node, as constraints and ChildByPath() take them.
// Notifications put the filter's class id in front.
const std::string SAMPLE_RATE_TAG = JoinPath(IResample::CLASS_ID, IFormatCodecAudio::TAG_SAMPLE_RATE);
const std::string LAYOUT_TAG = JoinPath(IResample::CLASS_ID, IFormatCodecAudio::TAG_LAYOUT);

// The audio settings sit one level down, in a resampler node inside the filter's node. A rate of
// -1 and the unknown layout stand for "Same as input".
Property ResampleTree(long long sampleRate, const std::string& layout)
{
    Property tree(IFilterResample::CLASS_ID);
    Property& resampler = tree.SetChild(IResample::CLASS_ID);
    resampler.SetChildT(IFormatCodecAudio::TAG_SAMPLE_RATE, sampleRate);
    resampler.SetChildT(IFormatCodecAudio::TAG_LAYOUT, layout);
    return tree;
}

// Unlike the audio tree this one is flat: the rate lies directly under the filter.
Property FrameRateTree(Ratio fps)
{
    Property tree(IFilterFrameRate::CLASS_ID);
    tree.SetChildT(IFormatCodecVideo::TAG_FPS, fps);
    return tree;
}

class AudioResampleWidget : public testing::Test
{
protected:
    AudioResampleWidget() { widget->AddNotificationSink(&sink); }
    // The sink is declared after the widget and so is destroyed before it. Unregistering here
    // keeps the widget from holding a pointer to a sink that is gone.
    ~AudioResampleWidget() override { widget->RemoveNotificationSink(&sink); }

    QWidget* Form() const { return widget->GetWidgetPtr(); }
    QComboBox* SampleRateBox() const { return Find<QComboBox>(Form(), "sampleRateBox"); }
    QComboBox* ChannelsBox() const { return Find<QComboBox>(Form(), "channelsBox"); }

    Gui::SettingsWidgetPtr widget = new Gui::SettingsWidgetAudioResample("core");
    RecordingSink sink;
};

TEST_F(AudioResampleWidget, SortsTheRatesAndShowsTheInputsOwnValuesAsSameAsInput)
{
    // Offered as 48000, -1, 22050 and expected as -1, 22050, 48000, so the order comes from the
    // values. Sorting by the names a, b, in would put -1 last. The texts are made from the values
    // too.
    const Conf::ConstraintPtr rates =
        new OfferedValues({{"b", Value(48000LL)}, {"in", Value(-1LL)}, {"a", Value(22050LL)}});
    // Layouts, in contrast to rates, keep the order in which they were offered.
    const Conf::ConstraintPtr layouts = new OfferedValues({{"stereo", Value("stereo")},
                                                           {"unknown", Value(IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN)},
                                                           {"mono", Value("mono")},
                                                           {"zero", Value(0LL)}});
    widget->SetConstraints({{SAMPLE_RATE_TAG, rates}, {LAYOUT_TAG, layouts}});

    EXPECT_EQ(Items(SampleRateBox()), QStringList({"Same as input", "22.05 kHz", "48 kHz"}));
    // With no data set yet, the first entry is the current one in both boxes.
    EXPECT_EQ(SampleRateBox()->currentIndex(), 0);
    // The integer 0 reads like no layout name, and stays as it was offered.
    EXPECT_EQ(Items(ChannelsBox()), QStringList({"Stereo", "Same as input", "Mono", "zero"}));
    EXPECT_EQ(ChannelsBox()->currentIndex(), 0);

    Choose(ChannelsBox(), "Same as input");
    Choose(SampleRateBox(), "Same as input");
    // What is read back must be the marker values themselves, not the text shown for them.
    const Property data = widget->GetData();
    EXPECT_EQ(data.ChildByPath(SAMPLE_RATE_TAG).GetInt64(), -1);
    EXPECT_EQ(data.ChildByPath(LAYOUT_TAG).GetString(), IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN);
}

TEST_F(AudioResampleWidget, GivesBackWhatItWasGivenWhateverItHeldBefore)
{
    const Conf::ConstraintMap constraints = ConstraintsOf(IFilterResample::CLASS_ID);
    // Mixes the "Same as input" markers with ordinary and uncommon rates and layouts, so that both
    // boxes have to change between most of the trees.
    const std::vector<Property> trees = {ResampleTree(-1, IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN),
                                         ResampleTree(44100, "stereo"), ResampleTree(7350, "5.1"),
                                         ResampleTree(192000, "mono")};
    // Runs all 16 ordered pairs, a tree followed by itself included. Each pair is tried in two
    // ways: SetData() directly over the old state, then a full reload. The message names the tree
    // that was loaded before, since a failure would stem from its remains.
    for (const Property& before : trees) {
        for (const Property& tree : trees) {
            Load(*widget, constraints, before);
            widget->SetData(tree);
            EXPECT_EQ(widget->GetData(), tree) << Gui::Serialized(before);
            Load(*widget, constraints, tree);
            EXPECT_EQ(widget->GetData(), tree) << Gui::Serialized(before);
        }
    }
}

TEST_F(AudioResampleWidget, NotifiesTheFullPathOfWhatTheUserChose)
{
    Load(*widget, ConstraintsOf(IFilterResample::CLASS_ID), DefaultsOf(IFilterResample::CLASS_ID));
    Show(*Form());

    // Loading and showing may have notified; from here the list holds just what the choice causes.
    // One choice must give exactly one path.
    sink.paths.clear();
    Choose(SampleRateBox(), "44.1 kHz");
    EXPECT_EQ(sink.paths, std::vector<std::string>{JoinPath(IFilterResample::CLASS_ID, SAMPLE_RATE_TAG)});

    sink.paths.clear();
    Choose(ChannelsBox(), "Stereo");
    EXPECT_EQ(sink.paths, std::vector<std::string>{JoinPath(IFilterResample::CLASS_ID, LAYOUT_TAG)});
    // The second choice must leave the first in place: the tree holds both.
    EXPECT_EQ(widget->GetData(), ResampleTree(44100, "stereo"));
}

TEST_F(AudioResampleWidget, FollowsTheLanguageAndLinesUpItsLabels)
{
    const Conf::ConstraintMap constraints = ConstraintsOf(IFilterResample::CLASS_ID);
    // Set before the language changes, so the labels below must follow without a new load.
    widget->SetConstraints(constraints);
    {
        const OtherLanguage language;
        EXPECT_EQ(Find<QLabel>(Form(), "sampleRateLabel")->text(), "[SettingsWidgetAudioResample] Sample rate");
        EXPECT_EQ(Find<QLabel>(Form(), "channelsLabel")->text(), "[SettingsWidgetAudioResample] Channels");

        // Reloaded while the other language is active, because the entries are not all renewed at
        // the same moment.
        Load(*widget, constraints, DefaultsOf(IFilterResample::CLASS_ID));
        // The layout's label is made at each commit; the rate's marker when the widget was made.
        EXPECT_THAT(ChannelsBox()->itemText(0).toStdString(), testing::HasSubstr("[SettingsWidgetAudioResample]"));
        EXPECT_EQ(SampleRateBox()->itemText(0), "Same as input");
    }
    // The language object is gone with its scope, and the label must be back to its original text.
    EXPECT_EQ(Find<QLabel>(Form(), "sampleRateLabel")->text(), "Sample rate");

    // 40 more than the widest label needs, so neither label can reach this width by itself. An
    // equal minimum for both is what makes their fields line up.
    const int wide = widget->GetMaxLabelWidth() + 40;
    widget->SetLabelWidth(wide);
    EXPECT_EQ(Find<QLabel>(Form(), "sampleRateLabel")->minimumWidth(), wide);
    EXPECT_EQ(Find<QLabel>(Form(), "channelsLabel")->minimumWidth(), wide);
}

TEST_F(AudioResampleWidget, ShowsItsFormWholeAlsoWhenFilledAfterShowing)
{
    // Shown while still empty, so the form has to make room for entries that arrive afterwards.
    Show(*Form());
    Load(*widget, ConstraintsOf(IFilterResample::CLASS_ID), ResampleTree(176400, "5.1"));
    ExpectCleanLayout(*Form(), "SettingsWidgetAudioResample");
}

// Follows the audio fixture, including the removal of the sink before it is destroyed, but with a
// single combo box.
class FrameRateWidget : public testing::Test
{
protected:
    FrameRateWidget() { widget->AddNotificationSink(&sink); }
    ~FrameRateWidget() override { widget->RemoveNotificationSink(&sink); }

    QWidget* Form() const { return widget->GetWidgetPtr(); }
    QComboBox* FrameRateBox() const { return Find<QComboBox>(Form(), "frameRateBox"); }

    Gui::SettingsWidgetPtr widget = new Gui::SettingsWidgetVideoResample("core");
    RecordingSink sink;
};

TEST_F(FrameRateWidget, SortsTheRatesExactlyAndShowsTheMarkAsSameAsInputInItsPlace)
{
    const Ratio mark = Proc::SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE;
    // Two rates so close that a product of their terms overflows and doubles tie; the lower comes second.
    const Ratio near(999999999999999999LL, 1000000000000000000LL);
    // near is 1 - 1/10^18 and nearer is 1 - 1/(10^18 - 1), which is slightly less. Comparing them
    // by cross multiplication needs products of about 10^36, far beyond the 9.2 * 10^18 of a
    // signed 64-bit integer. As doubles both round to 1.0.
    const Ratio nearer(999999999999999998LL, 999999999999999999LL);
    // The expected order below puts the marker first, which is right only while its value is lower
    // than all the other rates offered.
    ASSERT_LT(mark, nearer);
    const Conf::ConstraintPtr rates = new OfferedValues({{"29.97", Value(Ratio(30000, 1001))},
                                                         {"25", Value(Ratio(25))},
                                                         {"mark", Value(mark)},
                                                         {"near", Value(near)},
                                                         {"24", Value(Ratio(24))},
                                                         {"nearer", Value(nearer)}});
    widget->SetConstraints({{IFormatCodecVideo::TAG_FPS, rates}});

    // The marker is sorted by its value like the rest and merely shown with another text. near was
    // offered ahead of nearer and has to change places with it; 30000/1001 is about 29.97 and
    // comes last.
    EXPECT_EQ(Items(FrameRateBox()), QStringList({"Same as input", "nearer", "near", "24", "25", "29.97"}));
    EXPECT_EQ(FrameRateBox()->currentIndex(), 0);

    Choose(FrameRateBox(), "Same as input");
    EXPECT_EQ(widget->GetData(), FrameRateTree(mark));
}

TEST_F(FrameRateWidget, GivesBackWhatItWasGivenAndNotifiesTheFullPath)
{
    const Conf::ConstraintMap constraints = ConstraintsOf(IFilterFrameRate::CLASS_ID);
    // 24000/1001 has no finite decimal form, so it comes back equal only if the widget keeps the
    // exact ratio.
    const std::vector<Ratio> rates = {Proc::SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE, Ratio(24000, 1001),
                                      Ratio(60), Ratio(1)};
    for (const Ratio& before : rates) {
        for (const Ratio& rate : rates) {
            // As in the audio test, the rate is set once over the old state and once through a
            // full reload, for all 16 pairs.
            Load(*widget, constraints, FrameRateTree(before));
            widget->SetData(FrameRateTree(rate));
            EXPECT_EQ(widget->GetData(), FrameRateTree(rate));
            Load(*widget, constraints, FrameRateTree(rate));
            EXPECT_EQ(widget->GetData(), FrameRateTree(rate));
        }
    }

    Show(*Form());
    sink.paths.clear();
    Choose(FrameRateBox(), "25");
    // The path has two parts, filter and rate, with no resampler level between them.
    EXPECT_EQ(sink.paths, std::vector<std::string>{JoinPath(IFilterFrameRate::CLASS_ID, IFormatCodecVideo::TAG_FPS)});
    EXPECT_EQ(widget->GetData(), FrameRateTree(Ratio(25)));
}

TEST_F(FrameRateWidget, FollowsTheLanguageAndShowsItsFormWhole)
{
    const Conf::ConstraintMap constraints = ConstraintsOf(IFilterFrameRate::CLASS_ID);
    {
        const OtherLanguage language;
        EXPECT_EQ(Find<QLabel>(Form(), "frameRateLabel")->text(), "[SettingsWidgetVideoResample] Frame rate");
        Load(*widget, constraints, DefaultsOf(IFilterFrameRate::CLASS_ID));
        // Here the text of "Same as input" is made during the load, so it is translated, whereas
        // the audio widget's rate entry keeps the text from its construction.
        EXPECT_THAT(FrameRateBox()->itemText(0).toStdString(), testing::HasSubstr("[SettingsWidgetVideoResample]"));
    }
    EXPECT_EQ(Find<QLabel>(Form(), "frameRateLabel")->text(), "Frame rate");

    Show(*Form());
    // Filled after showing, so the layout check covers a form that had to adapt while visible.
    Load(*widget, constraints, FrameRateTree(Ratio(60000, 1001)));
    ExpectCleanLayout(*Form(), "SettingsWidgetVideoResample");
    widget->SetLabelWidth(120);
    // The width reported must match the width the label really has after the new setting was
    // applied.
    EXPECT_EQ(widget->GetMaxLabelWidth(), Find<QLabel>(Form(), "frameRateLabel")->width());
}

// Each built-in preset's filter settings come back whole, after those of the preset before it.
TEST(FilterWidgets, GiveBackTheSettingsOfEveryBuiltInPreset)
{
    // Holds factories instead of widgets, so a widget is not created until its filter's turn
    // comes.
    const std::vector<std::pair<std::string, std::function<Gui::ISettingsWidget*()>>> filters = {
        {IFilterResample::CLASS_ID, [] { return new Gui::SettingsWidgetAudioResample("core"); }},
        {IFilterFrameRate::CLASS_ID, [] { return new Gui::SettingsWidgetVideoResample("core"); }},
        {Proc::IFilterResize::CLASS_ID, [] { return new Gui::SettingsWidgetVideoResize("core"); }},
    };
    for (const auto& [key, make] : filters) {
        const std::vector<Property> nodes = BuiltInNodes(key);
        // Requires at least four nodes; with an empty list the loop below would pass without
        // checking anything.
        ASSERT_GT(nodes.size(), 3u) << key;

        // One widget serves all nodes of a filter. Creating it inside the loop would hide settings
        // left over from the preceding node.
        const Gui::SettingsWidgetPtr widget = make();
        const Conf::ConstraintMap constraints = ConstraintsOf(key);
        for (const Property& node : nodes) {
            Load(*widget, constraints, node);
            EXPECT_EQ(widget->GetData(), node);
        }
    }
}

} // namespace
} // namespace Zelnor::Test

/*
 * Tests the bitrate block on its own, for video and for audio: which frames each mode shows, how
 * the quality label is worded, and what a language change rewrites. Block plays the host: it
 * offers modes through a combo box consumer and selects one, after which the tests read the form's
 * child widgets by name. Most tests never show the widget and ask for visibility relative to the
 * block instead.
 */
#include "Owner.h"

#include <Conf/IFormatCodec.h>
#include <Gui/Tevrin/BitrateSelectionWidget.h>
#include <Gui/Tevrin/PropertyComboBox.h>

#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace Zelnor::Test {
namespace {

using Conf::IFormatCodec;
using Gui::BitrateSelectionWidget;

// Context of the texts that the block sets from code, such as "Auto" and "Low". The form's own
// labels translate under the plain class name, so the two prefixes differ in the expectations
// below.
const QString AUTO_CONTEXT = QStringLiteral("Zelnor::Gui::BitrateSelectionWidget");

/// The frames of the bitrate column that the block shows, in the form's order.
QStringList ShownFrames(const BitrateSelectionWidget& block)
{
    // isVisibleTo() tells whether a frame would show if the block did, so the answer does not
    // depend on the block being on screen.
    QStringList shown;
    for (const char* name : {"bitrateAudioFrame", "bitrateVideoDisableFrame", "bitrateVideoFrame", "qualityFrame"}) {
        if (Find(&block, QString::fromLatin1(name))->isVisibleTo(&block))
            shown << QString::fromLatin1(name);
    }
    return shown;
}

// The block under test with the children the tests use. Members are initialised in the order of
// their declaration, so `widget` must come first: the pointers are looked up in it, and `modes` is
// built on `modeBox`.
struct Block
{
    explicit Block(bool audio)
        : widget(audio, "core")
        , modeBox(Find<QComboBox>(&widget, "bitrateTypeBox"))
        , modes(Gui::PropertyComboBox::Create(modeBox, "core"))
        , slider(Find<QSlider>(&widget, "qualitySlider"))
        , qualityText(Find<QLabel>(&widget, "qualityValueLabel"))
    {}

    // Replaces the offered modes as a host would: clear, add, commit. Each string serves as both
    // the name and the value of its entry.
    void Offer(const std::vector<std::string>& values)
    {
        modes->Reset();
        for (const std::string& value : values)
            modes->AddValue(value, Value(value));
        modes->Commit();
    }

    void Select(const std::string& mode) { modes->SetValue(Value(mode)); }

    BitrateSelectionWidget widget;
    QComboBox* modeBox;
    Conf::ConsumerPtr modes;
    QSlider* slider;
    QLabel* qualityText;
};

// Without a mode, the entry frame of the block's kind and the disabled edit show together, a pair
// that none of the modes in the next test gives.
TEST(BitrateBlock, BeforeAnyModeShowsTheEntryOfItsKindAndTheDisabledEdit)
{
    const Block video(false);
    EXPECT_EQ(ShownFrames(video.widget), QStringList({"bitrateVideoDisableFrame", "bitrateVideoFrame"}));
    EXPECT_EQ(video.qualityText->text(), "5");
    EXPECT_FALSE(Find(&video.widget, "bitrateVideoDisableFrame")->isEnabled());

    const Block audio(true);
    EXPECT_EQ(ShownFrames(audio.widget), QStringList({"bitrateAudioFrame", "bitrateVideoDisableFrame"}));
    EXPECT_TRUE(Find(&audio.widget, "spacer")->isVisibleTo(&audio.widget));
}

TEST(BitrateBlock, ShowsWhatTheSelectedModeNeeds)
{
    const std::vector<std::string> modes{IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO, IFormatCodec::TAG_BITRATE_MODE_CBR,
                                         IFormatCodec::TAG_BITRATE_MODE_VBR, "other"};
    // Entry i of both tables belongs to mode i above. The kinds part at the automatic mode, where
    // video keeps the disabled edit and audio shows nothing; an unknown mode hides all four frames
    // for both.
    const std::vector<QStringList> videoFrames{
        {"bitrateVideoDisableFrame"}, {"bitrateVideoFrame"}, {"qualityFrame"}, {}};
    const std::vector<QStringList> audioFrames{{}, {"bitrateAudioFrame"}, {"qualityFrame"}, {}};

    Block video(false);
    Block audio(true);
    video.Offer(modes);
    audio.Offer(modes);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        SCOPED_TRACE(modes[i]);
        video.Select(modes[i]);
        audio.Select(modes[i]);
        EXPECT_EQ(ShownFrames(video.widget), videoFrames[i]);
        EXPECT_EQ(ShownFrames(audio.widget), audioFrames[i]);
    }
}

// Starts from the quality frame, which differs from the state before any mode, so a fall back to
// that state would be noticed.
TEST(BitrateBlock, NoModeOrAnEmptyOneChangesNothing)
{
    Block video(false);
    video.Offer({IFormatCodec::TAG_BITRATE_MODE_VBR, ""});
    video.Select(IFormatCodec::TAG_BITRATE_MODE_VBR);
    const QStringList before = ShownFrames(video.widget);
    ASSERT_EQ(before, QStringList({"qualityFrame"}));

    // The empty value is a real entry at index 1 and does become current; only the frames ignore
    // it.
    video.Select("");
    EXPECT_EQ(video.modeBox->currentIndex(), 1);
    EXPECT_EQ(ShownFrames(video.widget), before);
    // Committing drops the empty selection to index -1, and the frames must survive that as well
    // as the emptied list.
    video.modes->Commit();
    EXPECT_EQ(video.modeBox->currentIndex(), -1);
    EXPECT_EQ(ShownFrames(video.widget), before);
    video.modes->Reset();
    EXPECT_EQ(ShownFrames(video.widget), before);
}

// Only the shown text changes to "Auto", and only once the mode is selected; the value handed back
// stays the one offered. The audio block keeps the host's wording.
TEST(BitrateBlock, InVideoModeTheAutomaticBitrateReadsAutoAndStaysTheHostsValue)
{
    Block video(false);
    video.Offer({IFormatCodec::TAG_BITRATE_MODE_CBR, IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO});
    // The first offered item became current and was shown as it came.
    EXPECT_EQ(Items(video.modeBox), QStringList({"Constant bitrate", "Automatic bitrate"}));

    video.Select(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    EXPECT_EQ(Items(video.modeBox), QStringList({"Constant bitrate", "Auto"}));
    EXPECT_EQ(video.modes->GetValue(), Value(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO));

    Block audio(true);
    audio.Offer({IFormatCodec::TAG_BITRATE_MODE_CBR, IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO});
    audio.Select(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    EXPECT_EQ(Items(audio.modeBox), QStringList({"Constant bitrate", "Automatic bitrate"}));
    EXPECT_EQ(ShownFrames(audio.widget), QStringList());
}

TEST(BitrateBlock, TheQualityLabelCountsFromTheBestEndAndNamesTheNearestMark)
{
    // The scale ends at the host's maximum, so the numbers below hold only if that is at least 5.
    ASSERT_GE(IFormatCodec::MAX_QUALITY, 5);
    Block block(false);
    block.slider->setRange(0, 4);
    // The number is the end of the scale minus the slider value: 4 - 1 = 3. The words fit marks at
    // 0, 2 and 4, where 1 and 3 lie halfway and take the better mark.
    const std::vector<std::pair<int, QString>> expected{
        {0, "4 (High)"}, {1, "3 (High)"}, {2, "2 (Medium)"}, {3, "1 (Medium)"}, {4, "0 (Low)"}};
    for (const auto& [value, text] : expected) {
        block.slider->setValue(value);
        EXPECT_EQ(block.qualityText->text(), text) << value;
    }

    // With an odd range, 2 is nearer the middle than the start and reads Medium, while 1 still
    // reads High; the numbers are 5 - 2 = 3 and 5 - 1 = 4.
    block.slider->setRange(0, 5);
    block.slider->setValue(2);
    EXPECT_EQ(block.qualityText->text(), "3 (Medium)");
    block.slider->setValue(1);
    EXPECT_EQ(block.qualityText->text(), "4 (High)");
}

TEST(BitrateBlock, TheQualityScaleEndsAtTheHostsMaximumAndARangeAloneRewritesTheLabel)
{
    const int top = IFormatCodec::MAX_QUALITY;
    Block block(false);
    // The range reaches past the host's maximum, yet the label counts from that maximum: top -
    // (top + 5) = -5.
    block.slider->setRange(0, top + 10);
    block.slider->setValue(top + 5);
    EXPECT_EQ(block.qualityText->text(), "-5 (Low)");

    block.slider->setRange(0, 10);
    block.slider->setValue(3);
    EXPECT_EQ(block.qualityText->text(), QStringLiteral("%1 (Medium)").arg(std::min(top, 10) - 3));
    // The value 3 fits the new range and stays, so QSlider reports no value change; the label has
    // to follow the range alone, to 6 - 3 = 3.
    block.slider->setRange(0, 6);
    EXPECT_EQ(block.slider->value(), 3);
    EXPECT_EQ(block.qualityText->text(), "3 (Medium)");
}

TEST(BitrateBlock, ALanguageChangeTranslatesTheFormAndKeepsTheSlidersValue)
{
    Block video(false);
    video.Offer({IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO, IFormatCodec::TAG_BITRATE_MODE_VBR});
    // Selecting the automatic mode first turns its entry into "Auto"; going on to the quality mode
    // then brings the quality frame into view.
    video.Select(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    video.Select(IFormatCodec::TAG_BITRATE_MODE_VBR);
    video.slider->setRange(0, 10);
    video.slider->setValue(8);
    ASSERT_EQ(video.qualityText->text(), "2 (Low)");
    {
        // Lives only to the end of this block, so the checks after the brace see the first
        // language again.
        const OtherLanguage language;
        EXPECT_EQ(Find<QLabel>(&video.widget, "bitrateTypeLabel")->text(), "[BitrateSelectionWidget] Bitrate type");
        EXPECT_EQ(Find<QLabel>(&video.widget, "bitrateLabel")->text(), "[BitrateSelectionWidget] Bitrate (kbps)");
        EXPECT_EQ(video.qualityText->text(), "2 ([" + AUTO_CONTEXT + "] Low)");
        // A filled list keeps its texts until the mode changes.
        EXPECT_EQ(Items(video.modeBox), QStringList({"Auto", "Constant quality"}));
        video.Select(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
        EXPECT_EQ(video.modeBox->itemText(0), "[" + AUTO_CONTEXT + "] Auto");
        // Leaving the automatic mode makes its selection after the scope a change of mode again,
        // which is what rewrites the entry.
        video.Select(IFormatCodec::TAG_BITRATE_MODE_VBR);
    }
    EXPECT_EQ(Find<QLabel>(&video.widget, "qualityLabel")->text(), "Quality:");
    EXPECT_EQ(video.qualityText->text(), "2 (Low)");
    // The form and the quality label have switched back by now, but the list entry still holds the
    // translated text until the next selection.
    EXPECT_EQ(video.modeBox->itemText(0), "[" + AUTO_CONTEXT + "] Auto");
    video.Select(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    EXPECT_EQ(video.modeBox->itemText(0), "Auto");
    EXPECT_EQ(video.modes->GetValue(), Value(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO));
}

TEST(BitrateBlock, ACompactBlockDropsOnlyItsTrailingSpace)
{
    Block block(false);
    QWidget* spacer = Find(&block.widget, "spacer");
    const QStringList frames = ShownFrames(block.widget);
    // Switching to compact and back must leave the frames alone and bring the spacer back.
    block.widget.setCompact(true);
    EXPECT_FALSE(spacer->isVisibleTo(&block.widget));
    EXPECT_EQ(ShownFrames(block.widget), frames);
    block.widget.setCompact(false);
    EXPECT_TRUE(spacer->isVisibleTo(&block.widget));
}

TEST(BitrateBlock, EveryModeLaysOutCleanly)
{
    for (const bool audio : {false, true}) {
        // The kind is fixed at construction, so each needs a block of its own.
        Block block(audio);
        block.Offer({IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO, IFormatCodec::TAG_BITRATE_MODE_CBR,
                     IFormatCodec::TAG_BITRATE_MODE_VBR});
        block.slider->setRange(0, 10);
        block.slider->setValue(3);
        // A fatal failure inside a helper ends only the helper; the macro ends the test as well,
        // before layouts of an unshown widget are checked.
        ASSERT_NO_FATAL_FAILURE(Show(block.widget));
        for (const std::string& mode : {IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO, IFormatCodec::TAG_BITRATE_MODE_CBR,
                                        IFormatCodec::TAG_BITRATE_MODE_VBR}) {
            block.Select(mode);
            // The name carries kind and mode, so the six layouts can be told apart.
            ExpectCleanLayout(block.widget, QStringLiteral("BitrateSelectionWidget-%1-%2")
                                                .arg(audio ? "audio" : "video", QString::fromStdString(mode)));
        }
    }
}

} // namespace
} // namespace Zelnor::Test

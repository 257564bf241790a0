/*
 * Drives the DVD format widget through an owner: presets or altered copies go in, boxes and the
 * bitrate field are operated, and the widget's tree is compared with the last one the owner
 * received. One format node holds a video stream with resizer, frame rate and codec, and an audio
 * stream with a resampler. The TV standard decides frame size and rate. The aspect is not stored
 * as such but converted to and from the pixel aspect using the frame size, so the size has to be
 * settled first.
 */
#include "Owner.h"

#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Gui/Tevrin/SettingsWidgetFormatDvd.h>
#include <Proc/Filters.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace Zelnor::Test {
namespace {

using Conf::IFormatCodec;
using Conf::IFormatCodecAudio;
using Conf::IFormatCodecVideo;
using Conf::IFormatFile;
using Conf::IPreset;
using Proc::IFilterFrameRate;
using Proc::IFilterResample;
using Proc::IFilterResize;
using Proc::IResample;
using Proc::IResize;

// The four cover both TV standards with both aspects, so running them in pairs changes one, the
// other, both or neither.
const std::vector<std::string> DVD_PRESETS{"dvd-pal-wide", "dvd-pal-standard", "dvd-ntsc-wide", "dvd-ntsc-standard"};

// These paths start at the format node. The owner is notified with paths that have the format key
// in front, so the tests add it there.
const std::string VIDEO = JoinPath(IPreset::KEY_STREAMS, "0");
const std::string AUDIO = JoinPath(IPreset::KEY_STREAMS, "1");
const std::string RESIZER = JoinPath(VIDEO, IFilterResize::CLASS_ID, IResize::CLASS_ID);
const std::string RESAMPLER = JoinPath(AUDIO, IFilterResample::CLASS_ID, IResample::CLASS_ID);
const std::string SAMPLE_RATE = JoinPath(RESAMPLER, IFormatCodecAudio::TAG_SAMPLE_RATE);
const std::string LAYOUT = JoinPath(RESAMPLER, IFormatCodecAudio::TAG_LAYOUT);
const std::string WIDTH = JoinPath(RESIZER, IFormatCodecVideo::TAG_WIDTH);
const std::string HEIGHT = JoinPath(RESIZER, IFormatCodecVideo::TAG_HEIGHT);
const std::string PIXEL_X = JoinPath(RESIZER, IFormatCodecVideo::TAG_ASPECTX);
const std::string PIXEL_Y = JoinPath(RESIZER, IFormatCodecVideo::TAG_ASPECTY);
const std::string FPS = JoinPath(VIDEO, IFilterFrameRate::CLASS_ID, IFormatCodecVideo::TAG_FPS);
const std::string BITRATE = JoinPath(VIDEO, IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodec::TAG_BITRATE);

Property FormatOf(const std::string& presetId)
{
    return BuiltIn(presetId)->GetFormat();
}

/// What the widget keeps of a format node: the audio stream always takes the input's rate and layout.
Property Kept(Property format)
{
    // Both nodes must exist in the given tree. The parameter is a copy, so the caller's tree keeps
    // the preset's real rate and layout.
    format.ChildByPath(SAMPLE_RATE) = -1LL;
    format.ChildByPath(LAYOUT) = IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN;
    return format;
}

std::pair<long long, long long> PixelAspectOf(const Property& format)
{
    return {format.ChildByPath(PIXEL_X).GetInt64(), format.ChildByPath(PIXEL_Y).GetInt64()};
}

// The pixel aspect that makes a frame of this size appear as frameX to frameY. At 720 by 576 and
// 16:9 that is 16*576 to 9*720, or 64:45; at 4:3 it is 16:15.
std::pair<long long, long long> PixelAspectFor(unsigned width, unsigned height, unsigned frameX, unsigned frameY)
{
    unsigned x = 0;
    unsigned y = 0;
    IFormatCodecVideo::FrameToPixelAspect(width, height, frameX, frameY, x, y);
    return {x, y};
}

// A widget together with the owner that listens to it. The widget is declared first because the
// owner and the QWidget pointer are both taken from it, and it is destroyed after the owner.
struct Dvd
{
    Dvd()
        : widget(new Gui::SettingsWidgetFormatDvd("core"))
        , owner(*widget)
        , constraints(ConstraintsOf(IPreset::KEY_FORMAT, IFormatFile::FORMAT_DVD))
        , self(widget->GetWidgetPtr())
    {}

    void Load(const Property& format) { owner.Load(constraints, format); }

    QComboBox* Box(const char* name) const { return Find<QComboBox>(self, QString::fromLatin1(name)); }

    boost::intrusive_ptr<Gui::ISettingsWidgetFormat> widget;
    Owner owner;
    Conf::ConstraintMap constraints;
    // Borrowed from the widget above and valid only as long as that lives.
    QWidget* self;
};

TEST(DvdWidget, GivesBackEachPresetWhateverCameBeforeButTheAudioKeepsTheInputs)
{
    for (const std::string& before : DVD_PRESETS) {
        for (const std::string& id : DVD_PRESETS) {
            SCOPED_TRACE(testing::Message() << before << " then " << id);
            const Property format = FormatOf(id);
            // A preset that already took the input's rate would make the replacement in Kept
            // invisible, so this is ruled out first.
            ASSERT_NE(format.ChildByPath(SAMPLE_RATE).GetInt64(), -1);

            Dvd dvd;
            dvd.Load(FormatOf(before));
            // This load goes straight over the previous preset without a reset, so nothing of that
            // preset may survive. The load further down repeats it with a reset.
            dvd.widget->SetData(format);
            ExpectHolds(dvd.widget->GetData(), Kept(format));
            ExpectHolds(dvd.owner.last, Kept(format));

            dvd.Load(format);
            ExpectHolds(dvd.widget->GetData(), Kept(format));
            EXPECT_EQ(dvd.widget->GetStreamCount(), 2U);
        }
    }
}

// Builds a copy that lacks the direct children of that name. Deeper nodes are not searched, and a
// name that does not occur gives an equal copy.
Property Without(const Property& node, const std::string& name)
{
    Property without(node.GetName());
    for (const Property& child : node) {
        if (child.GetName() != name)
            without.Add(child);
    }
    return without;
}

TEST(DvdWidget, EveryLoadOfATreeShowsTheSameIntoANewWidgetOrThisOne)
{
    // The height becomes text and the pixel aspect negative, while the PAL standard stays, so the
    // widget has to find a usable height by itself.
    Property oddAspect = FormatOf("dvd-pal-wide");
    oddAspect.ChildByPath(HEIGHT) = std::string();
    oddAspect.ChildByPath(PIXEL_Y) = -27LL;
    const std::vector<std::pair<std::string, Property>> trees{
        {"no disk size", Without(FormatOf("dvd-pal-wide"), IFormatFile::TAG_DISK_SIZE)},
        {"no TV standard", Without(FormatOf("dvd-ntsc-standard"), IFormatFile::TAG_DVD_STANDARD)},
        {"a height that is no number", oddAspect},
    };
    for (const auto& [what, tree] : trees) {
        for (const std::string& before : DVD_PRESETS) {
            SCOPED_TRACE(testing::Message() << what << " after " << before);
            Dvd fresh;
            fresh.Load(tree);
            const Property shown = fresh.widget->GetData();
            // The aspect is compared through its box because the tree holds only the pixel aspect
            // and does not tell which entry is selected.
            const QString aspect = fresh.Box("aspectRatioBox")->currentText();
            // A setting that the tree lacks must stay absent, not come back with a value the
            // widget chose.
            EXPECT_EQ(shown.ChildExists(IFormatFile::TAG_DISK_SIZE), tree.ChildExists(IFormatFile::TAG_DISK_SIZE));
            EXPECT_EQ(shown.ChildExists(IFormatFile::TAG_DVD_STANDARD),
                      tree.ChildExists(IFormatFile::TAG_DVD_STANDARD));

            // A host that reloads the widget, with or without resetting it first.
            Dvd reused;
            reused.Load(FormatOf(before));
            // Without a reset, the controls still hold the earlier preset's values, which must not
            // fill the gaps of this tree.
            reused.widget->SetData(tree);
            EXPECT_EQ(reused.widget->GetData(), shown);
            EXPECT_EQ(reused.Box("aspectRatioBox")->currentText(), aspect);
            reused.Load(tree);
            EXPECT_EQ(reused.widget->GetData(), shown);
        }
    }
    // The standard's frame size is in place before the aspect is read from it.
    Dvd dvd;
    dvd.Load(oddAspect);
    // PAL's 576 lines replace the unusable height, while the negative pixel aspect comes back as
    // it was loaded: loading does not derive it anew.
    EXPECT_EQ(dvd.widget->GetData().ChildByPath(HEIGHT).GetInt64(), 576);
    EXPECT_EQ(dvd.widget->GetData().ChildByPath(PIXEL_Y).GetInt64(), -27);
}

TEST(DvdWidget, TheBitrateKeepsItsRangeFromTheFirstLoadOn)
{
    const Offer range = OfferOf(ConstraintsOf(IPreset::KEY_FORMAT, IFormatFile::FORMAT_DVD).at(BITRATE));
    // Both limits are optional and are dereferenced below, so the test stops here if either is
    // missing.
    ASSERT_TRUE(range.min && range.max);
    for (const std::string& id : DVD_PRESETS) {
        SCOPED_TRACE(id);
        // A new widget for every preset, loaded just once, shows that the range already applies
        // after the first load.
        Dvd dvd;
        dvd.Load(FormatOf(id));
        Window window(*dvd.self);
        auto* edit = Find<QLineEdit>(dvd.self, "bitrateEdit");
        ASSERT_TRUE(edit->isVisible());

        // One entry lies above the range and the other below it, so each is expected to end at the
        // nearer limit.
        const std::vector<std::pair<QString, long long>> typed{{"20000", *range.max}, {"500", *range.min}};
        for (const auto& [text, kept] : typed) {
            // A fatal failure inside a helper only leaves that helper. The macro carries it on and
            // ends the test before the checks use a half-typed value.
            ASSERT_NO_FATAL_FAILURE(TypeOver(edit, text));
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(dvd.widget->GetData().ChildByPath(BITRATE).GetInt64(), kept) << text.toStdString();
            EXPECT_EQ(dvd.owner.last.ChildByPath(BITRATE).GetInt64(), kept) << text.toStdString();
        }
    }
}

TEST(DvdWidget, ATvStandardBringsItsFrameSizeAndRateAndTheAspectFollows)
{
    Dvd dvd;
    dvd.Load(FormatOf("dvd-pal-wide"));
    Window window(*dvd.self);
    const std::string standardPath = JoinPath(IPreset::KEY_FORMAT, IFormatFile::TAG_DVD_STANDARD);
    const std::string formatPath = JoinPath(IPreset::KEY_FORMAT, "");

    struct Case
    {
        QString standard;
        long long height;
        Property::Ratio fps;
    };
    // The preset is PAL, so NTSC comes first: each step then really changes the selection. NTSC's
    // rate is the exact fraction 30000/1001, about 29.97.
    for (const Case& standard : {Case{"NTSC", 480, {30000, 1001}}, Case{"PAL", 576, {25, 1}}}) {
        SCOPED_TRACE(standard.standard.toStdString());
        dvd.owner.paths.clear();
        ASSERT_NO_FATAL_FAILURE(Choose(dvd.Box("tvStandardBox"), standard.standard));
        // The owner hears of the standard first and of the format second, and of nothing else.
        EXPECT_EQ(dvd.owner.paths, std::vector<std::string>({standardPath, formatPath}));

        const Property data = dvd.widget->GetData();
        EXPECT_EQ(data.ChildByPath(JoinPath(RESIZER, IResize::FRAME_SIZE_MODE)).GetString(),
                  IResize::FRAME_SIZE_CUSTOM);
        EXPECT_EQ(data.ChildByPath(WIDTH).GetInt64(), 720);
        EXPECT_EQ(data.ChildByPath(HEIGHT).GetInt64(), standard.height);
        EXPECT_EQ(data.ChildByPath(FPS).GetRatio(), standard.fps);
        // The chosen 16:9 stays, so the pixel aspect has to follow the height: 64:45 at 576 lines
        // becomes 32:27 at 480.
        EXPECT_EQ(PixelAspectOf(data), PixelAspectFor(720, standard.height, 16, 9));
        ExpectHolds(dvd.owner.last, data);
    }
}

TEST(DvdWidget, AnAspectRederivesThePixelAspectAndIsReadFromTheStoredOne)
{
    Dvd dvd;
    dvd.Load(FormatOf("dvd-pal-wide"));
    QComboBox* aspects = dvd.Box("aspectRatioBox");
    EXPECT_EQ(aspects->currentText(), "16:9 HDTV");
    Window window(*dvd.self);

    dvd.owner.paths.clear();
    ASSERT_NO_FATAL_FAILURE(Choose(aspects, "4:3 Standard TV"));
    // The aspect has no setting of its own to announce, so the change is reported for the format,
    // where the pixel aspect has changed.
    EXPECT_EQ(dvd.owner.paths, std::vector<std::string>{JoinPath(IPreset::KEY_FORMAT, "")});
    // The frame stays at 720 by 576 and only the pixels change shape, from 64:45 to 16:15.
    EXPECT_EQ(PixelAspectOf(dvd.widget->GetData()), PixelAspectFor(720, 576, 4, 3));
    EXPECT_EQ(PixelAspectOf(dvd.owner.last), PixelAspectFor(720, 576, 4, 3));

    dvd.Load(FormatOf("dvd-ntsc-standard"));
    EXPECT_EQ(aspects->currentText(), "4:3 Standard TV");
    dvd.Load(FormatOf("dvd-ntsc-wide"));
    EXPECT_EQ(aspects->currentText(), "16:9 HDTV");

    // Square pixels give 5:4, which is neither aspect.
    Property square = FormatOf("dvd-pal-standard");
    square.ChildByPath(PIXEL_X) = 1LL;
    square.ChildByPath(PIXEL_Y) = 1LL;
    dvd.Load(square);
    // 720 to 576 is 1.25, which lies closer to 4:3 than to 16:9. The box still shows 16:9, so it
    // does not look for the nearest entry.
    EXPECT_EQ(aspects->currentText(), "16:9 HDTV");
}

TEST(DvdWidget, WithoutAFrameRateTheStandardForcesNothingButIsAnnounced)
{
    Property format = FormatOf("dvd-pal-wide");
    Property& video = format.ChildByPath(VIDEO);
    // The lambda finishes its filtered copy before the assignment replaces the node, so the loop
    // never walks a node that is being overwritten.
    video = [&] {
        Property copy(video.GetName());
        for (const Property& filter : video) {
            if (filter.GetName() != IFilterFrameRate::CLASS_ID)
                copy.Add(filter);
        }
        return copy;
    }();
    // The rest of the test depends on the rate being gone, so it stops if the filter was not
    // removed.
    ASSERT_FALSE(format.ChildExistsByPath(FPS));

    Dvd dvd;
    dvd.Load(format);
    Window window(*dvd.self);
    dvd.owner.paths.clear();
    ASSERT_NO_FATAL_FAILURE(Choose(dvd.Box("tvStandardBox"), "NTSC"));
    // The owner hears of the standard, which it would otherwise keep as it was.
    EXPECT_EQ(dvd.owner.paths.front(), JoinPath(IPreset::KEY_FORMAT, IFormatFile::TAG_DVD_STANDARD));
    EXPECT_NE(dvd.widget->GetData()[IFormatFile::TAG_DVD_STANDARD].GetString(), IFormatFile::DVD_STANDARD_PAL);
    // The standard has left PAL, yet the height keeps PAL's 576 lines and no frame rate appears:
    // without a rate in the tree, the standard changes neither.
    EXPECT_EQ(dvd.widget->GetData().ChildByPath(HEIGHT).GetInt64(), 576);
    EXPECT_FALSE(dvd.widget->GetData().ChildExistsByPath(FPS));

    dvd.owner.paths.clear();
    ASSERT_NO_FATAL_FAILURE(Choose(dvd.Box("aspectRatioBox"), "4:3 Standard TV"));
    EXPECT_EQ(dvd.owner.paths, std::vector<std::string>{JoinPath(IPreset::KEY_FORMAT, "")});
    // The aspect still works without a frame rate, since it needs only the frame size: 4:3 at 720
    // by 576 gives 16:15.
    EXPECT_EQ(PixelAspectOf(dvd.widget->GetData()), PixelAspectFor(720, 576, 4, 3));
}

TEST(DvdWidget, AddsNoAudioSettingsThatWereNotThere)
{
    Property format = FormatOf("dvd-pal-wide");
    // The audio node is rebuilt under its own name "1", because paths find children by name. Only
    // the resample filter is left out.
    format.ChildByPath(AUDIO) = [&] {
        Property audio("1");
        for (const Property& node : format.ChildByPath(AUDIO)) {
            if (node.GetName() != IFilterResample::CLASS_ID)
                audio.Add(node);
        }
        return audio;
    }();

    Dvd dvd;
    dvd.Load(format);
    const Property data = dvd.widget->GetData();
    EXPECT_FALSE(data.ChildExistsByPath(JoinPath(AUDIO, IFilterResample::CLASS_ID)));
    // The comparison is with the tree itself and not with Kept, which would need the rate and
    // layout nodes that were just removed.
    ExpectHolds(data, format);
}

// The owner goes on to load the streams after the format widget, so a node without a frame size is shown
// without its aspect, and logged.
TEST(DvdWidget, ANodeWithoutFrameSizeIsShownWithoutItsAspect)
{
    Property format = FormatOf("dvd-ntsc-wide");
    // An empty node of the same name removes the frame size and the pixel aspect but leaves the
    // filter in place.
    format.ChildByPath(JoinPath(VIDEO, IFilterResize::CLASS_ID)) = Property(IFilterResize::CLASS_ID);

    Log log;
    Dvd dvd;
    // The three loading steps are written out so that the check for exceptions covers SetData
    // alone.
    dvd.widget->ResetControls();
    dvd.widget->SetConstraints(dvd.constraints);
    EXPECT_NO_THROW(dvd.widget->SetData(format));
    EXPECT_THAT(log.Warnings(), testing::ElementsAre("The DVD settings hold no whole frame size and pixel aspect; the "
                                                     "aspect stays as it is."));
    EXPECT_EQ(dvd.Box("tvStandardBox")->currentText(), "NTSC");
    EXPECT_EQ(Find<QLineEdit>(dvd.self, "bitrateEdit")->text(), "8000");
    // The widget is new and had no aspect to keep, so nothing is selected. The standard and the
    // bitrate above are loaded all the same.
    EXPECT_EQ(dvd.Box("aspectRatioBox")->currentIndex(), -1);
}

TEST(DvdWidget, TheAspectIsNoSettingAndOutlivesAReset)
{
    Dvd dvd;
    dvd.Load(FormatOf("dvd-pal-standard"));
    // The aspect is derived, so the widget must not offer a control for it as it does for real
    // settings.
    EXPECT_FALSE(dvd.widget->GetControl("tag_aspect"));
    EXPECT_TRUE(dvd.widget->GetControl(IFormatFile::TAG_DVD_STANDARD));
    EXPECT_TRUE(dvd.widget->GetControl(IFormatFile::TAG_DISK_SIZE));
    // isVisibleTo tells whether the frame would show once its parent does, so no window is needed.
    // The box inside keeps its value although the frame is hidden.
    EXPECT_FALSE(Find(dvd.self, "dvdTypeFrame")->isVisibleTo(dvd.self));
    EXPECT_EQ(dvd.Box("dvdTypeBox")->currentText(), "Single layer (4.7 GB)");

    dvd.widget->ResetControls();
    // These boxes get their entries from the constraints, so a reset empties them. The aspect
    // entries are the widget's own and stay.
    for (const char* box : {"tvStandardBox", "dvdTypeBox", "bitrateTypeBox"})
        EXPECT_EQ(dvd.Box(box)->count(), 0) << box;
    EXPECT_EQ(Items(dvd.Box("aspectRatioBox")), QStringList({"16:9 HDTV", "4:3 Standard TV"}));
    EXPECT_EQ(dvd.widget->GetStreamCount(), 2U);
}

TEST(DvdWidget, NotifiesTheFullPathsOfItsOtherSettings)
{
    Dvd dvd;
    dvd.Load(FormatOf("dvd-pal-wide"));
    Window window(*dvd.self);
    dvd.owner.paths.clear();
    ASSERT_NO_FATAL_FAILURE(Choose(dvd.Box("bitrateTypeBox"), "Auto"));
    EXPECT_EQ(dvd.owner.paths,
              std::vector<std::string>{JoinPath(IPreset::KEY_FORMAT, VIDEO, IPreset::KEY_FILTER_VIDEO_CODEC,
                                                IFormatCodec::TAG_BITRATE_MODE)});
    // isVisible is true only in a window that is shown, which is why the test opens one.
    EXPECT_TRUE(Find(dvd.self, "bitrateVideoDisableFrame")->isVisible());
    EXPECT_EQ(
        dvd.owner.last.ChildByPath(JoinPath(VIDEO, IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodec::TAG_BITRATE_MODE))
            .GetString(),
        IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);

    // The frame of this box is hidden, so the index is set directly instead of through the user's
    // steps. The owner must be told just the same.
    dvd.Box("dvdTypeBox")->setCurrentIndex(1);
    EXPECT_EQ(dvd.owner.paths.back(), JoinPath(IPreset::KEY_FORMAT, IFormatFile::TAG_DISK_SIZE));
    EXPECT_EQ(dvd.owner.last[IFormatFile::TAG_DISK_SIZE].GetString(), "dvd9");
}

TEST(DvdWidget, ALanguageChangeTranslatesTheLabelsButNotTheAspects)
{
    Dvd dvd;
    {
        // The language changes while the widget exists and reverts at the end of the block, so
        // this part tests retranslation. The nested bitrate widget translates its label under its
        // own context.
        const OtherLanguage language;
        EXPECT_EQ(Find<QLabel>(dvd.self, "resizeMethodLabel")->text(), "[SettingsWidgetFormatDvd] TV Standard");
        EXPECT_EQ(Find<QLabel>(dvd.self, "resizeQualityLabel")->text(), "[SettingsWidgetFormatDvd] Aspect ratio");
        EXPECT_EQ(Find<QLabel>(dvd.self, "label_3")->text(), "[SettingsWidgetFormatDvd] DVD type");
        EXPECT_EQ(Find<QLabel>(dvd.self, "bitrateLabel")->text(), "[BitrateSelectionWidget] Bitrate (kbps)");
        EXPECT_EQ(Items(dvd.Box("aspectRatioBox")), QStringList({"16:9 HDTV", "4:3 Standard TV"}));
    }
    // Here the widget is created under the other language, which ends when the lambda returns. The
    // aspect names are set at creation and therefore stay translated.
    const Dvd translated = [] {
        const OtherLanguage language;
        return Dvd();
    }();
    // The host's translation of the domain then applies to the translated names.
    const QStringList names = Items(translated.Box("aspectRatioBox"));
    ASSERT_EQ(names.size(), 2);
    // Only the end is compared, because the host's own translation may put text in front.
    EXPECT_TRUE(names[0].endsWith("[Zelnor::Gui::SettingsWidgetFormatDvd] 16:9 HDTV")) << names[0].toStdString();
    EXPECT_TRUE(names[1].endsWith("[Zelnor::Gui::SettingsWidgetFormatDvd] 4:3 Standard TV")) << names[1].toStdString();
}

TEST(DvdWidget, LaysOutCleanlyInEitherLanguage)
{
    for (const bool translated : {false, true}) {
        // The optional keeps the language beyond the if statement. Being declared before the
        // widget, it also outlasts it within each round.
        std::optional<OtherLanguage> language;
        if (translated)
            language.emplace();
        const QString name = translated ? "SettingsWidgetFormatDvd-translated" : "SettingsWidgetFormatDvd";
        Dvd dvd;
        dvd.Load(FormatOf("dvd-ntsc-standard"));
        Window window(*dvd.self);
        ExpectCleanLayout(window, name + "-cbr");
        dvd.Box("bitrateTypeBox")->setCurrentIndex(0);
        // The other bitrate type changes which controls are visible, so the window is fitted again
        // before its layout is checked.
        window.Fit();
        ExpectCleanLayout(window, name + "-cbrAuto");
    }
}

} // namespace
} // namespace Zelnor::Test

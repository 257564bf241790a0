// Presets that today's rules and codecs would never make: stored under older rules, made where other
// encoders were installed, edited by hand or written by a host. The dialog keeps exactly what it shows.

#include "DialogFixture.h"

#include <support/Mutations.h>
#include <support/Rules.h>

#include <Conf/IDataHelper.h>
#include <Conf/IFormatCodec.h>
#include <Conf/IFormatFile.h>
#include <Gui/Tevrin/CodecSelectionDialog.h>
#include <Gui/Tevrin/Settings.h>
#include <Gui/Tevrin/SettingsWidgetFormatDvd.h>

#include <QLayout>
#include <QLineEdit>
#include <QTextBrowser>

#include <limits>
#include <optional>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Relative to a stream and not to the format, so it goes with what Stream() returns.
const std::string SAMPLE_RATE = "resampleFilter/resampler/sampleRate";

// Gives the audio key for whatever is not the video type, in step with Stream() and Page(), which
// split the types the same way.
const std::string& CodecKey(const std::string& type)
{
    return type == IPreset::STREAM_TYPE_VIDEO ? IPreset::KEY_FILTER_VIDEO_CODEC : IPreset::KEY_FILTER_AUDIO_CODEC;
}

/// What the dialog shows of a well-formed format: the format itself, but for the DVD widget's audio settings,
/// which show the input's whatever the format holds.
Property ShownFormat(const Property& format)
{
    const bool dvd = format[Conf::IFormatFile::TAG_CONTAINER].GetString() == Conf::IFormatFile::FORMAT_DVD;
    return dvd ? Gui::SettingsWidgetFormatDvd::Prescribed(format) : format;
}

// Opens the dialog on an edited copy of a built-in preset and reads back what OK makes of it.
// Variant makes the copy, OpenOn opens the dialog on it, and Kept presses OK. All of them share
// the one dialog member: a second OpenOn destroys the dialog before it, and with it the widgets
// that a test may still point to, so widgets are looked up again after each opening.
class PresetDialogForeign : public DialogTest
{
protected:
    /// A copy of a built-in preset whose format \a change has edited.
    static Conf::PresetPtr Variant(const std::string& id, const std::function<void(Property& format)>& change)
    {
        const Conf::EditablePresetPtr variant = CopyOf(BuiltIn(id));
        // The copy gets an id and a name of its own because it is listed beside the built-in
        // preset that it was made from.
        variant->SetId(id + "-variant");
        variant->SetName(id + " from elsewhere");
        // The change works on a copy of the format, which takes effect only through SetFormat; an
        // edit of this local alone would be lost.
        Property format = variant->GetFormat();
        change(format);
        variant->SetFormat(format);
        return variant;
    }

    // The index follows from the type alone and is not looked up, so this suits presets whose
    // video is stream 0 and whose audio is stream 1. It returns a reference into the format it is
    // given, which is why the tests first copy a preset's format into a local variable.
    static Property& Stream(Property& format, const std::string& type)
    {
        return format[IPreset::KEY_STREAMS][type == IPreset::STREAM_TYPE_VIDEO ? "0" : "1"];
    }

    // The preset joins only the list handed to the dialog and is not written to the storage. A
    // test can therefore still expect the storage to hold no user presets when OK has changed
    // nothing.
    void OpenOn(const Conf::PresetPtr& preset)
    {
        Conf::PresetList presets = storage->GetPresets();
        presets.push_back(preset);
        dialog = Open(presets, preset);
    }

    QWidget* Page(const std::string& type) const
    {
        return Find(dialog.get(), type == IPreset::STREAM_TYPE_VIDEO ? "videoTab" : "audioTab");
    }

    // Searches the whole dialog, which suits names that are found on one tab. For the codecBox,
    // which both stream tabs have, the tests search from Page() instead.
    QComboBox* Box(const QString& name) const { return Find<QComboBox>(dialog.get(), name); }

    /// The codec that the stream's chooser names.
    std::string Chosen(const std::string& type) const
    {
        // Asks the chooser for its data and not for its text, so the result is a codec id such as
        // h264 that can be compared with what the format stores.
        return Find<Gui::CodecSelectionDialog>(Page(type))->GetData()[Conf::IFormatCodec::TAG_CODEC_ID].GetString();
    }

    /// The codec whose settings the stream's codec widget shows; empty without one.
    std::string CodecWidgetCodec(const std::string& type) const
    {
        const auto* layout =
            dialog->findChild<QLayout*>(type == IPreset::STREAM_TYPE_VIDEO ? "videoCodecLayout" : "audioCodecLayout");
        for (int i = 0; i < layout->count(); ++i) {
            // A layout item without a widget, such as a spacer, gives null here, and the cast of
            // null is null again, so such items are passed over like widgets of other classes.
            if (auto* codec = dynamic_cast<Gui::ISettingsWidget*>(layout->itemAt(i)->widget()))
                return codec->GetData()[Conf::IFormatCodec::TAG_CODEC_ID].GetString();
        }
        return {};
    }

    /// What OK keeps; the dialog must close.
    Conf::PresetPtr Kept()
    {
        PressOk(*dialog);
        // An ASSERT cannot stand in a function that returns a value. After a refused OK the test
        // therefore runs on, and callers that go on to use the result check it for null first.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        return dialog->GetConvertationPreset();
    }

    // The dialog object outlives its closing, so its controls can still be read after Kept(),
    // until the next opening replaces it.
    std::unique_ptr<Gui::PresetDialog> dialog;
};

TEST_F(PresetDialogForeign, AnUneditedOkReturnsEveryBuiltInItself)
{
    // Each shows exactly what it holds, but for the DVD format's own audio settings.
    const Conf::PresetList builtIns = storage->GetPresets();
    for (const Conf::PresetPtr& preset : builtIns) {
        dialog = Open(preset);
        // The pointers are compared, not the contents: an equal copy would fail here, since a copy
        // would mean that the dialog took the preset for edited.
        EXPECT_EQ(Kept(), preset) << preset->GetId();
    }
    EXPECT_THAT(UserPresets(OpenStorage()), IsEmpty());
}

// Follows one value from load to storage: 176400 Hz is above what AAC takes, the box shows the
// nearest allowed 96 kHz, and OK as well as a save under a name keep 96000.
TEST_F(PresetDialogForeign, AValueThatTheRulesNoLongerAllowIsKeptAsItIsShown)
{
    const Conf::PresetPtr preset = Variant("mp4-720p", [](Property& format) {
        Stream(format, IPreset::STREAM_TYPE_AUDIO).ChildByPath(SAMPLE_RATE) = 176400LL;
    });
    OpenOn(preset);
    // AAC takes no sample rate above 96 kHz.
    EXPECT_EQ(Box("sampleRateBox")->currentText(), "96 kHz");

    // An unedited OK keeps what the dialog shows, as an edit, and its rule check has tested that.
    const Conf::PresetPtr kept = Kept();
    ASSERT_NE(kept, nullptr);
    // The preset was never touched by hand, yet showing it has changed a value, so the result has
    // to be a new preset and not the one that was opened.
    EXPECT_NE(kept, preset);
    EXPECT_EQ(kept->GetName(), "Custom *");
    Property format = kept->GetFormat();
    EXPECT_EQ(Stream(format, IPreset::STREAM_TYPE_AUDIO).ChildByPath(SAMPLE_RATE).GetInt64(), 96000);
    EXPECT_THAT(answers.alerts, IsEmpty());

    // Save as keeps the same.
    OpenOn(preset);
    SaveAs(*dialog, "Saved");
    ASSERT_EQ(UserPresets(OpenStorage()).count("Saved"), 1U);
    // Both ways of keeping must store the same mended format, so the one that OK returned serves
    // as the expected value here.
    EXPECT_EQ(UserPresets(OpenStorage()).at("Saved")->GetFormat(), kept->GetFormat());
}

// Puts a codec that cannot be offered into a stream and follows its replacement through three
// places that have to agree: the chooser, the codec widget below it, and the format that OK keeps.
// Were the chooser and the widget to load separately, one could name the new codec while the other
// still showed settings of the old one.
TEST_F(PresetDialogForeign, TheChooserNamesTheCodecInEffectAndTheCodecWidgetIsItsOwn)
{
    struct Case
    {
        std::string preset;
        std::string type;
        std::string codec;
        // The codec that has to stand in for the given one, as an id: the mp4 audio case gives
        // flac and expects auto.
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"mp4-720p", IPreset::STREAM_TYPE_AUDIO, "flac", "auto"},    // the format does not take it
        {"wmv-preview", IPreset::STREAM_TYPE_VIDEO, "wmv3", "wmv2"}, // no encoder
        {"mkv-original", IPreset::STREAM_TYPE_VIDEO, "av1", "h264"}, // unknown
        {"mp4-720p", IPreset::STREAM_TYPE_VIDEO, "", "h264"},        // no codec at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset + " with " + c.codec);
        const Conf::PresetPtr preset = Variant(c.preset, [&c](Property& format) {
            Property& codec = Stream(format, c.type)[CodecKey(c.type)];
            codec[Conf::IFormatCodec::TAG_CODEC_ID] = c.codec;
            // A setting that belongs to the codec being replaced. It must not travel to the
            // replacement, which the check for its absence in the kept format confirms.
            codec.SetChildT("carriedNowhere", std::string("setting of the codec left"));
        });
        OpenOn(preset);
        EXPECT_EQ(Chosen(c.type), c.shown);
        EXPECT_EQ(CodecWidgetCodec(c.type), c.shown);
        // The layout is checked on the tab of the stream concerned, so the dialog has to be on
        // screen with that tab in front first.
        Show(*dialog);
        Tabs(*dialog)->setCurrentWidget(Page(c.type));
        // The name tells the cases apart, and an empty codec id is written as none so that this
        // name does not end in a bare dash.
        ExpectCleanLayout(*dialog,
                          QString::fromStdString("dialog-in-place-of-" + (c.codec.empty() ? "none" : c.codec)));

        const Conf::PresetPtr kept = Kept();
        ASSERT_NE(kept, preset);
        Property format = kept->GetFormat();
        const Property& codec = Stream(format, c.type)[CodecKey(c.type)];
        EXPECT_EQ(codec[Conf::IFormatCodec::TAG_CODEC_ID].GetString(), c.shown);
        EXPECT_FALSE(codec.ChildExists("carriedNowhere"));
        EXPECT_THAT(answers.alerts, IsEmpty());
    }
}

// The quality of 3.0 is a double where the setting is a whole number. The two settings beside it
// are valid and differ from what the preset held, so if the load stopped at the odd one, the boxes
// would not show 96 and 32 kHz.
TEST_F(PresetDialogForeign, AValueThatAWidgetCannotTakeKeepsNoOtherSettingFromLoading)
{
    const Conf::PresetPtr preset = Variant("mp4-720p", [](Property& format) {
        Property& audio = Stream(format, IPreset::STREAM_TYPE_AUDIO);
        audio.ChildByPath("audioCodec/quality") = 3.0;
        audio.ChildByPath("audioCodec/bitrate") = 96000LL;
        audio.ChildByPath(SAMPLE_RATE) = 32000LL;
    });
    OpenOn(preset);
    EXPECT_EQ(Box("audioBitrateBox")->currentText(), "96");
    EXPECT_EQ(Box("sampleRateBox")->currentText(), "32 kHz");
    EXPECT_EQ(Chosen(IPreset::STREAM_TYPE_AUDIO), "aac");

    Property format = Kept()->GetFormat();
    const Property& audio = Stream(format, IPreset::STREAM_TYPE_AUDIO);
    EXPECT_EQ(audio.ChildByPath("audioCodec/bitrate").GetInt64(), 96000);
    EXPECT_EQ(audio.ChildByPath(SAMPLE_RATE).GetInt64(), 32000);
}

// The audio codec node is replaced by one that holds the codec's name alone. The other settings
// must then come from the codec's defaults: the box shows 128, and OK stores cbr, 128000 and a
// quality of 4 beside the name.
TEST_F(PresetDialogForeign, AMissingSettingIsShownAndKeptAsItsDefault)
{
    const Conf::PresetPtr preset = Variant("mp4-720p", [](Property& format) {
        Property codec(IPreset::KEY_FILTER_AUDIO_CODEC);
        codec.SetChildT(Conf::IFormatCodec::TAG_CODEC_ID, std::string("aac"));
        Stream(format, IPreset::STREAM_TYPE_AUDIO).SetChild(IPreset::KEY_FILTER_AUDIO_CODEC, codec);
    });
    OpenOn(preset);
    EXPECT_EQ(Box("audioBitrateBox")->currentText(), "128");

    const Conf::PresetPtr kept = Kept();
    ASSERT_NE(kept, preset);
    EXPECT_EQ(kept->GetName(), "Custom *");
    Property format = kept->GetFormat();
    // The whole node is compared, so a default that is missing, or a setting too many, fails here
    // as well as a wrong value.
    EXPECT_EQ(Stream(format, IPreset::STREAM_TYPE_AUDIO)[IPreset::KEY_FILTER_AUDIO_CODEC],
              Tree(IPreset::KEY_FILTER_AUDIO_CODEC,
                   R"({"codec": "aac", "bitrateMode": "cbr", "bitrate": 128000, "quality": 4})"));
}

TEST_F(PresetDialogForeign, ARuleThatChangesTheCodecBringsTheCodecsAdvancedSettings)
{
    // The added rule lets only h264 stand at 30/1 frames per second, so the choice of a frame rate
    // further down forces a change of codec without any touch of the codec box. It has to be in
    // place before the dialog opens on the format.
    const StandIn::PatchedDataHelper rules(IPreset::KEY_FORMAT, "matroska", R"({"rules": [
        {"when": "frameRateFilter/fps", "is": [[30, 1]], "then": "videoCodec/codec", "values": ["h264"]}]})");
    App::Application::Instance().GetSettings()->SetBool(Gui::Settings::showAdvancedSettings, true);
    OpenOn(BuiltIn("mkv-vp9-flac"));
    Show(*dialog);
    QToolButton* advanced = Button(*dialog, "advancedButton");
    // The codec that the preset starts with brings no advanced button even though the setting is
    // on. This makes the button's later appearance proof that the new codec's widget brought it.
    ASSERT_FALSE(advanced->isVisible());
    const int height = dialog->height();

    Choose(Box("frameRateBox"), "30");
    ProcessEvents();
    // The chooser and the codec widget are asked separately, because a codec changed by a rule
    // must reach both, just as one picked by the user does.
    EXPECT_EQ(Chosen(IPreset::STREAM_TYPE_VIDEO), "h264");
    EXPECT_EQ(CodecWidgetCodec(IPreset::STREAM_TYPE_VIDEO), "h264");
    EXPECT_TRUE(advanced->isVisible());
    // The codec's advanced settings show, and the dialog grows to hold them.
    EXPECT_EQ(dialog->height(), dialog->sizeHint().height());
    EXPECT_GT(dialog->height(), height);
}

// The sample rate and the bitrate are chosen under the preset's own codec, and MP3 then brings its
// rules to values that are already there. At 22.05 kHz the chosen 192 is above the 160 that MP3
// allows, so the list must no longer offer it, while the sample rate stays as it was picked.
TEST_F(PresetDialogForeign, ANewCodecOffersOnlyWhatEveryRuleInForceAllows)
{
    struct Case
    {
        QString sampleRate;
        QString bitrate;
        QString refused;
    };
    // MP3 takes 160 kbps at most below 32 kHz, and 32 kbps at least from there on.
    for (const Case& c : {Case{"22.05 kHz", "192", "192"}, Case{"Same as input", "16", "8"}}) {
        SCOPED_TRACE(c.sampleRate.toStdString());
        OpenOn(BuiltIn("mp4-720p"));
        Choose(Box("sampleRateBox"), c.sampleRate);
        Choose(Box("audioBitrateBox"), c.bitrate);
        Choose(Find<QComboBox>(Page(IPreset::STREAM_TYPE_AUDIO), "codecBox"), "MP3");

        EXPECT_FALSE(Items(Box("audioBitrateBox")).contains(c.refused));
        EXPECT_EQ(Box("sampleRateBox")->currentText(), c.sampleRate);
        const QString shown = Box("audioBitrateBox")->currentText();
        ASSERT_NE(Kept(), nullptr);
        EXPECT_THAT(answers.alerts, IsEmpty());
        // The bitrate was read before OK and must be the same after it. A difference would mean
        // that the dialog had shown a value that the check on OK still had to change.
        EXPECT_EQ(Box("audioBitrateBox")->currentText(), shown);
    }
}

/// One setting of one stream that a preset from elsewhere holds otherwise than the host would, and what the
/// stream holds once the dialog shows it.
struct Foreign
{
    std::string what;
    std::string preset;
    std::string type;
    std::string path;
    /// What stands at the path; nothing takes the setting out.
    std::optional<Property> given;
    // May lie deeper than the path that was changed: where the whole resizeFilter is given as the
    // number 5, the check looks at the resizer's width, which shows that the node was built up
    // again.
    std::string shownPath;
    Property shown;
};

// Lists a wrong value and the value expected in its place. A finite number goes to the nearest
// allowed one: 1e300 becomes 100000000, an odd width of 1281 becomes 1280, and -128000 becomes the
// least AAC bitrate of 16000. Infinity, NaN, words and booleans have no nearest number and fall
// back to the default, such as 4000000 for the video bitrate. A text that reads as a number, such
// as 320, counts as that number.
std::vector<Foreign> ForeignSettings()
{
    const std::string video = IPreset::STREAM_TYPE_VIDEO;
    const std::string audio = IPreset::STREAM_TYPE_AUDIO;
    // A JSON text cannot hold NaN or infinity, so these values are built here in code.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::string bitrate = "videoCodec/bitrate";
    const std::string width = "resizeFilter/resizer/width";
    const std::string height = "resizeFilter/resizer/height";
    const std::string audioBitrate = "audioCodec/bitrate";
    return {
        // A value that no control can show takes the nearest allowed number, or else the default.
        {"an infinite bitrate", "mp4-720p", video, bitrate, Value(infinity), bitrate, Value(4000000LL)},
        {"a bitrate past the range", "mp4-720p", video, bitrate, Value(1e300), bitrate, Value(100000000LL)},
        {"a fractional bitrate", "mp4-720p", video, bitrate, Value(2500000.5), bitrate, Value(2500000LL)},
        {"a bitrate of words", "mp4-720p", video, bitrate, Value(std::string("fast")), bitrate, Value(4000000LL)},
        {"a bitrate that is true", "mp4-720p", video, bitrate, Value(true), bitrate, Value(4000000LL)},
        {"a height that is a node", "mp4-720p", video, height, Property(""), height, Value(720LL)},
        {"a width that is true", "mp4-720p", video, width, Value(true), width, Value(1280LL)},
        {"an odd width", "mp4-720p", video, width, Value(1281LL), width, Value(1280LL)},
        {"a pixel aspect that is no number", "mp4-720p", video, "resizeFilter/resizer/aspectX", Value(nan),
         "resizeFilter/resizer/aspectX", Value(1LL)},
        {"an infinite pixel aspect", "mp4-720p", video, "resizeFilter/resizer/aspectY", Value(-infinity),
         "resizeFilter/resizer/aspectY", Value(1LL)},
        {"a pixel aspect that is false", "mp4-720p", video, "resizeFilter/resizer/aspectX", Value(false),
         "resizeFilter/resizer/aspectX", Value(1LL)},
        {"codec options that are a number", "mp4-720p", video, "videoCodec/options", Value(5LL),
         "videoCodec/options/preset", Value(std::string("medium"))},
        {"an unknown x264 preset", "mp4-720p", video, "videoCodec/options/preset", Value(std::string("placebo2")),
         "videoCodec/options/preset", Value(std::string("medium"))},
        {"an unknown resize method", "mp4-720p", video, "resizeFilter/resizer/resizeMethod",
         Value(std::string("lanczos4")), "resizeFilter/resizer/resizeMethod", Value(std::string("bicubic"))},
        {"a resize filter that is a number", "mp4-720p", video, "resizeFilter", Value(5LL), width, Value(1280LL)},
        {"a resize filter that is a word", "mp4-720p", video, "resizeFilter", Value(std::string("flat")),
         "resizeFilter/resizer/aspectY", Value(1LL)},
        {"an AAC bitrate of older rules", "mp4-720p", audio, audioBitrate, Value(130000LL), audioBitrate,
         Value(128000LL)},
        {"an AAC bitrate of 0", "mp4-720p", audio, audioBitrate, Value(0LL), audioBitrate, Value(16000LL)},
        {"a negative AAC bitrate", "mp4-720p", audio, audioBitrate, Value(-128000LL), audioBitrate, Value(16000LL)},
        {"an AAC bitrate that is no number", "mp4-720p", audio, audioBitrate, Value(nan), audioBitrate,
         Value(128000LL)},
        {"a quality that is no number", "mp4-720p", audio, "audioCodec/quality", Value(nan), "audioCodec/quality",
         Value(4LL)},
        // The same value in another kind is kept in the setting's kind.
        {"a whole width of another kind", "mp4-720p", video, width, Value(1280.0), width, Value(1280LL)},
        {"a height as a text", "mp4-720p", video, height, Value(std::string("320")), height, Value(320LL)},
        {"an audio codec named by a text", "mp4-720p", audio, "audioCodec", Value(std::string("aac")),
         "audioCodec/codec", Value(std::string("aac"))},
        // A DVD shows no stream tabs, and its streams still keep to the format and the rules.
        {"a DVD with DTS audio", "dvd-pal-wide", audio, "audioCodec/codec", Value(std::string("dts")),
         "audioCodec/codec", Value(std::string("ac3"))},
        {"a DVD with AAC audio", "dvd-pal-wide", audio, "audioCodec/codec", Value(std::string("aac")),
         "audioCodec/codec", Value(std::string("ac3"))},
        {"a DVD with an unnamed audio codec", "dvd-pal-wide", audio, "audioCodec/codec", Value(std::string()),
         "audioCodec/codec", Value(std::string("ac3"))},
        {"a DVD of single pictures", "dvd-pal-wide", video, "videoCodec/codec", Value(std::string("pgmyuv")),
         "videoCodec/codec", Value(std::string("mpeg2video"))},
        {"a DVD without a video codec", "dvd-pal-wide", video, "videoCodec", std::nullopt, "videoCodec/codec",
         Value(std::string("mpeg2video"))},
        {"a DVD bitrate past the format's range", "dvd-pal-wide", video, bitrate, Value(12000000LL), bitrate,
         Value(9800000LL)},
        {"a DVD resize filter that is a number", "dvd-pal-wide", video, "resizeFilter", Value(1LL), height,
         Value(576LL)},
        {"a DVD with AC-3 past what the format takes", "dvd-pal-wide", audio, audioBitrate, Value(640000LL),
         audioBitrate, Value(448000LL)},
    };
}

// Runs each entry of the table through two dialogs. The first must mend the setting without an
// alert and return a new preset; the second opens what was stored and must return that same
// object, which shows that mending is finished after one pass and does not change the preset again
// at each opening.
TEST_F(PresetDialogForeign, EverySettingIsShownAndKeptInItsOwnKind)
{
    for (const Foreign& c : ForeignSettings()) {
        SCOPED_TRACE(c.what);
        const Conf::PresetPtr preset = Variant(c.preset, [&c](Property& format) {
            Property& stream = Stream(format, c.type);
            // Mutated returns the changed stream, and the whole stream is put back. An entry
            // without a value takes the setting out, as for the DVD without a video codec.
            stream = Mutated(stream, {c.path, c.what, c.given});
        });
        OpenOn(preset);

        // An unedited OK is never refused, and keeps what the dialog shows, as an edit.
        const Conf::PresetPtr kept = Kept();
        EXPECT_THAT(answers.alerts, IsEmpty());
        ASSERT_NE(kept, nullptr);
        // A mere change of kind counts as an edit too: a width given as 1280.0 comes back as the
        // whole number 1280 in a new preset.
        EXPECT_NE(kept, preset);
        EXPECT_EQ(kept->GetName(), "Custom *");
        Property format = kept->GetFormat();
        // Checked first, so that a setting that is gone is reported as such and not as a wrong
        // value.
        ASSERT_TRUE(Stream(format, c.type).ChildExistsByPath(c.shownPath));
        const Property& shown = Stream(format, c.type).ChildByPath(c.shownPath);
        EXPECT_TRUE(shown.HasSameData(c.shown)) << Gui::Serialized(shown);

        // What OK stored shows itself again: reopened, an unedited OK returns it as it is.
        const Conf::PresetPtr stored = UserPresets(storage).at("Custom *");
        OpenOn(stored);
        EXPECT_EQ(Kept(), stored);
        EXPECT_THAT(answers.alerts, IsEmpty());
    }
}

// The preset holds a value of the wrong kind and the user types over it. What is stored has to
// take its kind from the setting and not from the value that stood there: 1000 typed over a width
// of 1280.0 is the whole number 1000, and 400 typed over the text 320 is a number again.
TEST_F(PresetDialogForeign, ATypedValueIsReadInItsSettingsKind)
{
    struct Case
    {
        std::string what;
        std::string path;
        Property given;
        QString edit;
        // The text as the edit shows it, in the edit's own unit: the bitrate edit counts in kbps,
        // so the default of 4000000 reads 4000, and 3000 typed there is stored as 3000000.
        QString shown;
        QString typed;
        Property stored;
    };
    const std::string bitrate = "videoCodec/bitrate";
    const std::string width = "resizeFilter/resizer/width";
    const std::string height = "resizeFilter/resizer/height";
    const std::vector<Case> cases = {
        {"an infinite bitrate", bitrate, Value(std::numeric_limits<double>::infinity()), "bitrateEdit", "4000", "3000",
         Value(3000000LL)},
        {"a whole width of another kind", width, Value(1280.0), "widthEdit", "1280", "1000", Value(1000LL)},
        {"a height as a text", height, Value(std::string("320")), "heightEdit", "320", "400", Value(400LL)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenOn(Variant("mp4-720p", [&c](Property& format) {
            // Only the data is copied into the node, so the setting keeps its name and place in
            // the tree.
            Stream(format, IPreset::STREAM_TYPE_VIDEO).ChildByPath(c.path).CopyDataFrom(c.given);
        }));
        Show(*dialog);
        Tabs(*dialog)->setCurrentWidget(Page(IPreset::STREAM_TYPE_VIDEO));
        auto* edit = Find<QLineEdit>(Page(IPreset::STREAM_TYPE_VIDEO), c.edit);
        EXPECT_EQ(edit->text(), c.shown);
        TypeOver(edit, c.typed);

        Property format = Kept()->GetFormat();
        EXPECT_THAT(answers.alerts, IsEmpty());
        const Property& video = Stream(format, IPreset::STREAM_TYPE_VIDEO);
        EXPECT_TRUE(video.ChildByPath(c.path).HasSameData(c.stored)) << Gui::Serialized(video.ChildByPath(c.path));
        // The other side of the frame follows it in whole pixels.
        if (c.path == width) {
            // The frame was 1280 by 720, so a width of 1000 gives 1000 * 720 / 1280 = 562.5. The
            // height must be stored as the whole number 562, not as the fraction.
            EXPECT_EQ(video.ChildByPath(height).GetType(), PropertyTypes::Int64);
            EXPECT_EQ(video.ChildByPath(height).GetInt64(), 562);
        }
    }
}

// NaN is not equal even to itself, so a comparison by plain numeric equality would find a
// difference in a preset that nobody edited. The values stand where no control shows them, once on
// the format and once among the codec's options, and OK must still return the preset itself and
// store nothing.
TEST_F(PresetDialogForeign, ASettingThatNoControlShowsStaysAsItIsAlsoWhereItIsNoNumber)
{
    const Conf::PresetPtr preset = Variant("mp4-720p", [](Property& format) {
        format.SetChild("muxerNote", Value(std::numeric_limits<double>::quiet_NaN()));
        Stream(format, IPreset::STREAM_TYPE_VIDEO)
            .ChildByPath("videoCodec/options")
            .SetChild("lookahead", Value(std::numeric_limits<double>::quiet_NaN()));
    });
    OpenOn(preset);
    EXPECT_EQ(Kept(), preset);
    EXPECT_THAT(UserPresets(OpenStorage()), IsEmpty());
}

// The given av1 node mixes settings that h264 has too with some that it lacks. The bitrate mode,
// the bitrate, the passes, the preset, the profile and the tune are carried over; tiles and
// cpuUsed are dropped; and the quality, which was not given, is filled in.
TEST_F(PresetDialogForeign, ACodecInPlaceOfOneThatCannotBeOfferedKeepsEverySettingItAllows)
{
    const Conf::PresetPtr preset = Variant("mkv-original", [](Property& format) {
        Property& codec = Stream(format, IPreset::STREAM_TYPE_VIDEO)[IPreset::KEY_FILTER_VIDEO_CODEC];
        codec = Tree(IPreset::KEY_FILTER_VIDEO_CODEC, R"({"codec": "av1", "bitrateMode": "cbr", "bitrate": 6000000,
            "passes": "twoPass", "options": {"preset": "slow", "profile": "main", "x264Tune": "film",
            "tiles": 4}, "cpuUsed": 3})");
    });
    OpenOn(preset);
    EXPECT_EQ(Chosen(IPreset::STREAM_TYPE_VIDEO), "h264");
    // The second entry of the box stands for twoPass, the value in the given node, so the setting
    // has reached the control as well as the stored format.
    EXPECT_EQ(Box("encodingPassesBox")->currentIndex(), 1);

    Property format = Kept()->GetFormat();
    EXPECT_EQ(Stream(format, IPreset::STREAM_TYPE_VIDEO)[IPreset::KEY_FILTER_VIDEO_CODEC],
              Tree(IPreset::KEY_FILTER_VIDEO_CODEC, R"({"codec": "h264", "bitrateMode": "cbr", "bitrate": 6000000,
                  "passes": "twoPass", "options": {"preset": "slow", "profile": "main", "x264Tune": "film"},
                  "quality": 3})"));
}

// The container is given as a number and as a text that name no known format. Without a known
// format the container must be left as it is, while the streams are still read in the kinds of
// their own settings.
TEST_F(PresetDialogForeign, AFormatThatTheHostDoesNotKnowKeepsItsContainerAndItsStreamsTheirKinds)
{
    for (const Property& container : {Value(2500000.5), Value(std::string("128000"))}) {
        SCOPED_TRACE(Gui::Serialized(container));
        const Conf::PresetPtr preset = Variant("mp4-720p", [&container](Property& format) {
            format[Conf::IFormatFile::TAG_CONTAINER].CopyDataFrom(container);
        });
        Conf::PresetList presets = storage->GetPresets();
        presets.push_back(preset);
        // Opened with the debug panel, whose text holds the dialog's working copy of the preset.
        // The test can so compare what was loaded without pressing OK first.
        dialog = Open(presets, preset, true);
        // The debug panel shows this preset's copy, not the one loaded before it.
        const Property copy = Gui::Deserialized(Find<QTextBrowser>(dialog.get(), "json")->toPlainText().toStdString());
        EXPECT_EQ(Gui::Serialized(copy[IPreset::KEY_FORMAT]), Gui::Serialized(preset->GetFormat()));
        EXPECT_EQ(Kept(), preset);

        // Besides the unknown container this variant holds one double where a whole number
        // belongs. It must come back as 720, and the container must come through that edit
        // unchanged.
        const Conf::PresetPtr odd = Variant("mp4-720p", [&container](Property& format) {
            format[Conf::IFormatFile::TAG_CONTAINER].CopyDataFrom(container);
            Stream(format, IPreset::STREAM_TYPE_VIDEO).ChildByPath("resizeFilter/resizer/aspectX") = 720.0;
        });
        OpenOn(odd);
        Property format = Kept()->GetFormat();
        EXPECT_TRUE(format[Conf::IFormatFile::TAG_CONTAINER].HasSameData(container));
        EXPECT_TRUE(Stream(format, IPreset::STREAM_TYPE_VIDEO)
                        .ChildByPath("resizeFilter/resizer/aspectX")
                        .HasSameData(Value(720LL)));
        EXPECT_THAT(answers.alerts, IsEmpty());
    }
}

TEST_F(PresetDialogForeign, SaveAsAndOkCheckWhatTheEditInProgressCommits)
{
    // A width past the edit's range passes while it is typed; the end of the edit brings it into the range,
    // where the rule refuses it.
    const StandIn::PatchedDataHelper rules(IPreset::KEY_FORMAT, "webm", R"({"rules": [
        {"then": "resizeFilter/resizer/width", "values": [1280, 9000], "description": "Not that wide."}]})");
    OpenOn(BuiltIn("webm-vp8-720p"));
    Show(*dialog);
    Tabs(*dialog)->setCurrentWidget(Page(IPreset::STREAM_TYPE_VIDEO));
    auto* width = Find<QLineEdit>(dialog.get(), "widthEdit");

    // OK reached while the edit is still in progress.
    TypeOver(width, "9000");
    PressOk(*dialog);
    EXPECT_EQ(width->text(), "8192");
    Show(*dialog);
    TypeOver(width, "9000");
    SaveAs(*dialog, "Too wide");

    const QString alert = "Invalid preset settings: Not that wide.";
    // One alert from OK and one from the save under a name, with the same text. Both were refused,
    // so the dialog stays open and nothing is stored.
    EXPECT_EQ(answers.alerts, (QStringList{alert, alert}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_THAT(UserPresets(OpenStorage()), IsEmpty());
}

// Applies the shared mutations to both streams of two DVD presets. For each one it works out on
// its own whether the dialog had a reason to change anything, and expects the very same preset
// back exactly when there was none. What is kept must break no rule in either stream and must open
// again as itself.
TEST_F(PresetDialogForeign, AnUneditedOkOfADvdKeepsOnlyWhatTheRulesAllow)
{
    // The DVD widget shows its audio with the input's sample rate and channel layout, whatever the preset holds.
    const std::string audioPath = JoinPath(IPreset::KEY_STREAMS, "1");
    const std::string resampler = JoinPath(audioPath, "resampleFilter", "resampler");
    // What the DVD widget shows for these two settings: -1 and unknown stand for the sample rate
    // and the layout of the input.
    const std::vector<std::pair<std::string, Property>> prescribed = {
        {JoinPath(resampler, "sampleRate"), Value(-1LL)},
        {JoinPath(resampler, "layout"), Value(std::string("unknown"))}};
    // Takes the format by value, so the caller's stays as it was. A setting that the format lacks
    // is left out and not added, so that a missing one does not make the comparison with the
    // dialog's copy fail.
    const auto asShown = [&prescribed](Property format) {
        for (const auto& [path, value] : prescribed) {
            if (format.ChildExistsByPath(path))
                format.ChildByPath(path).CopyDataFrom(value);
        }
        return format;
    };
    // What the preset holds there stays only where it is a value of the setting's kind that the rules allow.
    const auto holdsWhatTheRulesAllow = [&prescribed, &audioPath](const Property& format) {
        const std::set<std::string> breaches = Breaches(format, "1");
        return std::all_of(prescribed.begin(), prescribed.end(), [&](const auto& setting) {
            const auto& [path, value] = setting;
            // Breaches names settings relative to their stream, so the front part of the path and
            // the slash after it are cut off: streams/1/resampleFilter/... is looked up as
            // resampleFilter/... there.
            return !format.ChildExistsByPath(path)
                   || (format.ChildByPath(path).GetType() == value.GetType()
                       && !breaches.count(path.substr(audioPath.size() + 1)));
        });
    };

    // Count the two outcomes. If all mutations fell on one side, the comparison further down would
    // hold without having tested the other, which the checks at the end rule out.
    int returnedItself = 0;
    int kept = 0;
    for (const std::string id : {"dvd-pal-wide", "dvd-ntsc-standard"}) {
        const Property original = BuiltIn(id)->GetFormat();
        for (const std::string index : {"0", "1"}) {
            for (const Mutation& mutation : MutationsOf(original[IPreset::KEY_STREAMS][index])) {
                std::string where = id;
                where.append(", stream ").append(index).append(": ").append(mutation.path + " " + mutation.what);
                SCOPED_TRACE(where);
                const Conf::PresetPtr preset = Variant(id, [&](Property& format) {
                    Property& stream = format[IPreset::KEY_STREAMS][index];
                    stream = Mutated(stream, mutation);
                });
                dialog = Open({preset}, preset, true);
                // Read before OK is pressed, so that it is the copy as loaded.
                const Property copy =
                    Gui::Deserialized(Find<QTextBrowser>(dialog.get(), "json")->toPlainText().toStdString());
                const Conf::PresetPtr result = Kept();
                ASSERT_NE(result, nullptr);
                const Property format = result->GetFormat();
                EXPECT_THAT(Breaches(format, "0"), IsEmpty()) << Gui::Serialized(format);
                EXPECT_THAT(Breaches(format, "1"), IsEmpty()) << Gui::Serialized(format);

                // Nothing was changed if two things hold: the audio settings that the widget hides
                // behind the input's are values that the rules allow, and the loaded copy equals
                // the preset in all other respects. The first is needed on its own, because the
                // copy shows the input's values there whatever the preset holds.
                const bool changedNothing =
                    holdsWhatTheRulesAllow(preset->GetFormat())
                    && Gui::Serialized(copy[IPreset::KEY_FORMAT]) == Gui::Serialized(asShown(preset->GetFormat()));
                // Both sides are booleans, so this catches a preset replaced without need as well
                // as one returned although it had to be mended.
                EXPECT_EQ(result == preset, changedNothing) << Gui::Serialized(copy[IPreset::KEY_FORMAT]);
                ++(result == preset ? returnedItself : kept);
                if (result != preset) {
                    // What was kept is what the next dialog shows of it.
                    dialog = Open({result}, result, true);
                    EXPECT_EQ(Kept(), result) << Gui::Serialized(result->GetFormat());
                }
            }
        }
    }
    // Both outcomes were drawn.
    EXPECT_GT(returnedItself, 0);
    EXPECT_GT(kept, 0);
}

// A preset made a DVD elsewhere, whatever its second stream's type, is kept as the dialog shows it, and what
// was kept opens again as itself: the DVD widget's audio settings, which the load may have to mend first, are
// the copy's own.
// A setting that holds the same value in another kind, as the shared table of mutations gives them for
// every setting of every built-in preset, loads as that value in its own kind: nothing else changes.
TEST_F(PresetDialogForeign, TheSameValueInAnotherKindLoadsAsItself)
{
    int drawn = 0;
    for (const Conf::PresetPtr& builtIn : storage->GetPresets()) {
        const Property original = builtIn->GetFormat();
        // Taken from the untouched preset: each mutated variant must load to this same text, so
        // one expected value serves all mutations of the preset.
        const std::string shown = Gui::Serialized(ShownFormat(original));
        for (const Property& stream : original[IPreset::KEY_STREAMS]) {
            for (const Mutation& mutation : MutationsOf(stream)) {
                // The shared table also holds mutations that change the value; those would rightly
                // load as something else and are passed over.
                if (!mutation.sameValue)
                    continue;
                SCOPED_TRACE(testing::Message() << builtIn->GetId() << ", stream " << stream.GetName() << ": "
                                                << mutation.path << " " << mutation.what);
                const Conf::PresetPtr preset = Variant(builtIn->GetId(), [&](Property& format) {
                    Property& mutated = format[IPreset::KEY_STREAMS][stream.GetName()];
                    mutated = Mutated(mutated, mutation);
                });
                dialog = Open({preset}, preset, true);
                const Property copy =
                    Gui::Deserialized(Find<QTextBrowser>(dialog.get(), "json")->toPlainText().toStdString());
                EXPECT_EQ(Gui::Serialized(copy[IPreset::KEY_FORMAT]), shown);
                ++drawn;
            }
        }
    }
    // Guards against a table or a set of presets that has become so small that the loops above
    // hardly test anything.
    EXPECT_GE(drawn, 500);
}

// The first OK may mend the preset or return it as it is, and the test accepts either. What counts
// is the second dialog, which is opened on the result alone and must return that same object.
TEST_F(PresetDialogForeign, WhatAnOkKeepsOfAPresetMadeADvdOpensAgainAsItself)
{
    struct Case
    {
        std::string preset;
        std::string type;
        std::optional<Property> value;
    };
    // Two groups of cases. The built-in presets of other formats are made a DVD with nothing else
    // changed; then one preset, 3gp-cif, is taken again and again with the type of its second
    // stream replaced by a value of each kind.
    std::vector<Case> cases;
    for (const Conf::PresetPtr& builtIn : storage->GetPresets()) {
        if (builtIn->GetFormat()[Conf::IFormatFile::TAG_CONTAINER].GetString() != Conf::IFormatFile::FORMAT_DVD)
            cases.push_back({builtIn->GetId(), "as it is", std::nullopt});
    }
    for (const auto& [what, value] : ValuesOfEveryKind())
        cases.push_back({"3gp-cif", what, value});

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preset << ", the second stream's type " << c.type);
        const Conf::PresetPtr preset = Variant(c.preset, [&c](Property& format) {
            format[Conf::IFormatFile::TAG_CONTAINER] = Conf::IFormatFile::FORMAT_DVD;
            Property& streams = format[IPreset::KEY_STREAMS];
            // The first group has no value to set, and a preset may have no second stream; in both
            // cases the container is the only change.
            if (c.value && streams.ChildExists("1"))
                streams["1"][IPreset::KEY_TYPE_ID].CopyDataFrom(*c.value);
        });
        dialog = Open({preset}, preset);
        const Conf::PresetPtr kept = Kept();
        ASSERT_NE(kept, nullptr);
        dialog = Open({kept}, kept);
        EXPECT_EQ(Kept(), kept) << Gui::Serialized(kept->GetFormat());
    }
}

TEST_F(PresetDialogForeign, ANumberTypedForASettingThatThePresetLacksIsStoredAsANumberOfItsRange)
{
    // An MP3 preset made a DVD elsewhere has no video bitrate for the DVD widget to show.
    const Conf::PresetPtr preset = Variant(
        "mp3-320", [](Property& format) { format[Conf::IFormatFile::TAG_CONTAINER] = Conf::IFormatFile::FORMAT_DVD; });
    OpenOn(preset);
    Show(*dialog);
    // The bitrate edit is checked for being visible right after this choice, since a text can only
    // be typed into an edit that shows.
    Choose(Box("bitrateTypeBox"), "Constant bitrate");
    auto* edit = Find<QLineEdit>(dialog.get(), "bitrateEdit");
    ASSERT_TRUE(edit->isVisible());
    TypeOver(edit, "123456");
    // Tab moves the focus away and so ends the edit. At that point the number is brought into its
    // range: 123456 kbps becomes 9800.
    QTest::keyClick(edit, Qt::Key_Tab);
    // Past the format's greatest bitrate of 9800 kbps.
    EXPECT_EQ(edit->text(), "9800");
    ExpectCleanLayout(*dialog, "dvd-of-an-mp3-preset");

    const Conf::PresetPtr kept = Kept();
    ASSERT_NE(kept, nullptr);
    EXPECT_THAT(answers.alerts, IsEmpty());
    Property format = kept->GetFormat();
    // The preset had no such setting, so the node was made by the edit. It must be the whole
    // number 9800000, in bits per second, although there was no earlier value to take the kind
    // from.
    const Property& bitrate = format.ChildByPath(JoinPath(IPreset::KEY_STREAMS, "0", "videoCodec", "bitrate"));
    EXPECT_TRUE(bitrate.HasSameData(Value(9800000LL))) << Gui::Serialized(bitrate);

    // Stored so, the preset reopens as itself.
    const Conf::PresetPtr stored = UserPresets(storage).at("Custom *");
    OpenOn(stored);
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), "bitrateEdit")->text(), "9800");
    EXPECT_EQ(Kept(), stored);
}

/// Whether \a preset has a node that the data helper of \a key and \a id describes.
bool Uses(const Conf::PresetPtr& preset, const std::string& key, const std::string& id)
{
    Property format = preset->GetFormat();
    if (key == IPreset::KEY_FORMAT)
        return format[Conf::IFormatFile::TAG_CONTAINER].HasSameData(Value(id));
    // The loop refers into the format, so the format is held in a local variable for as long as
    // the loop runs.
    for (const Property& stream : format[IPreset::KEY_STREAMS]) {
        const auto node = stream.FindChild(key);
        // An empty id accepts a node of any kind under this key. That is how the resizeFilter is
        // looked up, which no codec id tells apart; the codec nodes must also name the given
        // codec.
        if (node != stream.end() && (id.empty() || (*node)[Conf::IFormatCodec::TAG_CODEC_ID].HasSameData(Value(id))))
            return true;
    }
    return false;
}

// Replaces one default of one data helper by a value of the wrong kind and opens presets that are
// themselves in order. The odd default must not push out what a preset holds: the loaded copy and
// the result of OK stay the same, and the log names the setting whose default was odd.
TEST_F(PresetDialogForeign, AnOddHostDefaultTakesNoSettingsPlace)
{
    struct Default
    {
        std::string key;
        std::string id;
        std::string path;
        /// The odd defaults that every built-in preset meets; the others meet the first preset alone.
        std::vector<std::string> everywhere;
    };
    const std::vector<Default> defaults = {
        {IPreset::KEY_FORMAT, "mp4", IPreset::KEY_STREAMS, {"the integer 0", "a text that is no number"}},
        {IPreset::KEY_FORMAT, "avi", IPreset::KEY_STREAMS, {"the integer 0", "a text that is no number"}},
        {IPreset::KEY_FILTER_VIDEO_CODEC, "h264", "bitrate", {"true", "a fraction"}},
        {IPreset::KEY_FILTER_AUDIO_CODEC, "aac", "bitrate", {"a whole double", "a node"}},
        {IPreset::KEY_FILTER_VIDEO_CODEC, "h264", "options", {"the integer 0"}},
        {"resizeFilter", "", "resizer", {"a text that is no number"}},
        {"resizeFilter", "", "resizer/width", {"the text 128000"}},
    };
    const Conf::PresetList builtIns = storage->GetPresets();
    int drawn = 0;
    for (const Default& d : defaults) {
        // The first built-in preset that uses the helper meets all the odd values, while the
        // others meet those listed for everywhere. This keeps the number of dialogs down and still
        // lets each such preset meet some of them.
        const auto user = std::find_if(builtIns.begin(), builtIns.end(),
                                       [&d](const Conf::PresetPtr& preset) { return Uses(preset, d.key, d.id); });
        // Has to stop the test, because the iterator is dereferenced in the loop below.
        ASSERT_NE(user, builtIns.end()) << d.id;
        // Read before the patch is made, so it still shows whether the place is a node in the real
        // defaults.
        const Property sound = CreateDataHelperAuto(d.key, d.id)->GetDefaultData();
        const bool isNode =
            sound.ChildExistsByPath(d.path) && sound.ChildByPath(d.path).GetType() == PropertyTypes::Array;
        for (const auto& [what, value] : ValuesOfEveryKind()) {
            // Merged into a node, a node is no other kind.
            if (isNode && value.GetType() == PropertyTypes::Array)
                continue;
            // Builds the patch as a tree along the path: for resizer/width the value ends up in a
            // node width inside resizer inside defaults. Each step moves the pointer to the child
            // just made, and the value goes into the last one.
            Property patch("defaults");
            Property* place = &patch;
            for (const QString& name : QString::fromStdString(d.path).split('/'))
                place = &place->SetChild(name.toStdString());
            place->CopyDataFrom(value);
            // Lives for one turn of the loop and is made before the dialogs of that turn are
            // opened, so the values are tried one at a time.
            const StandIn::PatchedDataHelper odd(d.key, d.id, Gui::Serialized(patch));
            // JSON holds no NaN and no infinity.
            if (!CreateDataHelperAuto(d.key, d.id)->GetDefaultData().ChildByPath(d.path).HasSameData(value))
                continue;
            ++drawn;
            const bool everywhere = std::find(d.everywhere.begin(), d.everywhere.end(), what) != d.everywhere.end();
            for (const Conf::PresetPtr& preset : builtIns) {
                // The preset is compared with the first user by pointer, so exactly that one goes
                // on when the value is not listed for everywhere.
                if (!Uses(preset, d.key, d.id) || (!everywhere && preset != *user))
                    continue;
                SCOPED_TRACE(preset->GetId() + " where the default of " + d.key + " " + d.id + " " + d.path + " is "
                             + what);
                // A new log for each dialog, started before it opens, so that a warning from an
                // earlier preset cannot satisfy the check below.
                const Log log;
                dialog = Open({preset}, preset, true);
                // The controls show what the preset holds, and give it back.
                const Property copy =
                    Gui::Deserialized(Find<QTextBrowser>(dialog.get(), "json")->toPlainText().toStdString());
                EXPECT_EQ(Gui::Serialized(copy[IPreset::KEY_FORMAT]),
                          Gui::Serialized(ShownFormat(preset->GetFormat())));
                EXPECT_EQ(Kept(), preset);
                // The closing quote belongs to the search text: it ties the match to the end of
                // the path, so a warning about resizer/width does not pass for one about resizer.
                EXPECT_THAT(log.Warnings(), Contains(HasSubstr(d.path + "'")));
            }
        }
    }
    EXPECT_GT(drawn, 100);
    EXPECT_THAT(UserPresets(OpenStorage()), IsEmpty());

    // What the constraints refuse still gives way, to a value of the kind that they offer.
    const StandIn::PatchedDataHelper odd(IPreset::KEY_FILTER_VIDEO_CODEC, "h264", R"({"defaults": {"bitrate": true}})");
    for (const auto& [given, kept] :
         {std::pair(Value(2500000.5), Value(2500000LL)), std::pair(Value(std::string("fast")), Value(16000LL))}) {
        SCOPED_TRACE(Gui::Serialized(given));
        // The value is named in the capture because, before C++20, a lambda cannot capture a
        // structured binding directly.
        OpenOn(Variant("mp4-720p", [&given = given](Property& format) {
            Stream(format, IPreset::STREAM_TYPE_VIDEO).ChildByPath("videoCodec/bitrate").CopyDataFrom(given);
        }));
        Property format = Kept()->GetFormat();
        EXPECT_TRUE(Stream(format, IPreset::STREAM_TYPE_VIDEO).ChildByPath("videoCodec/bitrate").HasSameData(kept));
    }
}

} // namespace
} // namespace Zelnor::Test

// Presets that today's rules and codecs would never make: stored under older rules, made where other
// encoders were installed, edited by hand or written by a host. The dialog keeps exactly what it shows.

#include "DialogFixture.h"

#include <Conf/IFormatCodec.h>
#include <Gui/Tevrin/CodecSelectionDialog.h>
#include <Gui/Tevrin/Settings.h>

#include <QLayout>
#include <QLineEdit>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;
using testing::IsEmpty;

const std::string SAMPLE_RATE = "resampleFilter/resampler/sampleRate";

const std::string& CodecKey(const std::string& type)
{
    return type == IPreset::STREAM_TYPE_VIDEO ? IPreset::KEY_FILTER_VIDEO_CODEC : IPreset::KEY_FILTER_AUDIO_CODEC;
}

class PresetDialogForeign : public DialogTest
{
protected:
    /// A copy of a built-in preset whose format \a change has edited.
    static Conf::PresetPtr Variant(const std::string& id, const std::function<void(Property& format)>& change)
    {
        const Conf::EditablePresetPtr variant = CopyOf(BuiltIn(id));
        variant->SetId(id + "-variant");
        variant->SetName(id + " from elsewhere");
        Property format = variant->GetFormat();
        change(format);
        variant->SetFormat(format);
        return variant;
    }

    static Property& Stream(Property& format, const std::string& type)
    {
        return format[IPreset::KEY_STREAMS][type == IPreset::STREAM_TYPE_VIDEO ? "0" : "1"];
    }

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

    QComboBox* Box(const QString& name) const { return Find<QComboBox>(dialog.get(), name); }

    /// The codec that the stream's chooser names.
    std::string Chosen(const std::string& type) const
    {
        return Find<Gui::CodecSelectionDialog>(Page(type))->GetData()[Conf::IFormatCodec::TAG_CODEC_ID].GetString();
    }

    /// The codec whose settings the stream's codec widget shows; empty without one.
    std::string CodecWidgetCodec(const std::string& type) const
    {
        const auto* layout =
            dialog->findChild<QLayout*>(type == IPreset::STREAM_TYPE_VIDEO ? "videoCodecLayout" : "audioCodecLayout");
        for (int i = 0; i < layout->count(); ++i) {
            if (auto* codec = dynamic_cast<Gui::ISettingsWidget*>(layout->itemAt(i)->widget()))
                return codec->GetData()[Conf::IFormatCodec::TAG_CODEC_ID].GetString();
        }
        return {};
    }

    /// What OK keeps; the dialog must close.
    Conf::PresetPtr Kept()
    {
        PressOk(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        return dialog->GetConvertationPreset();
    }

    std::unique_ptr<Gui::PresetDialog> dialog;
};

TEST_F(PresetDialogForeign, AnUneditedOkReturnsEveryBuiltInItself)
{
    // Each shows exactly what it holds, but for the DVD format's own audio settings.
    const Conf::PresetList builtIns = storage->GetPresets();
    for (const Conf::PresetPtr& preset : builtIns) {
        dialog = Open(preset);
        EXPECT_EQ(Kept(), preset) << preset->GetId();
    }
    EXPECT_THAT(UserPresets(OpenStorage()), IsEmpty());
}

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
    EXPECT_NE(kept, preset);
    EXPECT_EQ(kept->GetName(), "Custom *");
    Property format = kept->GetFormat();
    EXPECT_EQ(Stream(format, IPreset::STREAM_TYPE_AUDIO).ChildByPath(SAMPLE_RATE).GetInt64(), 96000);
    EXPECT_THAT(answers.alerts, IsEmpty());

    // Save as keeps the same.
    OpenOn(preset);
    SaveAs(*dialog, "Saved");
    ASSERT_EQ(UserPresets(OpenStorage()).count("Saved"), 1U);
    EXPECT_EQ(UserPresets(OpenStorage()).at("Saved")->GetFormat(), kept->GetFormat());
}

TEST_F(PresetDialogForeign, TheChooserNamesTheCodecInEffectAndTheCodecWidgetIsItsOwn)
{
    struct Case
    {
        std::string preset;
        std::string type;
        std::string codec;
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
            codec.SetChildT("carriedNowhere", std::string("setting of the codec left"));
        });
        OpenOn(preset);
        EXPECT_EQ(Chosen(c.type), c.shown);
        EXPECT_EQ(CodecWidgetCodec(c.type), c.shown);
        Show(*dialog);
        Tabs(*dialog)->setCurrentWidget(Page(c.type));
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
    EXPECT_EQ(Stream(format, IPreset::STREAM_TYPE_AUDIO)[IPreset::KEY_FILTER_AUDIO_CODEC],
              Tree(IPreset::KEY_FILTER_AUDIO_CODEC,
                   R"({"codec": "aac", "bitrateMode": "cbr", "bitrate": 128000, "quality": 4})"));
}

TEST_F(PresetDialogForeign, ARuleThatChangesTheCodecBringsTheCodecsAdvancedSettings)
{
    const StandIn::PatchedDataHelper rules(IPreset::KEY_FORMAT, "matroska", R"({"rules": [
        {"when": "frameRateFilter/fps", "is": [[30, 1]], "then": "videoCodec/codec", "values": ["h264"]}]})");
    App::Application::Instance().GetSettings()->SetBool(Gui::Settings::showAdvancedSettings, true);
    OpenOn(BuiltIn("mkv-vp9-flac"));
    Show(*dialog);
    QToolButton* advanced = Button(*dialog, "advancedButton");
    ASSERT_FALSE(advanced->isVisible());
    const int height = dialog->height();

    Choose(Box("frameRateBox"), "30");
    ProcessEvents();
    EXPECT_EQ(Chosen(IPreset::STREAM_TYPE_VIDEO), "h264");
    EXPECT_EQ(CodecWidgetCodec(IPreset::STREAM_TYPE_VIDEO), "h264");
    EXPECT_TRUE(advanced->isVisible());
    // The codec's advanced settings show, and the dialog grows to hold them.
    EXPECT_EQ(dialog->height(), dialog->sizeHint().height());
    EXPECT_GT(dialog->height(), height);
}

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
        EXPECT_EQ(Box("audioBitrateBox")->currentText(), shown);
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
    EXPECT_EQ(answers.alerts, (QStringList{alert, alert}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_THAT(UserPresets(OpenStorage()), IsEmpty());
}

} // namespace
} // namespace Zelnor::Test

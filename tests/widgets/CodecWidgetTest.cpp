/*
 * Checks the codec settings widgets from outside, through their data, their controls and their Qt
 * children. One table lists the widget classes with a factory, a root key and the codecs they
 * serve, and the tests loop over it or pick an entry by class name. In the data tests a widget is
 * made, tied to an Owner and loaded with constraints and a codec node. The test then sets data or
 * acts on a control, and compares what the widget returns with what the owner was told. The owner
 * has to be tied to the widget before loading, and its recorded paths are cleared afterwards
 * wherever later notifications are counted.
 */
#include "Owner.h"

#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Gui/Tevrin/SettingsWidgetAudioCodec.h>
#include <Gui/Tevrin/SettingsWidgetVideoCodecCVBR.h>
#include <Gui/Tevrin/SettingsWidgetVideoCodecMpeg4.h>
#include <Gui/Tevrin/SettingsWidgetVideoCodecX264.h>
#include <Gui/Tevrin/SettingsWidgetVideoCodecX265.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace Zelnor::Test {
namespace {

using Conf::IFormatCodec;
using Conf::IFormatCodecAudio;
using Conf::IFormatCodecVideo;
using Conf::IPreset;
using Gui::BitrateSelectionWidget;
using Gui::SettingsWidgetPtr;

// Prefix for the tags that lie one level deeper, under the encode options, such as the profile.
// The bitrate tags and the multipass tag are used without it because they sit directly in the
// codec node.
const std::string OPTIONS = IFormatCodec::TAG_CODEC_OPTIONS_ENCODE;

/// One class of codec widget, and the codecs that get it.
struct Kind
{
    std::string className;
    std::function<SettingsWidgetPtr()> make;
    std::string rootKey;
    // The order counts. The keystroke test loads the first codec, and the layout test loads the
    // second where there is one, which for audio is AAC instead of the automatic entry.
    std::vector<std::string> codecs;
    /// The tags of its controls besides the three of the bitrate block.
    std::vector<std::string> options;
    /// The object names of the labels in its label column.
    QStringList alignedLabels;
};

template <class Widget>
SettingsWidgetPtr Make()
{
    return new Widget("core");
}

// Builds the table at the first call and keeps it until the program ends, so the references that
// KindOf hands out stay valid. A new entry is picked up by the tests that loop over the table, but
// not by those that name their classes.
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds{
        {"Zelnor::Gui::SettingsWidgetAudioCodec",
         Make<Gui::SettingsWidgetAudioCodec>,
         IPreset::KEY_FILTER_AUDIO_CODEC,
         {IFormatCodec::CODEC_ID_AUTO, IFormatCodecAudio::CODEC_ID_AAC, IFormatCodecAudio::CODEC_ID_AC3,
          IFormatCodecAudio::CODEC_ID_MP2, IFormatCodecAudio::CODEC_ID_MP3, IFormatCodecAudio::CODEC_ID_VORBIS,
          IFormatCodecAudio::CODEC_ID_AMR_NB, IFormatCodecAudio::CODEC_ID_WMAV2},
         {},
         {"bitrateTypeLabel", "label"}},
        {"Zelnor::Gui::SettingsWidgetVideoCodecCVBR",
         Make<Gui::SettingsWidgetVideoCodecCVBR>,
         IPreset::KEY_FILTER_VIDEO_CODEC,
         {IFormatCodecVideo::CODEC_ID_VP8, IFormatCodecVideo::CODEC_ID_VP9, IFormatCodecVideo::CODEC_ID_MPEG1VIDEO,
          IFormatCodecVideo::CODEC_ID_PRORES, IFormatCodecVideo::CODEC_ID_H263, IFormatCodecVideo::CODEC_ID_MJPEG,
          IFormatCodecVideo::CODEC_ID_WMV2, IFormatCodecVideo::CODEC_ID_WMV3, IFormatCodecVideo::CODEC_ID_MPEG2VIDEO,
          IFormatCodecVideo::CODEC_ID_FLV1, IFormatCodecVideo::CODEC_ID_THEORA},
         {},
         {"bitrateTypeLabel", "bitrateLabel", "qualityLabel", "qualityValueLabel"}},
        {"Zelnor::Gui::SettingsWidgetVideoCodecX264",
         Make<Gui::SettingsWidgetVideoCodecX264>,
         IPreset::KEY_FILTER_VIDEO_CODEC,
         {IFormatCodecVideo::CODEC_ID_H264},
         {JoinPath(OPTIONS, IFormatCodec::TAG_PROFILE), JoinPath(OPTIONS, IFormatCodec::TAG_PRESET),
          JoinPath(OPTIONS, IFormatCodecVideo::TAG_X264_TUNE), IFormatCodec::TAG_MULTIPASS_ENCODING},
         {"bitrateTypeLabel", "bitrateLabel", "profileLabel"}},
        {"Zelnor::Gui::SettingsWidgetVideoCodecX265",
         Make<Gui::SettingsWidgetVideoCodecX265>,
         IPreset::KEY_FILTER_VIDEO_CODEC,
         {IFormatCodecVideo::CODEC_ID_H265},
         {JoinPath(OPTIONS, IFormatCodec::TAG_PRESET), JoinPath(OPTIONS, IFormatCodecVideo::TAG_X265_TUNE)},
         {"bitrateTypeLabel", "bitrateLabel"}},
        {"Zelnor::Gui::SettingsWidgetVideoCodecMpeg4",
         Make<Gui::SettingsWidgetVideoCodecMpeg4>,
         IPreset::KEY_FILTER_VIDEO_CODEC,
         {IFormatCodecVideo::CODEC_ID_MPEG4},
         {JoinPath(OPTIONS, IFormatCodec::TAG_PROFILE)},
         {"bitrateTypeLabel", "bitrateLabel", "profileLabel"}},
    };
    return kinds;
}

// Compares the whole name, namespaces included, and throws when nothing matches. By default
// GoogleTest turns the exception into a failure of the running test, so a misspelt name cannot
// pass unnoticed.
const Kind& KindOf(const std::string& className)
{
    for (const Kind& kind : Kinds()) {
        if (kind.className == className)
            return kind;
    }
    throw std::runtime_error("No such kind: " + className);
}

// Finds the bitrate block in both arrangements: a widget that is itself a BitrateSelectionWidget,
// and a form that contains one as a child. The cast comes first because a search among a widget's
// children does not find the widget itself.
BitrateSelectionWidget* BlockOf(const SettingsWidgetPtr& widget)
{
    QWidget* self = widget->GetWidgetPtr();
    auto* block = qobject_cast<BitrateSelectionWidget*>(self);
    return block ? block : Find<BitrateSelectionWidget>(self);
}

// Looks a control up inside the block alone, so a child of the same name in the rest of the form
// cannot be taken for it.
template <class T = QWidget>
T* InBlock(const SettingsWidgetPtr& widget, const QString& name)
{
    return Find<T>(BlockOf(widget), name);
}

/// A widget of the codec's kind, loaded with the codec's defaults and read by an owner.
struct Loaded
{
    // Members are initialised in the order of their declaration. The widget has to exist before
    // the owner that is built on it, and at the end the owner is destroyed first. Loading waits
    // for the body, when the constraints and the defaults are ready.
    Loaded(const Kind& kind, const std::string& codec)
        : widget(kind.make())
        , owner(*widget)
        , constraints(ConstraintsOf(kind.rootKey, codec))
        , defaults(DefaultsOf(kind.rootKey, codec))
    {
        owner.Load(constraints, defaults);
    }

    SettingsWidgetPtr widget;
    Owner owner;
    Conf::ConstraintMap constraints;
    Property defaults;
};

// Slots are looked up by their text signature, which the compiler does not check: indexOfSlot
// gives -1 for a slot that was renamed or is missing from the meta-object. A fresh widget must
// also have no parent and just one reference, the one held here.
TEST(CodecWidgets, AreQtClassesWithTheirSlots)
{
    for (const Kind& kind : Kinds()) {
        const SettingsWidgetPtr widget = kind.make();
        const QMetaObject* meta = widget->GetWidgetPtr()->metaObject();
        EXPECT_EQ(meta->className(), kind.className);
        for (const char* slot : {"onBitrateModeChanged()", "onBitrateValueChanged()", "onQualityChanged()"})
            EXPECT_GE(meta->indexOfSlot(slot), 0) << kind.className << ' ' << slot;
        EXPECT_EQ(widget->GetWidgetPtr()->parent(), nullptr);
        EXPECT_EQ(widget->GetRefCount(), 1U);
    }
}

// SetData(x) then GetData() gives x back, whatever was loaded before and in either order of the keys.
TEST(CodecWidgets, GiveBackWhatTheyWereGivenWhateverCameBefore)
{
    for (const Kind& kind : Kinds()) {
        for (const std::string& codec : kind.codecs) {
            SCOPED_TRACE(JoinPath(kind.rootKey, codec));
            const Conf::ConstraintMap constraints = ConstraintsOf(kind.rootKey, codec);
            const Property defaults = DefaultsOf(kind.rootKey, codec);
            std::vector<Property> samples{defaults, Varied(defaults, constraints)};
            for (const Property& node : BuiltInCodecNodes(kind.rootKey, codec))
                samples.push_back(node);

            // Every ordered pair of samples is tried on a new widget, a sample after itself
            // included. With two built-in nodes there are four samples and so 16 pairs for the
            // codec. A value left over from the node loaded before shows up as a difference here.
            for (const Property& before : samples) {
                for (const Property& sample : samples) {
                    SCOPED_TRACE(Gui::Serialized(before) + " then " + Gui::Serialized(sample));
                    const SettingsWidgetPtr widget = kind.make();
                    Owner owner(*widget);
                    owner.Load(constraints, before);
                    // Data set directly on the widget must reach the owner as well, so both sides
                    // are compared. The Load further down takes the other way in and puts the
                    // sample over a widget that already shows it.
                    widget->SetData(sample);
                    ExpectHolds(widget->GetData(), sample);
                    ExpectHolds(owner.last, sample);

                    owner.Load(constraints, sample);
                    ExpectHolds(widget->GetData(), sample);
                }
            }
        }
    }
}

TEST(CodecWidgets, HandOutTheirControlsByTagAndNoneForOtherTags)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.className);
        const SettingsWidgetPtr widget = kind.make();
        std::vector<std::string> tags{IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE,
                                      IFormatCodec::TAG_QUALITY};
        tags.insert(tags.end(), kind.options.begin(), kind.options.end());
        for (const std::string& tag : tags)
            EXPECT_TRUE(widget->GetControl(tag)) << tag;

        // The candidates cover the options of all kinds. Those that the current kind has are
        // skipped, and the rest must give an empty pointer. For Mpeg4 the profile path is skipped,
        // while the preset, the tunes, the multipass tag, the codec id and the empty tag must find
        // nothing.
        for (const std::string& tag :
             {JoinPath(OPTIONS, IFormatCodec::TAG_PROFILE), JoinPath(OPTIONS, IFormatCodec::TAG_PRESET),
              JoinPath(OPTIONS, IFormatCodecVideo::TAG_X264_TUNE), JoinPath(OPTIONS, IFormatCodecVideo::TAG_X265_TUNE),
              IFormatCodec::TAG_MULTIPASS_ENCODING, IFormatCodec::TAG_CODEC_ID, std::string()}) {
            if (std::find(tags.begin(), tags.end(), tag) == tags.end()) {
                EXPECT_FALSE(widget->GetControl(tag)) << tag;
            }
        }
    }
}

TEST(CodecWidgets, TheBitrateIsAListForAudioAndAnEditForVideo)
{
    const Loaded audio(KindOf("Zelnor::Gui::SettingsWidgetAudioCodec"), IFormatCodecAudio::CODEC_ID_AAC);
    EXPECT_EQ(Items(InBlock<QComboBox>(audio.widget, "audioBitrateBox")).first(), "384");
    EXPECT_EQ(InBlock<QComboBox>(audio.widget, "audioBitrateBox")->currentText(), "128");

    const Loaded video(KindOf("Zelnor::Gui::SettingsWidgetVideoCodecCVBR"), IFormatCodecVideo::CODEC_ID_VP9);
    EXPECT_EQ(InBlock<QLineEdit>(video.widget, "bitrateEdit")->text(), "4000");
    // The edit shows kilobits per second while the control gives bits per second: 4000 in the edit
    // is 4000000 in the data.
    EXPECT_EQ(video.widget->GetControl(IFormatCodec::TAG_BITRATE)->GetValue(), Value(4000000));
}

/// A codec node of the codec, with the given settings.
Property CodecNode(const std::string& rootKey, const std::string& codec, const std::vector<Property>& settings)
{
    Property node(rootKey);
    node.SetChildT(IFormatCodec::TAG_CODEC_ID, codec);
    for (const Property& setting : settings)
        node.Add(setting);
    return node;
}

// Values of another kind, as other hosts and hand edits write them, show as the same value, and one that
// no control can show keeps none of the others from loading.
/// The text that a control of the widget shows: a slider's position, a box's current entry, an edit's text.
QString ShownIn(const SettingsWidgetPtr& widget, const QString& name)
{
    QWidget* control = InBlock(widget, name);
    if (const auto* slider = qobject_cast<QSlider*>(control))
        return QString::number(slider->value());
    if (const auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    if (const auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    // A control of another type fails the test without stopping it, and the empty text lets the
    // caller go on to its other controls.
    ADD_FAILURE() << "no text in " << name.toStdString();
    return {};
}

TEST(CodecWidgets, ShowValuesOfAnotherKindAsTheSameValue)
{
    // In the first row a quality of 3.0 must show as 3 and come back as an integer, and the text
    // 192000 must show as 192 and come back as a number. In the second the quality "high" has no
    // slider position, yet the bitrate beside it must still load and show as 2500. That quality is
    // left out of the kept values, so nothing is checked about it.
    const struct
    {
        const char* widget;
        std::string codec;
        std::vector<Property> stored;
        std::vector<std::pair<QString, QString>> shown;
        std::vector<Property> kept;
    } cases[] = {
        {"Zelnor::Gui::SettingsWidgetAudioCodec",
         IFormatCodecAudio::CODEC_ID_AAC,
         {Property(IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE_MODE_VBR),
          Property(IFormatCodec::TAG_QUALITY, 3.0), Property(IFormatCodec::TAG_BITRATE, "192000")},
         {{"qualitySlider", "3"}, {"audioBitrateBox", "192"}},
         {Property(IFormatCodec::TAG_QUALITY, 3), Property(IFormatCodec::TAG_BITRATE, 192000)}},
        {"Zelnor::Gui::SettingsWidgetVideoCodecCVBR",
         IFormatCodecVideo::CODEC_ID_VP9,
         {Property(IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE_MODE_CBR),
          Property(IFormatCodec::TAG_BITRATE, "2500000"), Property(IFormatCodec::TAG_QUALITY, "high")},
         {{"bitrateEdit", "2500"}},
         {Property(IFormatCodec::TAG_BITRATE, 2500000)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget);
        const Kind& kind = KindOf(c.widget);
        const SettingsWidgetPtr widget = kind.make();
        Owner owner(*widget);
        owner.Load(ConstraintsOf(kind.rootKey, c.codec), CodecNode(kind.rootKey, c.codec, c.stored));
        for (const auto& [control, text] : c.shown)
            EXPECT_EQ(ShownIn(widget, control), text) << control.toStdString();
        ExpectHolds(widget->GetData(), CodecNode("", c.codec, c.kept));
    }
}

// A codec node with nothing but its codec: the widget gives back what it shows and makes no empty node.
TEST(CodecWidgets, InventNoNodeForASettingThatTheTreeLacks)
{
    const Kind& kind = KindOf("Zelnor::Gui::SettingsWidgetAudioCodec");
    const SettingsWidgetPtr widget = kind.make();
    Owner owner(*widget);
    const std::string aac = IFormatCodecAudio::CODEC_ID_AAC;
    owner.Load(ConstraintsOf(kind.rootKey, aac), CodecNode(kind.rootKey, aac, {}));

    Window window(*widget->GetWidgetPtr());
    // The loaded node has neither a mode nor a bitrate. Choosing this entry must add the mode,
    // stored as VBR, without adding the bitrate.
    Choose(InBlock<QComboBox>(widget, "bitrateTypeBox"), "Constant quality");
    const Property data = widget->GetData();
    for (const Property& setting : data)
        EXPECT_NE(setting.GetType(), PropertyTypes::Array) << setting.GetName();
    EXPECT_EQ(data[IFormatCodec::TAG_CODEC_ID], Property(IFormatCodec::TAG_CODEC_ID, aac));
    EXPECT_FALSE(data.ChildExists(IFormatCodec::TAG_BITRATE));
    EXPECT_EQ(data[IFormatCodec::TAG_BITRATE_MODE],
              Property(IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE_MODE_VBR));
    EXPECT_EQ(owner.last, data);
}

TEST(CodecWidgets, AlignOnlyTheirOwnLabels)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.className);
        const SettingsWidgetPtr widget = kind.make();
        QWidget* self = widget->GetWidgetPtr();
        // The width serves as a marker: labels that take part in the alignment are recognised by a
        // minimum width of 321. The X264 form also has a tuneLabel, which is not in its expected
        // list and so has to keep a width of its own.
        widget->SetLabelWidth(321);
        QStringList aligned;
        for (const QLabel* label : self->findChildren<QLabel*>()) {
            if (label->minimumWidth() == 321)
                aligned << label->objectName();
        }
        aligned.sort();
        QStringList expected = kind.alignedLabels;
        expected.sort();
        EXPECT_EQ(aligned, expected);
        EXPECT_GE(widget->GetMaxLabelWidth(), 321);
    }
}

TEST(CodecWidgets, NotifyTheFullPathOfWhatTheUserChanges)
{
    struct Edit
    {
        std::string codec;
        QString box;
        QString text;
        std::string tag;
    };
    const std::string tune264 = JoinPath(OPTIONS, IFormatCodecVideo::TAG_X264_TUNE);
    const std::string tune265 = JoinPath(OPTIONS, IFormatCodecVideo::TAG_X265_TUNE);
    const std::string preset = JoinPath(OPTIONS, IFormatCodec::TAG_PRESET);
    const std::string profile = JoinPath(OPTIONS, IFormatCodec::TAG_PROFILE);
    const std::vector<std::pair<std::string, Edit>> edits{
        {"SettingsWidgetAudioCodec", {"mp3", "bitrateTypeBox", "Constant quality", IFormatCodec::TAG_BITRATE_MODE}},
        {"SettingsWidgetAudioCodec", {"mp3", "audioBitrateBox", "256", IFormatCodec::TAG_BITRATE}},
        {"SettingsWidgetVideoCodecCVBR", {"vp8", "bitrateTypeBox", "Constant bitrate", IFormatCodec::TAG_BITRATE_MODE}},
        {"SettingsWidgetVideoCodecX264", {"h264", "tuneBox", "Film", tune264}},
        {"SettingsWidgetVideoCodecX264",
         {"h264", "encodingPassesBox", "Two passes", IFormatCodec::TAG_MULTIPASS_ENCODING}},
        {"SettingsWidgetVideoCodecX264", {"h264", "qualityBox", "Slow", preset}},
        {"SettingsWidgetVideoCodecX264", {"h264", "profileBox", "Main", profile}},
        {"SettingsWidgetVideoCodecX265", {"hevc", "qualityBox", "Slow", preset}},
        {"SettingsWidgetVideoCodecX265", {"hevc", "tuneBox", "Grain", tune265}},
        {"SettingsWidgetVideoCodecMpeg4", {"mpeg4", "profileBox", "Advanced Simple", profile}},
    };
    for (const auto& [className, edit] : edits) {
        SCOPED_TRACE(className + " " + edit.box.toStdString());
        const Kind& kind = KindOf("Zelnor::Gui::" + className);
        Loaded loaded(kind, edit.codec);
        // An ASSERT inside a helper leaves just the helper. This wrapper makes a fatal failure
        // there end the test as well, before the box is used.
        ASSERT_NO_FATAL_FAILURE(Show(*loaded.widget->GetWidgetPtr()));
        QComboBox* box = loaded.widget->GetWidgetPtr()->findChild<QComboBox*>(edit.box);
        ASSERT_TRUE(box);
        // Forgets whatever loading and showing reported, so the exact comparison below proves one
        // notification per choice, with no extra one from another control.
        loaded.owner.paths.clear();
        ASSERT_NO_FATAL_FAILURE(Choose(box, edit.text));
        EXPECT_EQ(loaded.owner.paths, std::vector<std::string>{JoinPath(kind.rootKey, edit.tag)});
        EXPECT_TRUE(
            loaded.owner.last.ChildByPath(edit.tag).HasSameData(loaded.widget->GetControl(edit.tag)->GetValue()));
    }
}

TEST(CodecWidgets, TheBlockReactsBeforeTheOwnerIsTold)
{
    Loaded audio(KindOf("Zelnor::Gui::SettingsWidgetAudioCodec"), IFormatCodecAudio::CODEC_ID_VORBIS);
    ASSERT_NO_FATAL_FAILURE(Show(*audio.widget->GetWidgetPtr()));
    QWidget* qualityFrame = InBlock(audio.widget, "qualityFrame");
    auto* qualityText = InBlock<QLabel>(audio.widget, "qualityValueLabel");
    QStringList seen;
    audio.owner.paths.clear();
    // Runs when the owner is told, and notes what the block shows at that moment. If the block
    // updated its frame and label after notifying, the old state would be recorded. The visibility
    // is written as 1 or 0.
    audio.owner.reaction = [&] { seen << QString::number(qualityFrame->isVisible()) + ' ' + qualityText->text(); };

    ASSERT_NO_FATAL_FAILURE(Choose(InBlock<QComboBox>(audio.widget, "bitrateTypeBox"), "Constant quality"));
    auto* slider = InBlock<QSlider>(audio.widget, "qualitySlider");
    // This slider runs against its label: at 4 the label reads 5, and after the Left key has
    // raised the position to 5 the label reads 4. Position and label add up to 9 in both recorded
    // steps, so the expected texts below are not swapped.
    ASSERT_EQ(slider->value(), 4);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(seen, QStringList({"1 5 (Medium)", "1 4 (Medium)"}));
    const std::string& root = IPreset::KEY_FILTER_AUDIO_CODEC;
    EXPECT_EQ(audio.owner.paths, std::vector<std::string>({JoinPath(root, IFormatCodec::TAG_BITRATE_MODE),
                                                           JoinPath(root, IFormatCodec::TAG_QUALITY)}));
}

TEST(CodecWidgets, TheVideoBitrateIsToldAtEveryKeystroke)
{
    for (const std::string className : {"SettingsWidgetVideoCodecCVBR", "SettingsWidgetVideoCodecX264"}) {
        const Kind& kind = KindOf("Zelnor::Gui::" + className);
        Loaded loaded(kind, kind.codecs.front());
        ASSERT_NO_FATAL_FAILURE(Show(*loaded.widget->GetWidgetPtr()));
        ASSERT_NO_FATAL_FAILURE(Choose(InBlock<QComboBox>(loaded.widget, "bitrateTypeBox"), "Constant bitrate"));
        loaded.owner.paths.clear();
        // Two keystrokes make two notifications with the same path. The edit holds 2 and then 25,
        // in thousands, so the owner ends with 25000. The mode was chosen before the paths were
        // cleared, which keeps its own notification out of the count.
        ASSERT_NO_FATAL_FAILURE(TypeOver(InBlock<QLineEdit>(loaded.widget, "bitrateEdit"), "25"));
        const std::string path = JoinPath(IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodec::TAG_BITRATE);
        EXPECT_EQ(loaded.owner.paths, std::vector<std::string>({path, path})) << className;
        EXPECT_EQ(loaded.owner.last[IFormatCodec::TAG_BITRATE], Property(IFormatCodec::TAG_BITRATE, 25000));
    }
}

TEST(CodecWidgets, TheAdvancedPartIsShownUntilTheOwnerHidesIt)
{
    for (const std::string className :
         {"SettingsWidgetVideoCodecX264", "SettingsWidgetVideoCodecX265", "SettingsWidgetVideoCodecMpeg4"}) {
        SCOPED_TRACE(className);
        const SettingsWidgetPtr widget = KindOf("Zelnor::Gui::" + className).make();
        QWidget* self = widget->GetWidgetPtr();
        EXPECT_EQ(self->property(Gui::ISettingsWidget::HAS_ADVANCED_SETTINGS), QVariant(true));
        QWidget* testFrame = Find(self, "testFrame");
        QWidget* spacer = InBlock(widget, "spacer");
        // Null is a normal result here, for X265 and Mpeg4. The result then decides which of the
        // checks below apply.
        auto* passes = self->findChild<QWidget*>("encodingPassesWidget");
        const bool isX264 = passes != nullptr;
        EXPECT_EQ(isX264, className == "SettingsWidgetVideoCodecX264");
        // isVisibleTo asks whether the child would be visible if the form were. The form is not
        // shown in this test, so isVisible() would be false throughout.
        EXPECT_TRUE(testFrame->isVisibleTo(self));
        EXPECT_TRUE(spacer->isVisibleTo(self));

        ASSERT_TRUE(QMetaObject::invokeMethod(self, "showAdvancedSettings", Q_ARG(bool, false)));
        EXPECT_FALSE(testFrame->isVisibleTo(self));
        EXPECT_TRUE(spacer->isVisibleTo(self));
        if (isX264) {
            EXPECT_FALSE(passes->isVisibleTo(self));
        }

        ASSERT_TRUE(QMetaObject::invokeMethod(self, "showAdvancedSettings", Q_ARG(bool, true)));
        EXPECT_TRUE(testFrame->isVisibleTo(self));
        // For X264 the spacer is visible at first and while the part is hidden, and gives way once
        // the part is shown by the call. For the other two it stays in all three states.
        EXPECT_EQ(spacer->isVisibleTo(self), !isX264);
        if (isX264) {
            EXPECT_TRUE(passes->isVisibleTo(self));
        }
        EXPECT_EQ(self->property(Gui::ISettingsWidget::HAS_ADVANCED_SETTINGS), QVariant(true));
    }
}

TEST(CodecWidgets, ALanguageChangeTranslatesTheirFormsAndTheirBlocks)
{
    const SettingsWidgetPtr x264 = KindOf("Zelnor::Gui::SettingsWidgetVideoCodecX264").make();
    const SettingsWidgetPtr audio = KindOf("Zelnor::Gui::SettingsWidgetAudioCodec").make();
    QWidget* self = x264->GetWidgetPtr();
    {
        // The widgets exist already, so they have to change their texts when the language arrives.
        // The name in brackets is the translation context: texts of the form carry the form's
        // class, those of the block carry BitrateSelectionWidget. The language goes at the end of
        // this scope, and the original texts must then return.
        const OtherLanguage language;
        EXPECT_EQ(Find<QLabel>(self, "tuneLabel")->text(), "[SettingsWidgetVideoCodecX264] Tune");
        EXPECT_EQ(Find<QLabel>(self, "encodeingPassesLabel")->text(), "[SettingsWidgetVideoCodecX264] Encoding type");
        EXPECT_EQ(Find<QLabel>(Find(self, "testFrame"), "qualityLabel")->text(),
                  "[SettingsWidgetVideoCodecX264] Speed / Quality");
        EXPECT_EQ(InBlock<QLabel>(x264, "bitrateTypeLabel")->text(), "[BitrateSelectionWidget] Bitrate type");
        EXPECT_EQ(InBlock<QLabel>(audio, "label")->text(), "[BitrateSelectionWidget] Bitrate (kbps)");
    }
    EXPECT_EQ(Find<QLabel>(self, "profileLabel")->text(), "Profile");
    EXPECT_EQ(InBlock<QLabel>(audio, "bitrateTypeLabel")->text(), "Bitrate type");
}

TEST(CodecWidgets, EveryFormLaysOutCleanlyInEitherLanguage)
{
    for (const bool translated : {false, true}) {
        for (const Kind& kind : Kinds()) {
            // Filled before the form is built, unlike in the test above, and declared ahead of it
            // so that the language is removed after the form is gone. In the untranslated round it
            // stays empty.
            std::optional<OtherLanguage> language;
            if (translated)
                language.emplace();
            const std::string& codec = kind.codecs.size() > 1 ? kind.codecs[1] : kind.codecs.front();
            Loaded loaded(kind, codec);
            QWidget* self = loaded.widget->GetWidgetPtr();
            Window window(*self);
            auto* modes = InBlock<QComboBox>(loaded.widget, "bitrateTypeBox");
            const QString name =
                QString::fromStdString(kind.className).section(':', -1) + (translated ? "-translated" : "");
            // Each mode is checked by itself, because the mode decides whether controls such as
            // the quality frame are visible. The window is therefore fitted again after each
            // change.
            for (int i = 0; i < modes->count(); ++i) {
                modes->setCurrentIndex(i);
                window.Fit();
                ExpectCleanLayout(window, name + '-' + modes->currentData().toString());
            }
            // Forms without an advanced part have no such slot and skip this. For the others the
            // basic form is checked once, with the last mode still selected.
            if (self->metaObject()->indexOfSlot("showAdvancedSettings(bool)") >= 0) {
                ASSERT_TRUE(QMetaObject::invokeMethod(self, "showAdvancedSettings", Q_ARG(bool, false)));
                window.Fit();
                ExpectCleanLayout(window, name + "-basic");
            }
        }
    }
}

} // namespace
} // namespace Zelnor::Test

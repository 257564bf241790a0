/*
 * Checks what the UI helper factories hand out for a key and codec or for a container format. Each
 * request is either refused with an exception naming the codec or format, or answered with a
 * helper that is then asked for widgets level by level. Accepted widgets are compared by class,
 * ownership and the data they return after a reset, constraints and two loads. The offers of the
 * format constraints are run through the same factory, so both sides have to agree on the codecs.
 * The last group reads layout descriptions from JSON files and therefore runs in a temporary
 * current directory.
 */
#include "support/Support.h"

#include <Conf/Exception.h>
#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>
#include <Gui/Tevrin/Tevrin.h>
#include <Proc/Filters.h>

#include <boost/exception/get_error_info.hpp>

#include <QDir>
#include <QTemporaryDir>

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

const std::string DOMAIN = "core";

/// The TagTypeIsNotFound of what \a create throws, which must be a Conf::HelperException.
template <class Create>
std::string RefusedType(Create create)
{
    // Only this exception type is caught, so another one escapes and fails the calling test. The
    // markers in angle brackets keep acceptance and a missing tag apart from a codec name.
    try {
        create();
    } catch (const Conf::HelperException& error) {
        // Boost returns a null pointer when the exception carries no such tag. The string belongs
        // to the exception, which is why the function returns a copy.
        const std::string* type = boost::get_error_info<Conf::HelperException::TagTypeIsNotFound>(error);
        return type ? *type : "<no type>";
    }
    return "<accepted>";
}

// A missing widget gives an empty name, so two missing widgets compare as equal. For the others
// Qt's meta-object supplies the runtime class with its namespace.
std::string ClassOf(const Gui::SettingsWidgetPtr& widget)
{
    return widget ? widget->GetWidgetPtr()->metaObject()->className() : "";
}

TEST(FilterHelper, AcceptsTheListedFiltersAndCodecsAndRefusesTheRestWithTheCodec)
{
    struct Case
    {
        std::string key, codec;
        bool accepted;
    };
    // The codec is ignored for the three filter keys, so even "whatever" passes there. For the
    // codec keys it decides: the automatic codec is accepted for audio but not for video, and a
    // codec of the other medium is refused.
    const std::vector<Case> cases{
        {IFilterResample::CLASS_ID, "whatever", true},
        {IFilterResize::CLASS_ID, "", true},
        {IFilterFrameRate::CLASS_ID, "h264", true},
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodec::CODEC_ID_AUTO, true},
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_FLAC, true},
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_PCM_S24LE, false},
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecVideo::CODEC_ID_H264, false},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_H264, true},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_JPEG, true},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_XWD, true},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodec::CODEC_ID_AUTO, false},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecAudio::CODEC_ID_AAC, false},
        {"sharpenFilter", "", false},
        {"sharpenFilter", IFormatCodecVideo::CODEC_ID_H264, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.codec);
        const std::string refused = RefusedType([&] { CreateUiHelper(c.key, c.codec, DOMAIN); });
        // A refusal has to report the codec, not the key: an audio key with the H.264 codec must
        // yield the H.264 id.
        EXPECT_EQ(refused, c.accepted ? "<accepted>" : c.codec);
    }
}

// These codecs are accepted, unlike unknown ones, but their helpers return a null widget. They
// still count one level, so callers must test the widget itself and not rely on the count.
TEST(FilterHelper, GivesNoWidgetForWhatHasNothingToSet)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_FLAC},
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_ALAC},
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_PCM_S16LE},
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_PCM_U16LE},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_JPEG},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_PNG},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_GIF},
    };
    for (const auto& [key, codec] : cases) {
        SCOPED_TRACE(testing::Message() << key << " " << codec);
        const auto helper = CreateUiHelper(key, codec, DOMAIN);
        EXPECT_EQ(helper->LevelCount(), 1u);
        for (unsigned level : {0, 1, 2})
            EXPECT_FALSE(helper->GetSettingsWidget(level)) << level;
    }
}

// What each of the other filters and codecs gets, where its widget exists.
TEST(FilterHelper, MakesAFreshWidgetOfTheRightClassAtLevelsZeroAndOne)
{
    struct Case
    {
        std::string key, codec, widgetClass;
    };
    const std::string audio = "Zelnor::Gui::SettingsWidgetAudioCodec";
    const std::string cvbr = "Zelnor::Gui::SettingsWidgetVideoCodecCVBR";
    // Several codecs share a class: the audio ones listed here all use one, and VP9, MJPEG, WMV3
    // and Theora share the CVBR one. A codec given with a filter key has no influence on the
    // class.
    const std::vector<Case> cases{
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodec::CODEC_ID_AUTO, audio},
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_AAC, audio},
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_AMR_NB, audio},
        {IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_WMAV2, audio},
        {IFilterResample::CLASS_ID, "", "Zelnor::Gui::SettingsWidgetAudioResample"},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_H264,
         "Zelnor::Gui::SettingsWidgetVideoCodecX264"},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_H265,
         "Zelnor::Gui::SettingsWidgetVideoCodecX265"},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_MPEG4,
         "Zelnor::Gui::SettingsWidgetVideoCodecMpeg4"},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_VP9, cvbr},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_MJPEG, cvbr},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_WMV3, cvbr},
        {IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_THEORA, cvbr},
        {IFilterResize::CLASS_ID, "", "Zelnor::Gui::SettingsWidgetVideoResize"},
        {IFilterFrameRate::CLASS_ID, "ignored", "Zelnor::Gui::SettingsWidgetVideoResample"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.codec);
        const auto helper = CreateUiHelper(c.key, c.codec, DOMAIN);
        const Gui::SettingsWidgetPtr first = helper->GetSettingsWidget(0);
        const Gui::SettingsWidgetPtr second = helper->GetSettingsWidget(1);
        EXPECT_FALSE(helper->GetSettingsWidget(2));
        // Both levels must agree, including on having no widget. The assertion ends the test on a
        // mismatch, so the checks below can dereference both pointers once the first is known to
        // be set.
        ASSERT_EQ(ClassOf(first), ClassOf(second));
        if (!first)
            continue;

        EXPECT_EQ(ClassOf(first), c.widgetClass);
        // Every request makes a new object, so editing one level cannot alter the other.
        EXPECT_NE(first, second);
        // A count of one means that the caller holds the only reference and the helper keeps none.
        // Without a Qt parent, no other widget would delete it either.
        EXPECT_EQ(first->GetRefCount(), 1u);
        EXPECT_EQ(first->GetWidgetPtr()->parent(), nullptr);
        EXPECT_EQ(first->GetData().GetName(), c.key);
    }
}

/// Expects every value of \a expected, at the same path, in \a actual.
void ExpectValuesOf(const Property& expected, const Property& actual)
{
    // The comparison goes one way: children that only the actual tree has go unnoticed. Callers
    // that need equality run it a second time with the arguments swapped.
    for (const Property& child : expected) {
        SCOPED_TRACE(child.GetName());
        if (!actual.ChildExists(child.GetName())) {
            ADD_FAILURE() << "missing";
        } else if (child.GetType() == PropertyTypes::Array && child.Count() > 0) {
            // Nodes with children are matched by name at each depth, so the order of children does
            // not matter. An empty array has nothing to descend into and is compared as a whole
            // below.
            ExpectValuesOf(child, actual[child.GetName()]);
        } else {
            EXPECT_EQ(actual[child.GetName()], child);
        }
    }
}

// Each widget that the factory hands out, under the constraints of its data helper, gives back the default
// data of its codec or filter, after the defaults of another codec of the same key.
TEST(FilterHelper, WidgetsHandBackTheDataTheyWereGivenWhateverCameBefore)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> keys{
        {IPreset::KEY_FILTER_AUDIO_CODEC, StandIn::DataHelperIds(IPreset::KEY_FILTER_AUDIO_CODEC)},
        {IPreset::KEY_FILTER_VIDEO_CODEC, StandIn::DataHelperIds(IPreset::KEY_FILTER_VIDEO_CODEC)},
    };
    // A filter key gets a list of one id, so its own defaults are simply loaded twice.
    for (const std::string& filter : {IFilterResample::CLASS_ID, IFilterResize::CLASS_ID, IFilterFrameRate::CLASS_ID})
        keys.push_back({filter, {""}});

    for (const auto& [key, ids] : keys) {
        // Starting from the last id closes the circle: ids a, b and c are tested as a after c, b
        // after a and c after b. The list must not be empty.
        std::string before = ids.back();
        for (const std::string& id : ids) {
            SCOPED_TRACE(testing::Message() << key << " " << id << " after " << before);
            const Gui::SettingsWidgetPtr widget = CreateUiHelper(key, id, DOMAIN)->GetSettingsWidget(0);
            const Conf::DataHelperPtr helper = CreateDataHelperAuto(key, id);
            // Skipped ids do not become the predecessor, so the next one follows the last id that
            // was really loaded.
            if (!widget || !helper)
                continue;

            Conf::ConstraintMap constraints;
            helper->GetConstraints(constraints);
            // The order matters: a reset clears what the controls offer, the constraints offer
            // values again, and only then can data select among them.
            widget->ResetControls();
            widget->SetConstraints(constraints);
            // The foreign defaults are loaded under this codec's constraints and are not reset
            // afterwards, so anything they leave behind would show up in the data read back.
            widget->SetData(CreateDataHelperAuto(key, before)->GetDefaultData());
            widget->SetData(helper->GetDefaultData());
            ExpectValuesOf(helper->GetDefaultData(), widget->GetData());
            {
                SCOPED_TRACE("the defaults hold the tag of every control");
                // With the arguments swapped, the check finds tags that the widget added on its
                // own. Both passes together mean equal trees apart from the order of children.
                ExpectValuesOf(widget->GetData(), helper->GetDefaultData());
            }
            before = id;
        }
    }
}

// A format offers for its streams only codecs that the factory has a helper for.
TEST(FormatHelper, FormatsOfferOnlyCodecsThatTheFactoryKnows)
{
    int offers = 0;
    for (const std::string& container : StandIn::DataHelperIds(IPreset::KEY_FORMAT)) {
        Conf::ConstraintMap constraints;
        CreateDataHelperAuto(IPreset::KEY_FORMAT, container)->GetConstraints(constraints);
        for (const auto& [path, constraint] : constraints) {
            for (const std::string& key : {IPreset::KEY_FILTER_AUDIO_CODEC, IPreset::KEY_FILTER_VIDEO_CODEC}) {
                // The search is for a part of the path, so the stream's own prefix in front of the
                // codec key makes no difference.
                if (path.find(JoinPath(key, IFormatCodec::TAG_CODEC_ID)) == std::string::npos)
                    continue;
                const Conf::ConsumerPtr offered = Conf::FakeConstraintConsumer::Create();
                // The constraint writes its offers into a fake consumer, whose value can then be
                // walked as a list of codec ids.
                constraint->Apply(offered);
                for (const Property& codec : offered->GetValue()) {
                    SCOPED_TRACE(container + " offers " + codec.GetString());
                    EXPECT_NO_THROW(CreateUiHelper(key, codec.GetString(), DOMAIN));
                    ++offers;
                }
            }
        }
    }
    // Without this count the test would also pass if no path matched and not a single codec had
    // been tried.
    EXPECT_GT(offers, 40);
}

TEST(FormatHelper, KnowsFourFormatsOfWhichMp4AndDvdHaveSettings)
{
    const auto avi = CreateUiHelperFormat(IFormatFile::FORMAT_AVI, DOMAIN);
    const auto mp3 = CreateUiHelperFormat(IFormatFile::FORMAT_MP3, DOMAIN);
    for (const auto& helper : {avi, mp3}) {
        EXPECT_FALSE(helper->HasSettings());
        EXPECT_FALSE(helper->GetSettingsFormatWidget());
    }

    const auto mp4 = CreateUiHelperFormat(IFormatFile::FORMAT_MP4, DOMAIN);
    EXPECT_TRUE(mp4->HasSettings());
    const auto first = mp4->GetSettingsFormatWidget();
    const auto second = mp4->GetSettingsFormatWidget();
    ASSERT_TRUE(first);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetRefCount(), 1u);
    EXPECT_EQ(first->GetWidgetPtr()->parent(), nullptr);
    EXPECT_STREQ(first->GetWidgetPtr()->metaObject()->className(), "Zelnor::Gui::SettingsWidgetFormatMp4");

    const auto dvd = CreateUiHelperFormat(IFormatFile::FORMAT_DVD, DOMAIN);
    const auto dvdWidget = dvd->GetSettingsFormatWidget();
    // The DVD widget may be absent, but then the helper must say that it has no settings. The
    // class is checked only when there is one.
    EXPECT_EQ(dvd->HasSettings(), bool(dvdWidget));
    if (dvdWidget) {
        EXPECT_STREQ(dvdWidget->GetWidgetPtr()->metaObject()->className(), "Zelnor::Gui::SettingsWidgetFormatDvd");
    }

    // The refusal carries the format as it was asked for: "mkv" goes in and "mkv" comes back. A
    // constant in IFormatFile does not make a format known, as the image one shows.
    for (const std::string& format : {IFormatFile::FORMAT_IMAGE2, std::string("mkv"), std::string()})
        EXPECT_EQ(RefusedType([&] { CreateUiHelperFormat(format, DOMAIN); }), format);
}

/// Runs the test in a current directory of its own.
class Description : public testing::Test
{
protected:
    Description()
        : m_previous(QDir::currentPath())
    {
        // The tests run one level below the temporary folder, so a file written to ".." still lies
        // inside it and is removed with it.
        QDir().mkpath(m_folder.filePath("inner"));
        QDir::setCurrent(m_folder.filePath("inner"));
    }

    // The destructor's body runs before the members are destroyed, so the process has left the
    // folder by the time QTemporaryDir removes it.
    ~Description() override { QDir::setCurrent(m_previous); }

    static Property Read(const std::string& key, const std::string& codec, unsigned level)
    {
        return CreateUiHelper(key, codec, DOMAIN)->GetSettingsWidgetDescription(level);
    }

    QTemporaryDir m_folder;
    QString m_previous;
    Log m_log;
};

// This is well-formed and not empty, so an empty result in the tests below means that the file was
// not used.
const char* const DESCRIPTION = R"({"": [{"row": {"parameter": "strength", "control": "slider"}}]})";

TEST_F(Description, IsReadFromTheFileNamedByKeyCodecAndLevel)
{
    // Key, codec and level are joined by dots: resizeFilter, lanczos and 1 give this name.
    WriteFile("resizeFilter.lanczos.1.json", DESCRIPTION);
    EXPECT_EQ(Read(IFilterResize::CLASS_ID, "lanczos", 1), Gui::Deserialized(DESCRIPTION));

    // Level 0 has a file of its own, and no level beyond the count is looked for.
    WriteFile("resizeFilter.lanczos.2.json", DESCRIPTION);
    EXPECT_EQ(Read(IFilterResize::CLASS_ID, "lanczos", 0), Property(""));
    EXPECT_EQ(Read(IFilterResize::CLASS_ID, "lanczos", 2), Property(""));
    // A description is optional, so a missing file counts as no error.
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(Description, OfAMalformedFileIsEmptyAndLogged)
{
    // The array is never closed, so parsing fails. That must end in an empty description and one
    // logged error, not in an exception.
    WriteFile("videoCodec.h264.0.json", "{\"\": [");
    EXPECT_EQ(Read(IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_H264, 0), Property(""));
    EXPECT_EQ(m_log.Errors().size(), 1u);
}

TEST_F(Description, IsNeverLookedForOutsideTheCurrentDirectory)
{
    // "resizeFilter.sub/x.0.json" and "resizeFilter.up/../../outside.0.json" would both name a file.
    WriteFile("resizeFilter.sub/x.0.json", DESCRIPTION);
    // Some systems resolve ".." only through a directory that exists. From here
    // "resizeFilter.up/.." leads back to "inner" and the next ".." to the temporary folder, where
    // the following line puts the file.
    QDir().mkpath("resizeFilter.up");
    WriteFile("../outside.0.json", DESCRIPTION);

    for (const std::string codec : {"sub/x", "up/../../outside"}) {
        SCOPED_TRACE(codec);
        EXPECT_EQ(Read(IFilterResize::CLASS_ID, codec, 0), Property(""));
    }
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Zelnor::Test

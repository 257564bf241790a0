/*
 * Checks what the rows of the preset browser hold and show: title, description, icon, elided text
 * and tool tip. The fixture fills the browser in its constructor, and presets saved later reach
 * the trees through a refill, so tests save first and then fetch their rows. Expected values come
 * from fixed texts, from image files, or from a second view of the same storage. The longer tests
 * change presets in thousands of ways or mix direction marks into their texts, and check rules
 * that must hold for whatever comes out.
 */
#include "Browser.h"

#include <support/Mutations.h>
#include <support/WrappedStorage.h>

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Proc/Filters.h>

#include <QDataStream>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <map>
#include <random>

namespace Zelnor::Test {
namespace {

using testing::HasSubstr;

class Rows : public Browser
{
protected:
    Rows() { browser->Initialize(storage); }

    QString Description(const Conf::PresetPtr& preset)
    {
        const std::unique_ptr<QTreeWidgetItem> row(browser->CreatePresetWidgetItem(preset));
        return row->data(0, Gui::DescriptionTextRole).toString();
    }

    /// What a row's rich text reads as; the marks of direction that keep a preset's texts apart show nothing.
    static QString Shown(const QString& html)
    {
        // Reading the text back from a document drops tags and resolves entities, so an escaped
        // ampersand compares as a plain one. Line breaks come back as newlines, on which tests
        // split the title from the description.
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText().remove(
            QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]")));
    }

    static QImage ImageOf(const QIcon& icon)
    {
        // Both sides of a comparison get one pixel format, since QImage takes images of different
        // formats as unequal. 73 is the larger of the two sizes that a preset's own icon carries.
        return icon.pixmap(73, 73).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    static QImage Image(const QString& path)
    {
        return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

/// A copy of a built-in preset with one stream node changed.
Conf::PresetPtr WithStream(const std::string& id, unsigned index, const std::function<void(Property&)>& change)
{
    Conf::EditablePresetPtr preset = CopyOf(BuiltIn(id));
    Property stream = preset->GetStream(index);
    change(stream);
    preset->SetStream(index, stream);
    return preset;
}

void SetResizer(Property& stream, const std::string& path, const char* value)
{
    stream.ChildByPath(JoinPath(Proc::IFilterResize::CLASS_ID, Proc::IResize::CLASS_ID, path)) = value;
}

TEST_F(Rows, DescribeTheirStreams)
{
    struct Case
    {
        const char* what;
        Conf::PresetPtr preset;
        const char* description;
    };
    // The parts come as video codec, audio codec and frame size; sample rate and channels are
    // shown when there is no video stream. The resize mode puts words before the size, so
    // "1280x720" becomes "fit to 1280x720", while another frame size mode replaces the numbers
    // altogether. An empty codec drops its part, and an audio preset that keeps everything as the
    // input says so once.
    const std::vector<Case> cases{
        {"video with audio and a custom size", BuiltIn("mp4-720p"), "H.264, AAC, 1280x720"},
        {"smart fit", WithStream("mp4-720p", 0, [](Property& s) { SetResizer(s, "resizeMode", "smartFit"); }),
         "H.264, AAC, fit to 1280x720"},
        {"up to size", WithStream("mp4-720p", 0, [](Property& s) { SetResizer(s, "resizeMode", "upToSize"); }),
         "H.264, AAC, up to 1280x720"},
        {"a size mode of its own",
         WithStream("mp4-720p", 0, [](Property& s) { SetResizer(s, "frameSizeMode", "original"); }),
         "H.264, AAC, Original size"},
        {"video alone", WithStream("mp4-720p", 1, [](Property& s) { s["type"] = "subtitle"; }), "H.264, 1280x720"},
        {"audio alone, all as the input", BuiltIn("wav-original"), "PCM, Same as input"},
        {"audio alone", BuiltIn("mp3-speech"), "MP3, 22050, Mono"},
        {"a codec without text", WithStream("mp4-720p", 1, [](Property& s) { s.ChildByPath("audioCodec/codec") = ""; }),
         "H.264, 1280x720"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Description(c.preset), c.description) << c.what;

    Conf::EditablePresetPtr noStreams = CopyOf(BuiltIn("mp3-320"));
    Property format = noStreams->GetFormat();
    // Without() gives the node minus "streams", and CopyDataFrom() puts that in place of the old
    // content. With no stream to read, a single "Original codec" is the whole description.
    format.CopyDataFrom(Without(format, "streams"));
    noStreams->SetFormat(format);
    EXPECT_EQ(Description(noStreams), "Original codec");
}

// A setting that a description cannot read leaves out its own part alone.
TEST_F(Rows, ASettingThatCannotBeReadLeavesOutItsOwnPart)
{
    const Log log;
    // The frame size mode is still the custom one but a number is missing, so this part falls back
    // to "Custom size" and one error is logged, while the codecs stay.
    const Conf::PresetPtr noWidth = WithStream("mp4-720p", 0, [](Property& s) {
        Property& resizer = s.ChildByPath(JoinPath(Proc::IFilterResize::CLASS_ID, Proc::IResize::CLASS_ID));
        resizer.CopyDataFrom(Without(resizer, "width"));
    });
    EXPECT_EQ(Description(noWidth), "H.264, AAC, Custom size");
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_THAT(log.Errors()[0], HasSubstr("getting frame sizes with custom resolution"));

    // Rate and channels are not shown beside video, so losing the resampler changes nothing there.
    // In an audio preset both parts go, and "MP3" is left.
    const auto noResampler = [](Property& s) { s.CopyDataFrom(Without(s, Proc::IFilterResample::CLASS_ID)); };
    EXPECT_EQ(Description(WithStream("mp4-720p", 1, noResampler)), "H.264, AAC, 1280x720");
    EXPECT_EQ(Description(WithStream("mp3-speech", 0, noResampler)), "MP3");
    // 22050.0 must read like the whole number 22050, since the kind of a number is no part of its
    // meaning.
    const auto rateAsDouble = [](Property& s) {
        s.ChildByPath(JoinPath(Proc::IFilterResample::CLASS_ID, Proc::IResample::CLASS_ID, "sampleRate")) = 22050.0;
    };
    EXPECT_EQ(Description(WithStream("mp3-speech", 0, rateAsDouble)), "MP3, 22050, Mono");
    // A missing codec node reads as "Original codec", whereas an empty codec id, as in the cases
    // above, leaves its part out.
    const auto noCodec = [](Property& s) { s.CopyDataFrom(Without(s, "videoCodec")); };
    EXPECT_EQ(Description(WithStream("mp4-720p", 0, noCodec)), "Original codec, AAC, 1280x720");

    EXPECT_THROW(browser->CreatePresetWidgetItem(nullptr), std::invalid_argument);
}

TEST_F(Rows, CarryTheirPresetAndNoBadge)
{
    const std::unique_ptr<QTreeWidgetItem> row(browser->CreatePresetWidgetItem(BuiltIn("mkv-hevc-surround")));
    EXPECT_EQ(row->data(0, Gui::PresetIdRole), "mkv-hevc-surround");
    EXPECT_EQ(row->data(0, Gui::PresetExtensionRole), "mkv");
    // Name and extension each sit between U+2068 and U+2069, so that text running right to left
    // inside one cannot reorder the brackets, the "*." or the other one.
    EXPECT_EQ(row->data(0, Gui::TitleTextRole).toString(),
              QString::fromUtf8("\u2068MKV H.265, Full HD with 5.1 sound\u2069 (*.\u2068mkv\u2069)"));
    EXPECT_EQ(row->data(0, Gui::BadgeRole), static_cast<int>(Gui::NoBadgeRole));
    EXPECT_EQ(row->data(0, Gui::NeedsElideRole), true);
    // The display text comes with a refill of the trees; a row made alone has its parts in the
    // roles but no text yet.
    EXPECT_TRUE(row->text(0).isEmpty());
    // The loop needs the badge roles to be numbered in one unbroken run. Each role holds its icon
    // from the start, and BadgeRole then names one of them or none.
    for (int badge = Gui::LosslessBadgeRole; badge <= Gui::NvencBadgeRole; ++badge)
        EXPECT_FALSE(row->data(0, badge).value<QIcon>().isNull()) << badge;
}

// Names are text, never markup or patterns.
TEST_F(Rows, ShowNamesAsTheyStand)
{
    // These names hold what HTML or QString::arg() would act on. A name that became part of an
    // arg() pattern would have its %1 replaced by some other text.
    const std::string longName = "A preset whose name is far too long for the browser, <b>bold</b> & %1 %2 more";
    for (const std::string& name : {std::string("<img src=\":/presets/cuda_ready.png\">"), std::string("<!-- hidden"),
                                    std::string("top %1 pick"), std::string("%2 first"), longName})
        SaveUserPreset(name);

    for (QTreeWidgetItem* row : PresetRows(Tree("searchTree"))) {
        if (IdOf(row).rfind("user-", 0) != 0)
            continue;
        const QString name = row->data(0, Gui::PresetNameRole).toString();
        const QString whole = name + " (*.mp4)\n" + row->data(0, Gui::DescriptionTextRole).toString();
        const QString shown = Shown(row->text(0));
        SCOPED_TRACE(name.toStdString());
        // An empty tool tip means that the row shows the whole text. Otherwise the tip holds the
        // whole, and the row's first line is a beginning of it that ends in U+2026, which
        // chopped(1) takes off before the comparison.
        if (row->toolTip(0).isEmpty()) {
            EXPECT_EQ(shown, whole);
        } else {
            EXPECT_EQ(Shown(row->toolTip(0)), whole);
            const QString cut = shown.section('\n', 0, 0);
            ASSERT_TRUE(cut.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(whole.startsWith(cut.chopped(1))) << shown.toStdString();
        }
        EXPECT_TRUE(name.toStdString() != longName || !row->toolTip(0).isEmpty());
        EXPECT_THAT(row->text(0).toStdString(), testing::Not(HasSubstr("<img")));
        EXPECT_THAT(row->toolTip(0).toStdString(), testing::Not(HasSubstr("<img")));
    }
}

TEST_F(Rows, AreElidedOnceAndNarrowerInAGroup)
{
    SaveUserPreset("A preset whose name is long enough to be cut in a group but not alone, see");
    // The saved preset is the last row of Search and the first of the user's group in Formats.
    // Rows in a group have less width, so the same name is cut shorter there.
    const QString alone = Shown(PresetRows(Tree("searchTree")).constLast()->text(0));
    const QString inGroup = Shown(Tree("formatsTree")->topLevelItem(0)->child(0)->text(0));
    EXPECT_GT(alone.size(), inGroup.size());

    browser->SetPresetTitleColor(QColor("#ff0000"));
    // A new colour alone leaves filled rows as they are. Redraw() brings it in, and the row is
    // then fetched again, because the old pointer may not outlive that call.
    QTreeWidgetItem* row = Tree("lastUsedTree")->topLevelItem(0);
    EXPECT_THAT(row->text(0).toStdString(), HasSubstr("#000000"));
    browser->Redraw();
    EXPECT_THAT(Tree("lastUsedTree")->topLevelItem(0)->text(0).toStdString(), HasSubstr("#ff0000"));
}

/// The display text and tool tip of every row of the five trees, group rows with their rows.
QStringList ShownTexts(const QWidget& view)
{
    // Text and tool tip are added in a fixed order, empty ones too, so that the lists of two views
    // can be compared entry by entry.
    QStringList texts;
    for (const char* name : {"lastUsedTree", "devicesTree", "formatsTree", "imagesTree", "searchTree"}) {
        const auto* tree = view.findChild<QTreeWidget*>(name);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = tree->topLevelItem(i);
            texts << row->text(0) << row->toolTip(0);
            for (int child = 0; child < row->childCount(); ++child)
                texts << row->child(child)->text(0) << row->child(child)->toolTip(0);
        }
    }
    return texts;
}

// A row makes its texts when they are first read, from what stood at the refill: the browser's width,
// colours, description size and font, and the row's own title and description.
TEST_F(Rows, ReadLaterShowWhatTheRefillElidedThemTo)
{
    SaveUserPreset("A preset whose name is long enough to be cut in every tab of the browser, and then some");
    // Both views are filled from the same storage under the same settings. This one is read at
    // once and so records what the refill elided the texts to.
    TestBrowser early;
    early.Initialize(storage);
    const QStringList elided = ShownTexts(early);
    ASSERT_TRUE(elided.contains(QString(), Qt::CaseSensitive));
    ASSERT_GT(
        std::count_if(elided.begin(), elided.end(), [](const QString& text) { return text.contains("white-space"); }),
        0);

    // What the eliding depends on changes here, after the refill but before the first read of
    // these rows. A row that took its width, colour or font at reading time would come out
    // different below.
    browser->resize(browser->width() + 300, browser->height());
    browser->SetPresetTitleColor(QColor("#ff0000"));
    browser->SetPresetDescriptionColor(QColor("#00ff00"));
    browser->SetPresetDescriptionFontSize(20);
    QFont font = Tree("lastUsedTree")->font();
    font.setPointSize(font.pointSize() + 6);
    Tree("lastUsedTree")->setFont(font);
    EXPECT_EQ(ShownTexts(*browser), elided);
}

// Writing a row's title or description after the refill changes nothing that it shows, as when the texts were
// written at the refill; a text written itself is shown; copies and streams carry the texts.
TEST_F(Rows, KeepTheirTextsThroughWritesAndCopies)
{
    TestBrowser early;
    early.Initialize(storage);
    const QList<QTreeWidgetItem*> twins = PresetRows(early.findChild<QTreeWidget*>("searchTree"));
    const QList<QTreeWidgetItem*> rows = PresetRows(Tree("searchTree"));
    ASSERT_GE(rows.size(), 3);

    QTreeWidgetItem* written = rows[0];
    // Written before the row's text is first read, so a text made late from the current roles
    // would pick up the new title.
    written->setData(0, Gui::TitleTextRole, QStringLiteral("Another title"));
    written->setData(0, Gui::DescriptionTextRole, QStringLiteral("Another description"));
    EXPECT_EQ(written->text(0), twins[0]->text(0));
    EXPECT_EQ(written->toolTip(0), twins[0]->toolTip(0));
    written->setToolTip(0, QStringLiteral("A tip of the host's"));
    EXPECT_EQ(written->toolTip(0), "A tip of the host's");
    EXPECT_EQ(written->text(0), twins[0]->text(0));
    written->setText(0, QStringLiteral("A text of the host's"));
    EXPECT_EQ(written->text(0), "A text of the host's");

    // Cloned before anything has read the text of this row, so the clone has to bring along the
    // text or the means to make it.
    const std::unique_ptr<QTreeWidgetItem> clone(rows[1]->clone());
    EXPECT_EQ(clone->text(0), twins[1]->text(0));
    EXPECT_EQ(clone->toolTip(0), twins[1]->toolTip(0));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << *rows[2];
    // A plain item can hold a text but not make one late, so the stream must carry the finished
    // text.
    QTreeWidgetItem read;
    QDataStream in(bytes);
    in >> read;
    EXPECT_EQ(read.text(0), twins[2]->text(0));
    EXPECT_EQ(read.data(0, Gui::TitleTextRole), twins[2]->data(0, Gui::TitleTextRole));
}

TEST_F(Rows, TakeTheirOwnImageOrTheirGroupsOrTheDefault)
{
    const Conf::PresetPtr own = BuiltIn("mp4-1080p");
    // A preset's own image wins over the group that is asked for. Without one the given group
    // decides, and with no group given the first tag that names a group. A group without an image
    // gets a default one.
    const QIcon icon = browser->PresetIcon(own, "device_tv");
    EXPECT_EQ(ImageOf(icon), Image(":/presets/preset/mp4-1080p.png"));
    EXPECT_THAT(icon.availableSizes(), testing::UnorderedElementsAre(QSize(73, 73), QSize(43, 43)));

    const Conf::PresetPtr plain = BuiltIn("avi-720p");
    EXPECT_EQ(ImageOf(browser->PresetIcon(plain, "device_tv")), Image(":/presets/group/device_tv.png"));
    EXPECT_EQ(ImageOf(browser->PresetIcon(plain, "")), Image(":/presets/group/format_avi.png"));

    Conf::EditablePresetPtr tagged = CopyOf(plain);
    tagged->RemoveTag("format_avi");
    // "other" names no group and is passed over; device_tv comes before format_mkv and so gives
    // the icon.
    for (const char* tag : {"other", "device_tv", "format_mkv"})
        tagged->AddTag(tag);
    EXPECT_EQ(ImageOf(browser->PresetIcon(tagged, "")), Image(":/presets/group/device_tv.png"));

    // A tag that begins with "device_" falls back to the device image, the others here to the
    // format image. The prefix is matched with its case, so "Device_tv" does not count as a
    // device.
    const std::vector<std::pair<std::string, QString>> groups{
        {"device_fridge", ":/presets/group/device_default.png"},
        {"format_unseen", ":/presets/group/format_default.png"},
        {"Device_tv", ":/presets/group/format_default.png"},
        {"DEVICE_tv", ":/presets/group/format_default.png"},
        {"format_", ":/presets/group/format_default.png"},
        {"images_of_no_kind", ":/presets/group/format_default.png"}};
    for (const auto& [tag, image] : groups)
        EXPECT_EQ(ImageOf(browser->PresetGroupIcon(tag)), Image(image)) << tag;

    Conf::EditablePresetPtr groupless = CopyOf(plain);
    groupless->RemoveTag("format_avi");
    EXPECT_THROW(browser->PresetIcon(groupless, ""), std::logic_error);
    EXPECT_THROW(browser->PresetIcon(nullptr, "format_avi"), std::invalid_argument);
    EXPECT_THROW(browser->PresetGroupIcon(""), std::invalid_argument);
}

TEST_F(Rows, OfOneRefillShareTheIconOfOneImage)
{
    // takeChildren() hands the rows over to the caller, hence qDeleteAll() at the end.
    const QList<QTreeWidgetItem*> avi = Tree("formatsTree")->topLevelItem(1)->takeChildren();
    ASSERT_GE(avi.size(), 2);
    const auto key = [](const QTreeWidgetItem* row) {
        return row->data(0, Qt::DecorationRole).value<QIcon>().cacheKey();
    };
    // Equal cache keys mean one shared icon, which equal pixels would not prove.
    EXPECT_EQ(key(avi[0]), key(avi[1]));
    qDeleteAll(avi);
}

// A refill looks for the presets' own images in the list of the images; each row gets what PresetIcon() gives.
TEST_F(Rows, OfARefillGetTheIconsThatEachPresetHas)
{
    int own = 0;
    for (QTreeWidgetItem* row : PresetRows(Tree("searchTree"))) {
        const Conf::PresetPtr preset = storage->GetPreset(IdOf(row));
        const QImage expected = ImageOf(browser->PresetIcon(preset, ""));
        EXPECT_EQ(ImageOf(row->data(0, Qt::DecorationRole).value<QIcon>()), expected) << IdOf(row);
        // A path that does not exist gives a null image, which equals no real icon, so the sum
        // counts just the presets that have an image of their own.
        own += expected == Image(QString(":/presets/preset/%1.png").arg(QString::fromStdString(IdOf(row)))) ? 1 : 0;
    }
    EXPECT_EQ(own, 5);
    const QTreeWidget* devices = Tree("devicesTree");
    for (int i = 0; i < devices->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* group = devices->topLevelItem(i);
        for (int child = 0; child < group->childCount(); ++child) {
            // Inside a group the expected icon depends on the group's tag as well, so one preset
            // can have different icons in two device groups.
            const Conf::PresetPtr preset = storage->GetPreset(IdOf(group->child(child)));
            EXPECT_EQ(ImageOf(group->child(child)->data(0, Qt::DecorationRole).value<QIcon>()),
                      ImageOf(browser->PresetIcon(preset, group->data(0, Gui::GroupTagRole).toString().toStdString())))
                << IdOf(group->child(child));
        }
    }
}

// A user preset stored with tags of no group.
TEST_F(Rows, APresetWithoutGroupsGetsTheDefaultIconAndBreaksNothing)
{
    Conf::EditablePresetPtr groupless = CopyOf(BuiltIn("avi-720p"));
    groupless->SetName("Groupless");
    groupless->RemoveTag("format_avi");
    groupless->AddTag("my own tag");
    const Log log;
    // Storing succeeds and logs an error. The refill has to come through as well, although
    // PresetIcon() throws for such a preset when no group is given.
    ASSERT_NO_THROW(storage->SetPreset(groupless));
    EXPECT_FALSE(log.Errors().empty());

    const auto check = [&](TestBrowser& view) {
        QTreeWidgetItem* row = PresetRows(view.findChild<QTreeWidget*>("searchTree")).constLast();
        ASSERT_EQ(IdOf(row), groupless->GetId());
        EXPECT_EQ(ImageOf(row->data(0, Qt::DecorationRole).value<QIcon>()),
                  Image(":/presets/group/format_default.png"));
    };
    check(*browser);
    browser->AddPresetToLastUsedHistory(groupless->GetId());

    // Opens the storage anew, as the next start of a program would, so the preset and its place in
    // the history have to come from what was stored.
    TestBrowser restarted;
    ASSERT_NO_THROW(restarted.Initialize(OpenStorage()));
    check(restarted);
    EXPECT_EQ(IdOf(restarted.findChild<QTreeWidget*>("lastUsedTree")->topLevelItem(9)), groupless->GetId());
}

TEST_F(Rows, ASelectedRowIsFilledWithTheBackgroundAcrossItsWidth)
{
    browser->resize(396, 600);
    Show(*browser);
    QTreeWidget* tree = Tree("lastUsedTree");
    QTreeWidgetItem* row = tree->topLevelItem(1);
    row->setSelected(true);
    const QRect rect = tree->visualItemRect(row);
    const QImage shot = tree->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(rect.left() + 1, rect.top() + 1), QColor("#71c6ed"));
    EXPECT_EQ(shot.pixelColor(rect.right() - 1, rect.bottom() - 1), QColor("#71c6ed"));
    EXPECT_GE(rect.height(), 43);
}

/// The parts of a preset's description, each with the settings of the stream that it is read from.
struct DescribedPart
{
    QString text;
    // Paths within the stream node. A frame size has four of them, since its mode, width, height
    // and resize mode all shape the text.
    std::vector<std::string> paths;
};

/// The parts that the description of \a preset shows of the stream \a index: those of the last video stream and
/// of the last audio stream, which are the ones that count.
std::vector<DescribedPart> PartsOfStream(TestBrowser& browser, const Conf::PresetPtr& preset, unsigned index)
{
    using Conf::IFormatCodecAudio;
    using Proc::IResize;
    // -1 stands for none. A type other than video counts as audio here, and later streams replace
    // earlier ones: video at 0 with audio at 1 and 2 gives 0 and 2.
    int lastVideo = -1;
    int lastAudio = -1;
    for (unsigned i = 0; i < preset->GetStreamCount(); ++i) {
        const Property& type = preset->GetStream(i)[Conf::IPreset::KEY_TYPE_ID];
        (type.GetString() == Conf::IPreset::STREAM_TYPE_VIDEO ? lastVideo : lastAudio) = static_cast<int>(i);
    }
    const Property& stream = preset->GetStream(index);
    const std::string codecId = Conf::IFormatCodec::TAG_CODEC_ID;
    QString codec;
    if (static_cast<int>(index) == lastVideo) {
        QString frameSize;
        browser.GetVideoStreamDescription(stream, codec, frameSize);
        const std::string resizer = JoinPath(Proc::IFilterResize::CLASS_ID, IResize::CLASS_ID);
        return {{codec, {JoinPath(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, codecId)}},
                {frameSize,
                 {JoinPath(resizer, IResize::FRAME_SIZE_MODE), JoinPath(resizer, Conf::IFormatCodecVideo::TAG_WIDTH),
                  JoinPath(resizer, Conf::IFormatCodecVideo::TAG_HEIGHT), JoinPath(resizer, IResize::MODE)}}};
    }
    // A stream that is not the last of its type adds no part, so changes to it must leave the
    // description as it is.
    if (static_cast<int>(index) != lastAudio)
        return {};
    QString sampleRate;
    QString channels;
    browser.GetAudioStreamDescription(stream, codec, sampleRate, channels);
    const std::string resampler = JoinPath(Proc::IFilterResample::CLASS_ID, Proc::IResample::CLASS_ID);
    return {{codec, {JoinPath(Conf::IPreset::KEY_FILTER_AUDIO_CODEC, codecId)}},
            {sampleRate, {JoinPath(resampler, IFormatCodecAudio::TAG_SAMPLE_RATE)}},
            {channels, {JoinPath(resampler, IFormatCodecAudio::TAG_LAYOUT)}}};
}

/// Whether a change at \a path changes what is read at one of \a paths: it lies at one of them, above or below.
bool Touches(const std::string& path, const std::vector<std::string>& paths)
{
    // The separator test keeps "widthX" from counting as below "width". The length test comes
    // first, so that there is something behind the shared beginning to compare with the separator.
    const auto within = [](const std::string& inner, const std::string& outer) {
        return inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0
               && inner.compare(outer.size(), Property::SEPARATOR.size(), Property::SEPARATOR) == 0;
    };
    // A change above counts too: taking away the whole resampler changes what is read at the
    // sample rate below it.
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& read) {
        return path == read || within(read, path) || within(path, read);
    });
}

// Every setting of every stream of every built-in preset, changed as a preset from elsewhere may hold it: the
// description changes at most in the part that the setting gives, and not at all for the same value in
// another kind.
TEST_F(Rows, ADescriptionChangesOnlyInThePartOfAChangedSetting)
{
    int compared = 0;
    for (const Conf::PresetPtr& preset : storage->GetPresets()) {
        const QString described = Description(preset);
        const QStringList before = described.split(QStringLiteral(", "));
        for (unsigned index = 0; index < preset->GetStreamCount(); ++index) {
            const std::vector<DescribedPart> parts = PartsOfStream(*browser, preset, index);
            const Property stream = preset->GetStream(index);
            for (const Mutation& mutation : MutationsOf(stream)) {
                // A stream of another type is another description.
                if (Touches(mutation.path, {Conf::IPreset::KEY_TYPE_ID}))
                    continue;
                Conf::EditablePresetPtr mutated = CopyOf(preset);
                mutated->SetStream(index, Mutated(stream, mutation));
                const QString description = Description(mutated);
                SCOPED_TRACE(preset->GetId() + " stream " + std::to_string(index) + ": " + mutation.path + " "
                             + mutation.what);
                ++compared;
                const auto touched = [&](const DescribedPart& part) { return Touches(mutation.path, part.paths); };
                // The number of parts that the setting feeds. Taking away the resampler touches
                // sample rate and channels, which makes two; a codec id touches one.
                const long changed = std::count_if(parts.begin(), parts.end(), touched);
                if (mutation.sameValue || changed == 0) {
                    EXPECT_EQ(description, described);
                    continue;
                }
                const QStringList after = description.split(QStringLiteral(", "));
                for (const DescribedPart& part : parts) {
                    // Parts that were not shown before are skipped, such as the sample rate of a
                    // preset with video.
                    if (!touched(part) && !part.text.isEmpty() && before.contains(part.text)) {
                        EXPECT_TRUE(after.contains(part.text)) << description.toStdString();
                    }
                }
                // A touched part may vanish or be reworded, so there may be fewer new texts than
                // touched parts but not more.
                const long added = std::count_if(after.begin(), after.end(),
                                                 [&](const QString& text) { return !before.contains(text); });
                EXPECT_LE(added, changed) << description.toStdString();
            }
        }
    }
    EXPECT_GT(compared, 10000);
}

/// Whether the characters of \a html that are the library's own, those outside every isolate, follow one
/// another from left to right on each line, as they do when no text of a preset is there.
bool OwnTextReadsInOrder(const QString& html, const QFont& font)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setHtml(html);
    // size() makes the document lay itself out; before that the block's layout has no lines to ask
    // for positions.
    document.size();
    const QTextBlock block = document.begin();
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    int open = 0;
    int line = -1;
    qreal last = 0;
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        // U+2066 to U+2068 open an isolate and U+2069 closes one. What lies between is a preset's
        // text and may run either way, so it is skipped. A closing mark with nothing open is
        // ignored.
        if (c >= 0x2066 && c <= 0x2068) {
            ++open;
            continue;
        }
        if (c == 0x2069 || open > 0 || text.at(i) == QChar::LineSeparator) {
            open -= c == 0x2069 && open > 0 ? 1 : 0;
            continue;
        }
        const QTextLine at = layout->lineForTextPosition(i);
        // Within a line each of these characters must stand to the right of the one before. If a
        // right-to-left override leaked out of a name, the " (*." behind it would be laid out
        // backwards, x would fall and the answer would be false. On a new line x starts over.
        const qreal x = at.cursorToX(i);
        if (at.lineNumber() == line && x <= last)
            return false;
        line = at.lineNumber();
        last = x;
    }
    return open == 0;
}

/// A text with direction marks drawn into it: embeddings, overrides and isolates, paired or not, and letters
/// of both directions.
QString WithMarks(std::mt19937& draw, QString text)
{
    static const std::vector<QString> marks{
        "\u202A", "\u202B", "\u202C", "\u202D",       "\u202E",       "\u2066",       "\u2067",       "\u2068",
        "\u2069", "\u200E", "\u200F", "\u05D0\u05D1", "\u0627\u0644", "\u202E\u202C", "\u2067\u2069", "\u202B\u2066"};
    // One to three marks, each put at a place from 0 to the text's length, the end included. The
    // length is read again on each turn, as the text has grown.
    const int count = 1 + static_cast<int>(draw() % 3);
    for (int i = 0; i < count; ++i)
        text.insert(static_cast<int>(draw() % (text.size() + 1)), marks.at(draw() % marks.size()));
    return text;
}

// The name, the extension and the group's title are the preset's own texts: whatever direction marks they hold,
// the rest of the row and its tool tip read as they do without them, and a search still finds the name.
TEST_F(Rows, ReadInOrderWhateverMarksAPresetsTextsHold)
{
    // The fixed seed gives the same marks on each run, so that a failure can be repeated.
    std::mt19937 draw(2027);
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        Property data = CopyOf(BuiltIn(i % 2 ? "mp4-720p" : "mp3-speech"))->GetData();
        data["name"] = WithMarks(draw, QStringLiteral("Mine %1 with a name").arg(i)).toStdString();
        data["extension"] = WithMarks(draw, QStringLiteral("mp4")).toStdString();
        // Eight of the forty names end in an override that nothing closes, which would turn round
        // the text after the name if the two were not kept apart.
        if (i % 5 == 0)
            data["name"] = (data["name"].GetString() + "\u202E");
        const Conf::EditablePresetPtr preset = Conf::Preset::Create(data);
        // The data still carry the id of the built-in preset; clearing it keeps the forty presets
        // from sharing two ids.
        preset->SetId("");
        storage->SetPreset(preset);
        names.push_back(data["name"].GetString());
    }
    auto wrapped = boost::intrusive_ptr<WrappedStorage>(new WrappedStorage(storage));
    std::map<std::string, std::string> groupNames;
    wrapped->distortGroupName = [&](std::string& name) {
        const auto known = groupNames.find(name);
        // A group gets the same marked name each time it is asked for. The map's key is the name
        // before marking, since the outer assignment to name comes last.
        name = known != groupNames.end()
                   ? known->second
                   : (groupNames[name] = WithMarks(draw, QString::fromStdString(name)).toStdString());
    };
    TestBrowser view;
    view.Initialize(wrapped);
    const QFont font = view.findChild<QTreeWidget*>("lastUsedTree")->font();

    int rows = 0;
    for (const char* name : {"lastUsedTree", "devicesTree", "formatsTree", "imagesTree", "searchTree"}) {
        auto* tree = view.findChild<QTreeWidget*>(name);
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QTreeWidgetItem* row = *it;
            SCOPED_TRACE(Shown(row->text(0)).toStdString());
            EXPECT_TRUE(OwnTextReadsInOrder(row->text(0), font));
            EXPECT_TRUE(row->toolTip(0).isEmpty() || OwnTextReadsInOrder(row->toolTip(0), font));
            ++rows;
        }
    }
    EXPECT_GT(rows, 200);
    EXPECT_EQ(groupNames.size(), 0U + view.findChild<QTreeWidget*>("formatsTree")->topLevelItemCount()
                                     + view.findChild<QTreeWidget*>("devicesTree")->topLevelItemCount()
                                     + view.findChild<QTreeWidget*>("imagesTree")->topLevelItemCount());

    view.ShowSearch();
    auto* search = view.findChild<QLineEdit*>("search");
    auto* searchTree = view.findChild<QTreeWidget*>("searchTree");
    for (const std::string& name : names) {
        // The whole name is searched for, marks included. The words behind the number keep "Mine 1
        // with a name" from finding number 11 too.
        search->setText(QString::fromStdString(name));
        const QList<QTreeWidgetItem*> shown = PresetRows(searchTree);
        ASSERT_EQ(shown.size(), 1) << name;
        EXPECT_EQ(shown[0]->data(0, Gui::PresetNameRole).toString().toStdString(), name);
    }

    if (qEnvironmentVariableIsSet("TEVRIN_SCREENSHOTS")) {
        search->setText(QStringLiteral("Mine"));
        view.resize(460, 600);
        Show(view);
        view.ShowSearch();
        ProcessEvents();
        view.grab().save(qEnvironmentVariable("TEVRIN_SCREENSHOTS") + "/browser-marked-names.png");
    }
}

/// What a drag of \a index packs: the roles of each row, as the model encodes them.
QMap<int, QVariant> DraggedData(const QAbstractItemModel& model, const QModelIndex& index)
{
    const std::unique_ptr<QMimeData> packed(model.mimeData({index}));
    QByteArray bytes = packed->data(QStringLiteral("application/x-qabstractitemmodeldatalist"));
    // The model packs row, column and then a map of roles for each item, so they have to be read
    // in this order. One index is packed, so one read is enough.
    QDataStream in(&bytes, QIODevice::ReadOnly);
    int row = 0;
    int column = 0;
    QMap<int, QVariant> roles;
    in >> row >> column >> roles;
    return roles;
}

// Every reader of a row gets the texts that painting shows: a copy, an assignment, a stream, a clone of its
// group, the model's item data and what a drag packs.
TEST_F(Rows, GiveEveryReaderTheTextsThatPaintingShows)
{
    SaveUserPreset("A preset whose name is long enough to be cut in every tab of the browser, and then some");
    int rows = 0;
    int tips = 0;
    for (const char* name : {"lastUsedTree", "devicesTree", "formatsTree", "imagesTree", "searchTree"}) {
        QTreeWidget* tree = Tree(name);
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem* row = *it;
            const QString text = row->text(0);
            const QString tip = row->toolTip(0);
            SCOPED_TRACE(Shown(text).toStdString());
            ASSERT_FALSE(text.isEmpty());
            ++rows;
            tips += tip.isEmpty() ? 0 : 1;

            // Copy, assignment and stream end in plain items, which cannot make a text late, so
            // each way has to hand over finished texts.
            const QTreeWidgetItem copy(*row);
            QTreeWidgetItem assigned;
            assigned = *row;
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << *row;
            QTreeWidgetItem read;
            QDataStream in(bytes);
            in >> read;
            for (const QTreeWidgetItem* reader :
                 std::initializer_list<const QTreeWidgetItem*>{&copy, &assigned, &read}) {
                EXPECT_EQ(reader->text(0), text);
                EXPECT_EQ(reader->toolTip(0), tip);
            }

            const QModelIndex index = tree->model()->index(tree->indexOfTopLevelItem(row), 0);
            const QModelIndex at =
                row->parent() ? tree->model()->index(row->parent()->indexOfChild(row), 0,
                                                     tree->model()->index(tree->indexOfTopLevelItem(row->parent()), 0))
                              : index;
            for (const QMap<int, QVariant>& roles : {tree->model()->itemData(at), DraggedData(*tree->model(), at)}) {
                EXPECT_EQ(roles.value(Qt::DisplayRole).toString(), text);
                EXPECT_EQ(roles.value(Qt::ToolTipRole).toString(), tip);
            }

            if (row->childCount() > 0) {
                const std::unique_ptr<QTreeWidgetItem> clone(row->clone());
                ASSERT_EQ(clone->childCount(), row->childCount());
                for (int child = 0; child < row->childCount(); ++child) {
                    EXPECT_EQ(clone->child(child)->text(0), row->child(child)->text(0));
                    EXPECT_EQ(clone->child(child)->toolTip(0), row->child(child)->toolTip(0));
                }
            }
        }
    }
    // Lower bounds, so that the loops cannot pass by walking empty trees or rows without a tool
    // tip.
    EXPECT_GT(rows, 150);
    EXPECT_GE(tips, 4);
}

} // namespace
} // namespace Zelnor::Test

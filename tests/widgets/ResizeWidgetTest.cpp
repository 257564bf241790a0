/*
 * Drives the video resize settings widget through its real Qt controls and compares what the form
 * shows, what GetData returns and which paths reach the notification sink. Trees built by the
 * helpers go in with a constraint map, the tests click and type in controls found by object name,
 * and the tree read back is compared with one from the same helpers. Two names cross over:
 * IResize::MODE fills resizeMethodBox, while IResize::METHOD fills resizeQualityBox. Standard
 * sizes and the fitting entries are stored as the custom frame size with width, height and mode,
 * so loading has to find the entry again from those values.
 */
#include "FilterWidgetSupport.h"

#include <Conf/IFormatCodecVideo.h>
#include <Gui/Tevrin/SettingsWidgetVideoResize.h>
#include <Proc/Filters.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

namespace Zelnor::Test {
namespace {

using Conf::IFormatCodecVideo;
using Gui::SettingsWidgetVideoResize;
using Proc::IFilterResize;
using Proc::IResize;

// Path relative to the filter node. It serves both as the key in a constraint map and as the
// argument of ChildByPath on the widget's data.
std::string Tag(const std::string& key)
{
    return JoinPath(IResize::CLASS_ID, key);
}

// Path as the sink receives it: Tag with the filter's own id in front. Constraint keys must not
// carry that extra level.
std::string PathOf(const std::string& key)
{
    return JoinPath(IFilterResize::CLASS_ID, IResize::CLASS_ID, key);
}

// Builds the five settings under the resizer child. The tests compare whole trees with GetData, so
// a setting added to the widget's output has to be added here too.
Property ResizeTree(const std::string& frameSize, long long width, long long height, const std::string& method,
                    const std::string& mode)
{
    Property tree(IFilterResize::CLASS_ID);
    Property& resizer = tree.SetChild(IResize::CLASS_ID);
    resizer.SetChildT(IResize::FRAME_SIZE_MODE, frameSize);
    resizer.SetChildT(IFormatCodecVideo::TAG_WIDTH, width);
    resizer.SetChildT(IFormatCodecVideo::TAG_HEIGHT, height);
    resizer.SetChildT(IResize::METHOD, method);
    resizer.SetChildT(IResize::MODE, mode);
    return tree;
}

// Any explicit width and height, standard sizes included, is stored in this form. The method is
// fixed to "bicubic", so a test that changes the quality must call ResizeTree for its expected
// tree.
Property Custom(long long width, long long height, const std::string& mode = IResize::MODE_LETTERBOX)
{
    return ResizeTree(IResize::FRAME_SIZE_CUSTOM, width, height, "bicubic", mode);
}

// An offered value that is a tree with a size instead of a plain text. The name is free, since the
// widget matches such nodes by their width and height.
Property SizeNode(const std::string& name, long long width, long long height)
{
    Property node(name);
    node.SetChildT(IFormatCodecVideo::TAG_WIDTH, width);
    node.SetChildT(IFormatCodecVideo::TAG_HEIGHT, height);
    return node;
}

/// The stand-in's constraints with another range for both dimensions, or none.
Conf::ConstraintMap WithSizeRange(const std::string& range)
{
    Conf::ConstraintMap constraints = ConstraintsOf(IFilterResize::CLASS_ID);
    // Both dimensions get the same range. An empty range removes the two keys, which leaves sizes
    // unlimited and the other constraints as they were.
    for (const std::string& key : {IFormatCodecVideo::TAG_WIDTH, IFormatCodecVideo::TAG_HEIGHT}) {
        if (range.empty())
            constraints.erase(Tag(key));
        else
            constraints[Tag(key)] = StandIn::ParseConstraint(range);
    }
    return constraints;
}

// The texts and their order are both compared. ChooseIndex also counts rows in this order, where
// the first six entries are modes or fractions and the remaining thirteen are plain sizes.
const QStringList BUILT_LIST = {"Same as input",
                                "Custom...",
                                "Smart fit...",
                                "Up to size...",
                                "1/2 of original size",
                                "1/4 of original size",
                                "1920 x 1080",
                                "1280 x 800",
                                "1280 x 720",
                                "960 x 540",
                                "854 x 480",
                                "800 x 480",
                                "720 x 576",
                                "720 x 480",
                                "640 x 480",
                                "640 x 360",
                                "480 x 320",
                                "320 x 240",
                                "240 x 180"};
// Contents of resizeMethodBox for each entry except the two fitting ones, which replace the list
// with their own single mode.
const QStringList GENERAL_MODES = {"Letterbox", "Stretch", "Crop", "Auto"};

// Holds one widget with a sink attached for the whole test. The accessors search the form anew at
// each call and depend on the object names given to the controls.
class ResizeWidget : public testing::Test
{
protected:
    ResizeWidget() { widget->AddNotificationSink(&sink); }
    // Members are destroyed in reverse order, so the sink goes before the widget. Without this
    // removal the widget would hold a dangling pointer to it while it is torn down.
    ~ResizeWidget() override { widget->RemoveNotificationSink(&sink); }

    QWidget* Form() const { return widget->GetWidgetPtr(); }
    QComboBox* FrameSizeBox() const { return Find<QComboBox>(Form(), "frameSizeBox"); }
    QComboBox* MethodBox() const { return Find<QComboBox>(Form(), "resizeMethodBox"); }
    QLineEdit* WidthEdit() const { return Find<QLineEdit>(Form(), "widthEdit"); }
    QLineEdit* HeightEdit() const { return Find<QLineEdit>(Form(), "heightEdit"); }
    QCheckBox* Lock() const { return Find<QCheckBox>(Form(), "keepRatioCheckBox"); }
    QPushButton* InfoButton() const { return Find<QPushButton>(Form(), "moreFrameSizeInfoButton"); }
    // Qt reports a child as disabled when a parent is, so this is the effective state of the frame
    // and not just its own flag.
    bool IsEnabled(const char* frame) const { return Find<QFrame>(Form(), frame)->isEnabled(); }
    QString Size() const { return WidthEdit()->text() + " x " + HeightEdit()->text(); }

    // The default argument is evaluated at each call, so each Load gets its own constraint map.
    // The call inside needs its full qualification because this member hides the namespace
    // function of the same name.
    void Load(const Property& tree, const Conf::ConstraintMap& constraints = ConstraintsOf(IFilterResize::CLASS_ID))
    {
        Zelnor::Test::Load(*widget, constraints, tree);
    }

    // The click toggles, so the lock must be on when this is called. ASSERT_FALSE returns from
    // this helper alone; the calling test goes on after a failure.
    void Unlock()
    {
        QTest::mouseClick(Lock(), Qt::LeftButton);
        ASSERT_FALSE(Lock()->isChecked());
    }

    /// Picks the entry at \a index with the keys of the box's list.
    void ChooseIndex(int index)
    {
        FrameSizeBox()->showPopup();
        // Home gives a fixed starting row whatever was current before, so index 0 needs no Down at
        // all. Going by row instead of by text reaches entries whose label occurs twice.
        QTest::keyClick(FrameSizeBox()->view(), Qt::Key_Home);
        for (int row = 0; row < index; ++row)
            QTest::keyClick(FrameSizeBox()->view(), Qt::Key_Down);
        QTest::keyClick(FrameSizeBox()->view(), Qt::Key_Return);
    }

    Gui::SettingsWidgetPtr widget = new SettingsWidgetVideoResize("core");
    RecordingSink sink;
};

TEST_F(ResizeWidget, OffersItsOwnListForModesAndNothingButTheSizeNodesWhenThereAreAny)
{
    Load(DefaultsOf(IFilterResize::CLASS_ID));
    EXPECT_EQ(Items(FrameSizeBox()), BUILT_LIST);

    // A text, a size node and a number in one list. As soon as one size node is there, the list
    // consists of size nodes alone, so "original" and 7 are dropped.
    const Conf::ConstraintPtr mixed = new OfferedValues(
        {{"original", Value(IResize::FRAME_SIZE_ORIGINAL)}, {"CIF", SizeNode("cif", 352, 288)}, {"seven", Value(7LL)}});
    Load(Custom(352, 288), {{Tag(IResize::FRAME_SIZE_MODE), mixed}});
    EXPECT_EQ(Items(FrameSizeBox()), QStringList{"CIF"});

    // The same two values are offered for both settings. They are known as METHOD values and get
    // their labels, but neither is a MODE, so resizeMethodBox stays empty.
    const Conf::ConstraintPtr quality = StandIn::ParseConstraint(R"({"values": ["lanczos", "bilinear"]})");
    // Clears the lists of the previous Load. SetConstraints alone adds to what the boxes already
    // hold.
    widget->ResetControls();
    widget->SetConstraints({{Tag(IResize::METHOD), quality}, {Tag(IResize::MODE), quality}});
    EXPECT_EQ(Items(Find<QComboBox>(Form(), "resizeQualityBox")), QStringList({"Best (Lanczos)", "Fast (bilinear)"}));
    EXPECT_EQ(Find<QComboBox>(Form(), "resizeQualityBox")->currentIndex(), 0);
    EXPECT_EQ(MethodBox()->count(), 0);
}

TEST_F(ResizeWidget, AppliesTheChosenFrameSizeToTheRestOfTheForm)
{
    // The expected form after one choice, starting from 1000 x 500. The fractions leave that size
    // in the disabled edits instead of computing 500 x 250, while a standard entry writes its own
    // size into them.
    struct Case
    {
        QString choice;
        QString size;
        bool sizeEnabled, methodEnabled, qualityEnabled, infoShown;
        QStringList modes;
    };
    const std::vector<Case> cases = {
        {"Same as input", "1000 x 500", false, false, false, false, GENERAL_MODES},
        {"1/2 of original size", "1000 x 500", false, false, true, false, GENERAL_MODES},
        {"1/4 of original size", "1000 x 500", false, false, true, false, GENERAL_MODES},
        {"1280 x 720", "1280 x 720", true, true, true, false, GENERAL_MODES},
        {"Smart fit...", "1000 x 500", true, false, true, true, {"Smart fit"}},
        {"Up to size...", "1000 x 500", true, false, true, true, {"Up to size"}},
        {"Custom...", "1000 x 500", true, true, true, false, GENERAL_MODES},
    };
    // isVisible is false for a child of a hidden window, so the info button can be checked only on
    // a shown form.
    Show(*Form());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.choice.toStdString());
        Load(Custom(1000, 500, IResize::MODE_STRETCH));
        // Moves to a different entry first so that the choice under test is a real change. Loading
        // already selects "Custom...", hence the detour over "Smart fit..." for that case.
        Choose(FrameSizeBox(), test.choice == "Custom..." ? "Smart fit..." : "Custom...");
        // Drops the notifications of the load and the detour; what arrives afterwards comes from
        // the tested choice.
        sink.paths.clear();
        Choose(FrameSizeBox(), test.choice);

        EXPECT_EQ(FrameSizeBox()->currentText(), test.choice);
        EXPECT_EQ(Size(), test.size);
        EXPECT_EQ(IsEnabled("resizeFrame"), test.sizeEnabled);
        EXPECT_EQ(IsEnabled("resizeMethodFrame"), test.methodEnabled);
        EXPECT_EQ(IsEnabled("resizeQualityFrame"), test.qualityEnabled);
        EXPECT_EQ(InfoButton()->isVisible(), test.infoShown);
        EXPECT_EQ(Items(MethodBox()), test.modes);
        EXPECT_THAT(sink.paths, testing::Contains(PathOf(IResize::FRAME_SIZE_MODE)));
    }
}

TEST_F(ResizeWidget, StoresTheFittingChoicesAsTheCustomModeAndExplainsThem)
{
    Show(*Form());
    // Covers both directions: choosing the entry must write its mode, and loading that mode must
    // select the entry again instead of "Custom...".
    for (const auto& [choice, mode, explanation] :
         {std::tuple("Smart fit...", IResize::MODE_SMART_FIT, "while maintaining the aspect ratio"),
          std::tuple("Up to size...", IResize::MODE_UP_TO, "set a maximum frame size")}) {
        Load(Custom(1000, 500));
        Choose(FrameSizeBox(), choice);
        // No separate frame size value exists for these entries. The tree differs from a plain
        // custom one just in its mode.
        EXPECT_EQ(widget->GetData(), Custom(1000, 500, mode));

        QTest::mouseClick(InfoButton(), Qt::LeftButton);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_THAT(QToolTip::text().toStdString(), testing::HasSubstr(explanation));
        // The tooltip is shared by the whole application, so it is dismissed before the next pass
        // asks for its own.
        QToolTip::hideText();

        Load(Custom(800, 600, mode));
        EXPECT_EQ(FrameSizeBox()->currentText(), choice);
        EXPECT_EQ(widget->GetData(), Custom(800, 600, mode));
    }
}

TEST_F(ResizeWidget, MatchesTypedSizesWithTheEntries)
{
    Load(Custom(1000, 500));
    Show(*Form());
    // With the lock on, typing 1280 would turn 1000 x 500 into 1280 x 640, and typing 720 would
    // then give 1440 x 720, which matches no entry.
    Unlock();
    EXPECT_EQ(FrameSizeBox()->currentText(), "Custom...");

    TypeOver(WidthEdit(), "1280");
    TypeOver(HeightEdit(), "720");
    EXPECT_EQ(FrameSizeBox()->currentText(), "1280 x 720");
    // The box shows the standard entry, yet the stored frame size is still the custom one.
    EXPECT_EQ(widget->GetData(), Custom(1280, 720));

    // Gives 1000 x 720, which is not in the list, so the box falls back to "Custom...".
    TypeOver(WidthEdit(), "1000");
    EXPECT_EQ(FrameSizeBox()->currentText(), "Custom...");

    // Without the lock, typing changes the typed dimension alone, and tells of that alone.
    Choose(FrameSizeBox(), "Smart fit...");
    sink.paths.clear();
    // The edits pass through 640 x 480, a standard size. A fitting entry must not be swapped for
    // it, as that would lose the fitting mode.
    TypeOver(WidthEdit(), "640");
    TypeOver(HeightEdit(), "480");
    TypeOver(WidthEdit(), "1280");
    EXPECT_EQ(FrameSizeBox()->currentText(), "Smart fit...");
    EXPECT_EQ(Size(), "1280 x 480");
    EXPECT_THAT(sink.paths, testing::Each(testing::AnyOf(PathOf(IFormatCodecVideo::TAG_WIDTH),
                                                         PathOf(IFormatCodecVideo::TAG_HEIGHT))));
    // Each typed character notifies once, so "480" accounts for three. A higher count would mean
    // that typing the width also reported the height.
    EXPECT_EQ(std::count(sink.paths.begin(), sink.paths.end(), PathOf(IFormatCodecVideo::TAG_HEIGHT)), 3);
}

TEST_F(ResizeWidget, NotifiesTheFullPathOfEachChoice)
{
    Load(Custom(1000, 500));
    Show(*Form());
    for (const auto& [box, entry, key] : {std::tuple("resizeQualityBox", "Best (Lanczos)", IResize::METHOD),
                                          std::tuple("resizeMethodBox", "Stretch", IResize::MODE),
                                          std::tuple("frameSizeBox", "720 x 576", IResize::FRAME_SIZE_MODE)}) {
        sink.paths.clear();
        Choose(Find<QComboBox>(Form(), box), entry);
        ASSERT_FALSE(sink.paths.empty());
        // One choice may send several notifications; the path of the setting itself has to be the
        // last.
        EXPECT_EQ(sink.paths.back(), PathOf(key));
    }
    // The three choices add up, and "720 x 576" is stored as custom with its size, leaving the
    // stretch mode and the lanczos method chosen before it.
    EXPECT_EQ(widget->GetData(), ResizeTree(IResize::FRAME_SIZE_CUSTOM, 720, 576, "lanczos", IResize::MODE_STRETCH));
}

TEST_F(ResizeWidget, KeepsTheRatioOfTheLockedSizeExactly)
{
    struct Case
    {
        long long width, height;
        bool typesWidth;
        QString typed, expected;
    };
    // The other dimension is scaled by the loaded ratio and the fraction dropped: 1000 * 1080 /
    // 1920 = 562.5 gives 562. The ratio has to survive the characters in between: for 1000 x 900 a
    // typed "1" gives a height of 0, and the full "1000" must still reach 900. A height of 0 stays
    // 0.
    const std::vector<Case> cases = {
        {1920, 1080, true, "1280", "1280 x 720"}, {1920, 1080, true, "1000", "1000 x 562"},
        {1000, 900, true, "1000", "1000 x 900"},  {1000, 900, false, "450", "500 x 450"},
        {1920, 0, true, "1280", "1280 x 0"},      {3, 10, false, "1000", "300 x 1000"},
    };
    Show(*Form());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed.toStdString());
        // Without a range, the results show the scaling alone and no clamping.
        Load(Custom(test.width, test.height), WithSizeRange(""));
        ASSERT_TRUE(Lock()->isChecked());
        TypeOver(test.typesWidth ? WidthEdit() : HeightEdit(), test.typed);
        EXPECT_EQ(Size(), test.expected);
    }
}

TEST_F(ResizeWidget, RemembersTheLockForTheWidgetsToCome)
{
    Load(Custom(1920, 1080));
    Show(*Form());
    Unlock();
    // The fallback passed to GetBool is true, so false can come only from a stored value.
    EXPECT_FALSE(
        App::Application::Instance().GetSettings()->GetBool(SettingsWidgetVideoResize::keepRatioSettings, true));
    // Choosing a standard size writes both edits, and that must not switch the lock or its stored
    // setting back on.
    Choose(FrameSizeBox(), "1280 x 720");
    EXPECT_FALSE(
        App::Application::Instance().GetSettings()->GetBool(SettingsWidgetVideoResize::keepRatioSettings, true));

    // The setting is read when a widget is built, so a new widget is needed to see it.
    Gui::SettingsWidgetPtr later = new SettingsWidgetVideoResize("core");
    EXPECT_FALSE(Find<QCheckBox>(later->GetWidgetPtr(), "keepRatioCheckBox")->isChecked());
    // Turns the lock on again, which has to overwrite the stored false before the next widget is
    // built.
    QTest::mouseClick(Lock(), Qt::LeftButton);
    Gui::SettingsWidgetPtr locked = new SettingsWidgetVideoResize("core");
    EXPECT_TRUE(Find<QCheckBox>(locked->GetWidgetPtr(), "keepRatioCheckBox")->isChecked());
}

TEST_F(ResizeWidget, PreviewsTheChosenMethodAndKeepsItAcrossFrameSizes)
{
    // Converted to QImage because QPixmap has no comparison of contents. A missing resource gives
    // a null image, and two null images compare equal.
    const auto image = [](const QString& mode) {
        return QPixmap(QString(":/SettingsWidgetVideoResize/mode_%1.png").arg(mode)).toImage();
    };
    const auto preview = [this](const char* label) {
        return Find<QLabel>(Form(), label)->pixmap(Qt::ReturnByValue).toImage();
    };

    Load(Custom(1000, 500, IResize::MODE_CROP));
    Show(*Form());
    EXPECT_FALSE(Find<QLabel>(Form(), "arrow")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(preview("image1"), image("original"));
    EXPECT_EQ(preview("image2"), image("crop"));

    // Both entries offer the general modes, so the mode chosen before is kept.
    Choose(FrameSizeBox(), "1280 x 720");
    Choose(FrameSizeBox(), "Custom...");
    EXPECT_EQ(MethodBox()->currentText(), "Crop");
    // A fraction of the original keeps the proportions, so the preview shows the unchanged picture
    // instead of the crop.
    Choose(FrameSizeBox(), "1/2 of original size");
    EXPECT_EQ(preview("image2"), image("original"));

    Choose(FrameSizeBox(), "Up to size...");
    EXPECT_EQ(preview("image2"), image("upToSize"));
    // "Up to size..." had replaced the list with its single mode, so Crop is gone and the rebuilt
    // list starts at its first entry, Letterbox.
    Choose(FrameSizeBox(), "Custom...");
    EXPECT_EQ(MethodBox()->currentText(), "Letterbox");
    EXPECT_EQ(preview("image2"), image("letterbox"));

    // Guards the comparisons above, which would also pass if both sides were null.
    for (const char* mode : {"auto", "crop", "letterbox", "stretch", "smartFit", "upToSize", "original"})
        EXPECT_FALSE(image(mode).isNull()) << mode;
}

TEST_F(ResizeWidget, GivesBackWhatItWasGivenWhateverItHeldBefore)
{
    // Includes sizes that could mislead the matching: 1920 x 1080 with smart fit must not become
    // the standard entry, and 1280 x 720 with crop must keep its mode when it does.
    const std::vector<Property> trees = {
        ResizeTree(IResize::FRAME_SIZE_ORIGINAL, 1280, 720, "bicubic", IResize::MODE_LETTERBOX),
        ResizeTree(IResize::FRAME_SIZE_HALF_ORIGINAL, 640, 360, "lanczos", IResize::MODE_CROP),
        ResizeTree(IResize::FRAME_SIZE_QUARTER_ORIGINAL, 320, 240, "bilinear", IResize::MODE_AUTO),
        Custom(1280, 720, IResize::MODE_CROP),
        Custom(1000, 562, IResize::MODE_STRETCH),
        Custom(1920, 1080, IResize::MODE_SMART_FIT),
        Custom(800, 600, IResize::MODE_UP_TO),
        Custom(854, 480, IResize::MODE_AUTO),
    };
    // Runs each ordered pair, 64 in total, including a tree after itself, to catch state left over
    // from the earlier tree.
    for (const Property& before : trees) {
        for (const Property& tree : trees) {
            SCOPED_TRACE("after " + Gui::Serialized(before));
            Load(before);
            // Set straight over the old data with no new constraints, unlike the full Load below.
            widget->SetData(tree);
            EXPECT_EQ(widget->GetData(), tree);
            Load(tree);
            EXPECT_EQ(widget->GetData(), tree);
        }
    }
}

TEST_F(ResizeWidget, ChoosesTheSizeNodeOfTheStoredSizeWhateverItsName)
{
    // The node names are in lower case and appear nowhere in the stored tree, so a match by name
    // would find nothing.
    const Conf::ConstraintPtr nodes = new OfferedValues({{"QCIF", SizeNode("qcif", 176, 144)},
                                                         {"CIF", SizeNode("cif", 352, 288)},
                                                         {"4CIF", SizeNode("4cif", 704, 576)}});
    Conf::ConstraintMap constraints = ConstraintsOf(IFilterResize::CLASS_ID);
    constraints[Tag(IResize::FRAME_SIZE_MODE)] = nodes;

    // Goes through the list out of order and returns to CIF, so neither the first entry nor the
    // previous one can pass by luck.
    for (const auto& [width, height, entry] : {std::tuple(352, 288, "CIF"), std::tuple(704, 576, "4CIF"),
                                               std::tuple(176, 144, "QCIF"), std::tuple(352, 288, "CIF")}) {
        Load(Custom(width, height, IResize::MODE_CROP), constraints);
        EXPECT_EQ(FrameSizeBox()->currentText(), entry);
        // A list of size nodes permits no free size, so the edits are disabled even though the
        // stored frame size is custom.
        EXPECT_FALSE(IsEnabled("resizeFrame"));
        EXPECT_TRUE(IsEnabled("resizeMethodFrame"));
        EXPECT_EQ(widget->GetData(), Custom(width, height, IResize::MODE_CROP));
    }

    Show(*Form());
    Choose(FrameSizeBox(), "4CIF");
    EXPECT_EQ(Size(), "704 x 576");
    EXPECT_EQ(widget->GetData(), Custom(704, 576, IResize::MODE_CROP));
}

TEST_F(ResizeWidget, ClampsEachLoadedDimensionAloneAndThenMatchesTheEntry)
{
    const Conf::ConstraintMap constraints = WithSizeRange(R"({"min": 16, "max": 1920})");
    // Only the width exceeds the range. The lock does not apply to loading: scaling along would
    // give 1920 x 804 instead of 1920 x 858.
    Load(Custom(2048, 858), constraints);
    ASSERT_TRUE(Lock()->isChecked());
    EXPECT_EQ(Size(), "1920 x 858");
    EXPECT_EQ(FrameSizeBox()->currentText(), "Custom...");
    EXPECT_EQ(widget->GetData(), Custom(1920, 858));

    // The same for the height, where keeping the ratio would give 640 x 1920.
    Load(Custom(1000, 3000), constraints);
    EXPECT_EQ(Size(), "1000 x 1920");

    // A standard size that the range cuts is no longer that standard size.
    Show(*Form());
    Load(Custom(1000, 500), WithSizeRange(R"({"min": 16, "max": 1280})"));
    Choose(FrameSizeBox(), "1920 x 1080");
    EXPECT_EQ(Size(), "1280 x 1080");
    EXPECT_EQ(FrameSizeBox()->currentText(), "Custom...");
    EXPECT_EQ(widget->GetData(), Custom(1280, 1080));
}

// A tree without width and height loads whole: its frame size and method come back, and the edits keep the size
// shown before.
TEST_F(ResizeWidget, LoadsATreeWithoutASizeWhole)
{
    const struct
    {
        std::string frameSize;
        std::string mode;
        QString entry;
        QString method;
    } cases[] = {
        {IResize::FRAME_SIZE_CUSTOM, IResize::MODE_SMART_FIT, "Smart fit...", "Smart fit"},
        {IResize::FRAME_SIZE_HALF_ORIGINAL, IResize::MODE_CROP, "1/2 of original size", "Crop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameSize + " " + c.mode);
        // Supplies the size and the bicubic method that the incomplete tree leaves out and that
        // must still be there afterwards.
        Load(Custom(1000, 500));
        Property tree(IFilterResize::CLASS_ID);
        Property& resizer = tree.SetChild(IResize::CLASS_ID);
        resizer.SetChildT(IResize::FRAME_SIZE_MODE, c.frameSize);
        resizer.SetChildT(IResize::MODE, c.mode);

        Log log;
        EXPECT_NO_THROW(widget->SetData(tree));
        EXPECT_EQ(FrameSizeBox()->currentText(), c.entry);
        EXPECT_EQ(MethodBox()->currentText(), c.method);
        EXPECT_EQ(Size(), "1000 x 500");
        const Property data = widget->GetData();
        const Property expected = ResizeTree(c.frameSize, 1000, 500, "bicubic", c.mode);
        // Compares setting by setting so that a failure names the one that differs. The expected
        // tree has all five settings, though the loaded one had two.
        for (const Property& setting : expected[IResize::CLASS_ID])
            EXPECT_EQ(data.ChildByPath(Tag(setting.GetName())), setting);
        // ElementsAre wants exactly one warning, although both width and height are absent.
        EXPECT_THAT(log.Warnings(),
                    testing::ElementsAre(testing::StartsWith("The resize settings hold no whole width")));
    }
}

TEST_F(ResizeWidget, AFreshWidgetOfSizeNodesShowsTheStoredMethodAndItsPreview)
{
    Conf::ConstraintMap constraints = ConstraintsOf(IFilterResize::CLASS_ID);
    constraints[Tag(IResize::FRAME_SIZE_MODE)] =
        new OfferedValues({{"QCIF", SizeNode("qcif", 176, 144)}, {"CIF", SizeNode("cif", 352, 288)}});
    // A single load on a new widget. No earlier choice has filled the mode list or set the
    // previews, so the load itself must do both.
    Load(Custom(352, 288, IResize::MODE_CROP), constraints);

    EXPECT_EQ(Items(MethodBox()), GENERAL_MODES);
    EXPECT_EQ(MethodBox()->currentText(), "Crop");
    EXPECT_TRUE(IsEnabled("resizeMethodFrame"));
    for (const char* image : {"image1", "image2"}) {
        EXPECT_FALSE(Find<QLabel>(Form(), image)->pixmap(Qt::ReturnByValue).isNull()) << image;
    }
    EXPECT_EQ(widget->GetData(), Custom(352, 288, IResize::MODE_CROP));

    Show(*Form());
    ExpectCleanLayout(*Form(), "SettingsWidgetVideoResize-sizeNodes");
}

// The fitting choices are stored as the custom frame size with their mode; beside another frame size their
// mode is one that the list does not offer, and the frame size stays.
TEST_F(ResizeWidget, AFittingModeBesideAnotherFrameSizeLeavesThatFrameSize)
{
    for (const auto& [frameSize, mode, entry] :
         {std::tuple(IResize::FRAME_SIZE_ORIGINAL, IResize::MODE_SMART_FIT, "Same as input"),
          std::tuple(IResize::FRAME_SIZE_HALF_ORIGINAL, IResize::MODE_UP_TO, "1/2 of original size")}) {
        Load(ResizeTree(frameSize, 1280, 720, "bicubic", mode));
        EXPECT_EQ(FrameSizeBox()->currentText(), entry);
        // Not a plain round trip: the unsuitable mode comes back as letterbox, the first of the
        // general modes, while frame size and stored size stay as given.
        EXPECT_EQ(widget->GetData(), ResizeTree(frameSize, 1280, 720, "bicubic", IResize::MODE_LETTERBOX));
        EXPECT_EQ(MethodBox()->currentText(), "Letterbox");
        EXPECT_FALSE(IsEnabled("resizeMethodFrame"));
    }
}

TEST_F(ResizeWidget, CountsAnEditThatWasNeverGivenAValueAsZero)
{
    // Sets constraints without any data, so both edits are still empty when the typing starts.
    widget->SetConstraints(WithSizeRange(""));
    Show(*Form());
    Choose(FrameSizeBox(), "Custom...");
    // Lets each dimension be typed alone, so the height stays empty while the width is entered.
    Unlock();
    // The empty height counts as 0, and 640 x 0 matches no entry. The second edit completes 640 x
    // 480, and the box follows.
    TypeOver(WidthEdit(), "640");
    EXPECT_EQ(FrameSizeBox()->currentText(), "Custom...");
    TypeOver(HeightEdit(), "480");
    EXPECT_EQ(FrameSizeBox()->currentText(), "640 x 480");
}

TEST_F(ResizeWidget, LimitsTypingToFourCharactersButKeepsLongerValues)
{
    const Conf::ConstraintMap constraints = WithSizeRange("");
    // Five digits, one more than can be typed. The limit must hold for keys alone, since a fixed
    // QLineEdit::maxLength would also cut text set by code.
    Load(Custom(15360, 8640), constraints);
    EXPECT_EQ(Size(), "15360 x 8640");
    EXPECT_EQ(widget->GetData(), Custom(15360, 8640));

    Show(*Form());
    Load(Custom(1600, 900), constraints);
    // Four typed digits lead to a five-digit width through the lock: 8640 * 1600 / 900 = 15360.
    TypeOver(HeightEdit(), "8640");
    EXPECT_EQ(Size(), "15360 x 8640");
    EXPECT_EQ(widget->GetData(), Custom(15360, 8640));

    // The fifth and sixth characters are refused. Backspace then leaves "123", the first 9 fits
    // and the second is refused, which gives "1239".
    TypeOver(WidthEdit(), "123456");
    EXPECT_EQ(WidthEdit()->text(), "1234");
    QTest::keyClick(WidthEdit(), Qt::Key_Backspace);
    QTest::keyClicks(WidthEdit(), "99");
    EXPECT_EQ(WidthEdit()->text(), "1239");
}

TEST_F(ResizeWidget, EveryStandardEntryGivesTheSizeOnItsLabel)
{
    // Two constraints without a reset between them: the list is there twice.
    const Conf::ConstraintMap constraints = ConstraintsOf(IFilterResize::CLASS_ID);
    widget->SetConstraints(constraints);
    widget->SetConstraints(constraints);
    widget->SetData(Custom(1000, 500));
    ASSERT_EQ(Items(FrameSizeBox()), BUILT_LIST + BUILT_LIST);

    Show(*Form());
    for (int index = 0; index < FrameSizeBox()->count(); ++index) {
        const QString label = FrameSizeBox()->itemText(index);
        // Skips the named modes and the fractions, whose labels also start with a digit but
        // contain a slash. front() needs a text that is not empty, which holds for the labels of
        // the built list.
        if (!label.front().isDigit() || label.contains('/'))
            continue;
        // Each label occurs twice here, so the row has to be picked by position.
        ChooseIndex(index);
        EXPECT_EQ(Size(), label);
        // Looking the size up in the list again would land on the first copy; the chosen second
        // copy must stay current.
        EXPECT_EQ(FrameSizeBox()->currentIndex(), index);
    }
}

TEST_F(ResizeWidget, FollowsTheLanguage)
{
    // The form was built before this object existed, so the texts below are right only if the
    // widget translates itself again when the language changes.
    const OtherLanguage language;
    EXPECT_EQ(Find<QLabel>(Form(), "frameSizeLabel")->text(), "[SettingsWidgetVideoResize] Frame size");
    EXPECT_EQ(Find<QLabel>(Form(), "widthLabel")->text(), "[SettingsWidgetVideoResize] Width (px)");
    EXPECT_EQ(Find<QLabel>(Form(), "resizeMethodLabel")->text(), "[SettingsWidgetVideoResize] Resize method");
    EXPECT_EQ(Lock()->toolTip(), "[SettingsWidgetVideoResize] Scale proportionally");

    Load(Custom(1000, 500, IResize::MODE_UP_TO));
    EXPECT_THAT(FrameSizeBox()->itemText(0).toStdString(), testing::HasSubstr("[SettingsWidgetVideoResize] Same as"));
    // The tooltip is looked up under the full class name, the form's labels under the short one. A
    // translation filed under the wrong context would not be found.
    EXPECT_THAT(InfoButton()->toolTip().toStdString(),
                testing::StartsWith("[Zelnor::Gui::SettingsWidgetVideoResize] <html>"));
}

TEST_F(ResizeWidget, ShowsItsFormWholeWhenFilledAfterShowing)
{
    // Shown while still empty, so the layout has to grow when the entries arrive and not just at
    // the first show.
    Show(*Form());
    Load(Custom(1280, 720, IResize::MODE_CROP));
    Choose(FrameSizeBox(), "1/4 of original size");
    // The layouts settle over more than one turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([this] { return FrameSizeBox()->width() >= FrameSizeBox()->sizeHint().width(); }));
    ExpectCleanLayout(*Form(), "SettingsWidgetVideoResize-late");
}

TEST_F(ResizeWidget, ShowsItsFormWhole)
{
    Load(Custom(1280, 720, IResize::MODE_CROP));
    Show(*Form());
    ExpectCleanLayout(*Form(), "SettingsWidgetVideoResize-initial");
    // As an owner's layout shows it.
    Form()->resize(Form()->sizeHint());
    ExpectCleanLayout(*Form(), "SettingsWidgetVideoResize");

    // Brings in the info button and swaps the mode list, so the arrangement is checked anew.
    Choose(FrameSizeBox(), "Smart fit...");
    ExpectCleanLayout(*Form(), "SettingsWidgetVideoResize-smartFit");

    // Asks for 30 more than the widest label needs, as happens when the labels are lined up with
    // wider ones elsewhere.
    widget->SetLabelWidth(widget->GetMaxLabelWidth() + 30);
    ExpectCleanLayout(*Form(), "SettingsWidgetVideoResize-aligned");
}

} // namespace
} // namespace Zelnor::Test

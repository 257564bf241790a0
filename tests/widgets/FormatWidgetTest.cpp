/*
 * Exercises the settings widgets of the container formats as their owner would: a property tree
 * goes in through SetData(), GetData() reads it back, and sinks record the stream counts and paths
 * announced in between. The AVI and MP3 widgets have no controls and hand their node back
 * unchanged. The MP4 widget composes its answer from two check boxes, so its tests look at the
 * boxes as well as at the tree.
 */
#include "support/Support.h"

#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>
#include <Gui/Tevrin/SettingsWidgetFormatAvi.h>
#include <Gui/Tevrin/SettingsWidgetFormatMp3.h>
#include <Gui/Tevrin/Tevrin.h>

#include <QCheckBox>

namespace Zelnor::Test {
namespace {

using Conf::IFormatFile;
using Conf::IPreset;
using FormatWidgetPtr = boost::intrusive_ptr<Gui::ISettingsWidgetFormat>;

// Keeps the announced counts in order, so that a test can tell a change that was announced from
// one that was silent.
struct CountSink : Gui::ISettingsWidgetFormatNotificationSink
{
    void OnStreamCountChanged(unsigned count) override { counts.push_back(count); }

    std::vector<unsigned> counts;
};

// Counts as three streams. The "extra" member is there to show that a node comes back with members
// that have nothing to do with streams.
const std::string THREE_STREAMS = R"({"container": "avi", "streams": {"0": {}, "1": {}, "2": {}}, "extra": 7})";

TEST(AviFormat, CountsTheStreamsOfItsDataAndThoseTheOwnerAddsAndRemoves)
{
    const boost::intrusive_ptr<Gui::SettingsWidgetFormatAvi> avi = new Gui::SettingsWidgetFormatAvi;
    // Before it has data, the widget assumes two streams and gives a bare format node.
    EXPECT_EQ(avi->GetStreamCount(), 2u);
    EXPECT_EQ(avi->GetData(), Property(IPreset::KEY_FORMAT));

    avi->onAddStreamClicked();
    EXPECT_EQ(avi->GetStreamCount(), 3u);

    // The node's name is deliberately not KEY_FORMAT: it has to come back as it was given.
    const Property data = Tree("any name", THREE_STREAMS);
    avi->SetData(data);
    EXPECT_EQ(avi->GetStreamCount(), 3u);
    CountSink sink;
    avi->AddFormatNotificationSink(&sink);
    // The sink joined after SetData(), so it hears just the two clicks: 3 + 1 = 4, then 4 - 1 = 3.
    // The clicks move the count alone; the node read back below still equals the one that was set.
    avi->onAddStreamClicked();
    avi->onRemoveStreamClicked();
    EXPECT_EQ(avi->GetStreamCount(), 3u);
    EXPECT_THAT(sink.counts, testing::ElementsAre(4u, 3u));
    EXPECT_EQ(avi->GetData(), data);

    // Null ends the notifications to the sink added above: the next click lowers the count to 2,
    // yet the list stays at 4, 3.
    avi->RemoveFormatNotificationSink(nullptr);
    avi->onRemoveStreamClicked();
    EXPECT_EQ(avi->GetStreamCount(), 2u);
    EXPECT_THAT(sink.counts, testing::ElementsAre(4u, 3u));
}

TEST(AviFormat, NeverCountsBelowNoStream)
{
    const boost::intrusive_ptr<Gui::SettingsWidgetFormatAvi> avi = new Gui::SettingsWidgetFormatAvi;
    CountSink sink;
    avi->AddFormatNotificationSink(&sink);
    // A streams node that is present but empty means zero streams. The sink is already listening
    // here, so the empty list below also shows that loading data announces no count.
    avi->SetData(Tree(IPreset::KEY_FORMAT, R"({"streams": {}})"));
    EXPECT_EQ(avi->GetStreamCount(), 0u);

    // At zero a removal changes nothing and announces nothing. The addition that follows must give
    // 1, which shows that no negative count was kept behind the 0.
    avi->onRemoveStreamClicked();
    EXPECT_EQ(avi->GetStreamCount(), 0u);
    EXPECT_THAT(sink.counts, testing::IsEmpty());
    avi->onAddStreamClicked();
    EXPECT_THAT(sink.counts, testing::ElementsAre(1u));
}

TEST(AviFormat, KeepsANodeWithoutStreamsAndItsCountAndLogsTheFault)
{
    const boost::intrusive_ptr<Gui::SettingsWidgetFormatAvi> avi = new Gui::SettingsWidgetFormatAvi;
    avi->SetData(Tree(IPreset::KEY_FORMAT, THREE_STREAMS));

    Log log;
    const Property withoutStreams = Tree(IPreset::KEY_FORMAT, R"({"container": "avi"})");
    // Without a streams node there is nothing to count: the widget logs one error and keeps the 3
    // of the node before, but still takes the new node as its data.
    avi->SetData(withoutStreams);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(avi->GetStreamCount(), 3u);
    EXPECT_EQ(avi->GetData(), withoutStreams);
}

TEST(ControllessFormats, HandBackTheirNodeAndOfferNoControl)
{
    const Property data = Tree(IPreset::KEY_FORMAT, THREE_STREAMS);
    const std::vector<FormatWidgetPtr> widgets{new Gui::SettingsWidgetFormatAvi, new Gui::SettingsWidgetFormatMp3};
    for (const FormatWidgetPtr& widget : widgets) {
        SCOPED_TRACE(widget->GetWidgetPtr()->metaObject()->className());
        RecordingSink sink;
        widget->AddNotificationSink(&sink);
        // The constraint allows just "mp4" while the data says "avi". The data must come back
        // unaltered, so these widgets do not fit their node to constraints.
        widget->SetConstraints({{"container", StandIn::ParseConstraint(R"({"values": ["mp4"]})")}});
        widget->SetData(data);
        // Resetting after the load must not drop the node, since there are no controls to reset.
        widget->ResetControls();
        EXPECT_EQ(widget->GetData(), data);
        EXPECT_FALSE(widget->GetControl(""));
        EXPECT_FALSE(widget->GetControl("container"));
        EXPECT_EQ(widget->GetMaxLabelWidth(), 0);
        EXPECT_THAT(sink.paths, testing::IsEmpty());
    }
    // The MP3 widget reports one stream even though its data listed three.
    EXPECT_EQ(widgets[1]->GetStreamCount(), 1u);
}

// Takes the MP4 widget from its UI helper and listens to it from the start. The check boxes are
// found by object name inside the widget's form.
class Mp4Format : public testing::Test
{
protected:
    Mp4Format()
        : m_widget(CreateUiHelperFormat(IFormatFile::FORMAT_MP4, "core")->GetSettingsFormatWidget())
        , m_progressiveRead(Find<QCheckBox>(m_widget->GetWidgetPtr(), "progressiveRead"))
        , m_pspMode(Find<QCheckBox>(m_widget->GetWidgetPtr(), "pspMode"))
    {
        m_widget->AddNotificationSink(&m_sink);
    }

    // Must stay ahead of the check boxes: members are initialized in the order of declaration, and
    // the boxes are looked up in this widget.
    FormatWidgetPtr m_widget;
    QCheckBox* m_progressiveRead;
    QCheckBox* m_pspMode;
    RecordingSink m_sink;
};

TEST_F(Mp4Format, HandsBackTheTwoFlagsItWasGivenWhateverCameBefore)
{
    const auto defaults = CreateDataHelperAuto(IPreset::KEY_FORMAT, IFormatFile::FORMAT_MP4);
    Conf::ConstraintMap constraints;
    defaults->GetConstraints(constraints);
    m_widget->ResetControls();
    m_widget->SetConstraints(constraints);
    m_widget->SetData(defaults->GetDefaultData());

    // The first pair is spelled out because the list's element type is deduced from it. From the
    // first pair to the second both flags flip, then one, then both again, so a flag left over
    // from the previous round would show.
    for (const auto& [progressive, psp] : {std::pair(true, false), {false, true}, {true, true}, {false, false}}) {
        Property format = defaults->GetDefaultData();
        format.SetChildT(IFormatFile::TAG_PROGRESSIVE_READ, progressive);
        format.SetChildT(IFormatFile::TAG_PSP_MODE, psp);
        m_widget->SetData(format);

        // Built from nothing but the two flags: other settings of the default data are not part of
        // what the widget returns.
        Property expected(IPreset::KEY_FORMAT);
        expected.SetChildT(IFormatFile::TAG_PROGRESSIVE_READ, progressive);
        expected.SetChildT(IFormatFile::TAG_PSP_MODE, psp);
        EXPECT_EQ(m_widget->GetData(), expected);
    }
}

TEST_F(Mp4Format, TakesOnlyTheFlagsThatItsDataHolds)
{
    m_widget->SetData(Tree("", R"({"progressiveRead": true, "pspMode": true, "streams": {"0": {}}})"));
    EXPECT_EQ(m_widget->GetStreamCount(), 1u);

    // With progressiveRead and streams absent, the box stays checked and the count stays 1; a
    // missing member means "leave as is", not "false" or "none".
    m_widget->SetData(Tree("", R"({"pspMode": false})"));
    EXPECT_TRUE(m_progressiveRead->isChecked());
    EXPECT_FALSE(m_pspMode->isChecked());
    EXPECT_EQ(m_widget->GetStreamCount(), 1u);

    // Forgets earlier notifications, so that the empty list below speaks for the next load alone.
    m_sink.paths.clear();
    m_widget->SetData(Tree("", R"({"container": "mp4", "streams": {"0": {}, "1": {}, "2": {}}})"));
    EXPECT_TRUE(m_progressiveRead->isChecked());
    EXPECT_EQ(m_widget->GetStreamCount(), 3u);
    EXPECT_THAT(m_sink.paths, testing::IsEmpty());
    const Property data = m_widget->GetData();
    // Container and streams were read but are not handed back; the tree holds the two flags, with
    // the values from the earlier loads.
    EXPECT_EQ(data.Count(), 2u);
    EXPECT_EQ(data[IFormatFile::TAG_PROGRESSIVE_READ], Property(IFormatFile::TAG_PROGRESSIVE_READ, true));
    EXPECT_EQ(data[IFormatFile::TAG_PSP_MODE], Property(IFormatFile::TAG_PSP_MODE, false));
}

TEST_F(Mp4Format, NotifiesTheFullPathOfAClickedFlag)
{
    // Both boxes start unchecked, so one click turns each on. The paths must follow the order of
    // the clicks and begin with the format key.
    QTest::mouseClick(m_pspMode, Qt::LeftButton);
    QTest::mouseClick(m_progressiveRead, Qt::LeftButton);
    EXPECT_THAT(m_sink.paths, testing::ElementsAre(JoinPath(IPreset::KEY_FORMAT, IFormatFile::TAG_PSP_MODE),
                                                   JoinPath(IPreset::KEY_FORMAT, IFormatFile::TAG_PROGRESSIVE_READ)));
    EXPECT_EQ(m_widget->GetData(), Tree(IPreset::KEY_FORMAT, R"({"progressiveRead": true, "pspMode": true})"));
}

TEST_F(Mp4Format, IsAdvancedSettingsAsAWhole)
{
    QWidget* widget = m_widget->GetWidgetPtr();
    EXPECT_TRUE(widget->property(Gui::ISettingsWidget::HAS_ADVANCED_SETTINGS).toBool());
    // A widget that was not shown is invisible anyway, so hiding it would prove nothing without
    // this.
    widget->show();

    // The slot is called by name through Qt's meta-object. invokeMethod() returns false when no
    // such slot exists, hence the assertion around the call.
    ASSERT_TRUE(QMetaObject::invokeMethod(widget, "showAdvancedSettings", Q_ARG(bool, false)));
    EXPECT_FALSE(widget->isVisible());
    ASSERT_TRUE(QMetaObject::invokeMethod(widget, "showAdvancedSettings", Q_ARG(bool, true)));
    EXPECT_TRUE(widget->isVisible());
    ExpectCleanLayout(*widget, "SettingsWidgetFormatMp4");
    // Stays in force to the end of the test, so the second layout check sees the longer, prefixed
    // texts.
    const OtherLanguage language;
    ExpectCleanLayout(*widget, "SettingsWidgetFormatMp4-translated");
}

TEST_F(Mp4Format, TranslatesItsFlagsAfterALanguageChange)
{
    // The fixture built the widget before this, so the new texts can come only from its reaction
    // to the language change.
    const OtherLanguage language;
    EXPECT_EQ(m_progressiveRead->text(), "[SettingsWidgetFormatMp4] Progressive download");
    EXPECT_EQ(m_pspMode->text(), "[SettingsWidgetFormatMp4] Sony PlayStation Portable mode");
}

} // namespace
} // namespace Zelnor::Test

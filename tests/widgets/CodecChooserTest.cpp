/*
 * Tests the codec selection dialog: which offered codecs it lists, which one it selects and hands
 * back, whom it notifies, and when its info button shows. The fixture opens a video codec dialog
 * with a recording sink; Offer() feeds it constraints as a host would, and the tests compare
 * GetData() with a node built by Codec(). The dialog gets its control's value from the
 * constraints, so a test offers codecs before it chooses one.
 */
#include "support/Support.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IPreset.h>
#include <Core/CoreManager.h>
#include <Gui/Tevrin/CodecSelectionDialog.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

namespace Zelnor::Test {
namespace {

using Conf::IFormatCodec;
using Conf::IPreset;

// The dialog is shown at once because isVisible() is true only when the parents are visible too,
// and the tests ask that of the info button.
class CodecChooser : public testing::Test
{
protected:
    CodecChooser()
        : m_chooser(new Gui::CodecSelectionDialog(IPreset::KEY_FILTER_VIDEO_CODEC, "core"))
        , m_box(Find<QComboBox>(m_chooser.get(), "codecBox"))
        , m_info(Find<QPushButton>(m_chooser.get(), "moreCodecInfoButton"))
    {
        m_chooser->AddNotificationSink(&m_sink);
        m_chooser->show();
    }

    // Resets before it constrains, so a second offer replaces the first. Both steps can reach the
    // sink, which is why tests that count notifications allow for them or clear the record.
    void Offer(const std::string& codecs)
    {
        m_chooser->ResetControls();
        m_chooser->SetConstraints({{IFormatCodec::TAG_CODEC_ID, StandIn::ParseConstraint(codecs)}});
    }

    // Builds the node that the dialog is given and must return: the codec id as a child under the
    // filter key.
    Property Codec(const std::string& codec) const
    {
        Property node(IPreset::KEY_FILTER_VIDEO_CODEC);
        node.SetChildT(IFormatCodec::TAG_CODEC_ID, codec);
        return node;
    }

    const std::string m_path = JoinPath(IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodec::TAG_CODEC_ID);
    boost::intrusive_ptr<Gui::CodecSelectionDialog> m_chooser;
    QComboBox* m_box;
    QPushButton* m_info;
    RecordingSink m_sink;
};

TEST_F(CodecChooser, ListsTheOfferedCodecsThatCanBeEncodedAndSelectsTheFirst)
{
    // The stand-in has no encoder of wmv3, and an external one of amr_nb.
    Offer(R"({"values": ["auto", "wmv3", "h264", "amr_nb", "h264"]})");
    // The codec without an encoder is missing, the external one stays, and the repeated h264 is
    // listed twice, since duplicates are not merged.
    EXPECT_EQ(Items(m_box), QStringList({"Auto", "H.264", "AMR", "H.264"}));
    EXPECT_EQ(m_chooser->GetData(), Codec(IFormatCodec::CODEC_ID_AUTO));
    EXPECT_TRUE(m_info->isVisible());
    // One notification, for the first item becoming current; resetting the still empty box added
    // none.
    EXPECT_THAT(m_sink.paths, testing::ElementsAre(m_path));

    Offer(R"({"values": ["wmv3", "h264"]})");
    EXPECT_EQ(Items(m_box), QStringList({"H.264"}));
    EXPECT_FALSE(m_info->isVisible());
    // Clearing the box, then its first item.
    EXPECT_THAT(m_sink.paths, testing::ElementsAre(m_path, m_path, m_path));
}

TEST_F(CodecChooser, ListsEveryOfferedCodecWithoutACodecFactory)
{
    Core::CoreManager& manager = Core::CoreManager::Instance();
    const auto factory = manager.GetCodecFactory();
    // The factory is missing only while the dialog is constructed and is back before the codecs
    // are offered. That wmv3 is still listed shows that the dialog goes by what it found at
    // construction.
    manager.SetCodecFactory(nullptr);
    const boost::intrusive_ptr<Gui::CodecSelectionDialog> chooser =
        new Gui::CodecSelectionDialog(IPreset::KEY_FILTER_AUDIO_CODEC, "core");
    manager.SetCodecFactory(factory);

    chooser->SetConstraints(
        {{IFormatCodec::TAG_CODEC_ID, StandIn::ParseConstraint(R"({"values": ["wmv3", "h264"]})")}});
    EXPECT_EQ(Items(Find<QComboBox>(chooser.get(), "codecBox")), QStringList({"WMV 9", "H.264"}));
}

TEST_F(CodecChooser, KeepsTheStoredCodecWhenNoneCanBeListed)
{
    Offer(R"({"values": ["h264"]})");
    m_chooser->SetData(Codec("h264"));
    // The only codec on offer cannot be listed, so the box is empty and GetData() must fall back
    // on the stored h264.
    Offer(R"({"values": ["wmv3"]})");
    EXPECT_EQ(m_box->count(), 0);
    EXPECT_FALSE(m_info->isVisible());
    EXPECT_EQ(m_chooser->GetData(), Codec("h264"));
}

TEST_F(CodecChooser, HandsBackTheCodecItWasGiven)
{
    const Conf::ConsumerPtr control = m_chooser->GetControl(IFormatCodec::TAG_CODEC_ID);
    Offer(R"({"values": ["auto", "mpeg4", "h264"]})");
    // The same control object must survive an offer, since a host may hold on to it; an unknown
    // name gives null.
    EXPECT_EQ(m_chooser->GetControl(IFormatCodec::TAG_CODEC_ID), control);
    EXPECT_FALSE(m_chooser->GetControl(""));
    // "auto" was offered first and is already selected, so starting with h264 makes each step a
    // real change.
    for (const std::string codec : {"h264", "auto", "mpeg4"}) {
        m_chooser->SetData(Codec(codec));
        EXPECT_EQ(m_chooser->GetData(), Codec(codec));
        EXPECT_EQ(m_info->isVisible(), codec == IFormatCodec::CODEC_ID_AUTO) << codec;
    }
}

TEST_F(CodecChooser, ExplainsTheAutomaticCodecWhileItIsChosen)
{
    Offer(R"({"values": ["auto", "h264"]})");
    // Drops what the offer itself recorded, so the two paths below come from the two choices.
    m_sink.paths.clear();
    Choose(m_box, "H.264");
    EXPECT_FALSE(m_info->isVisible());
    Choose(m_box, "Auto");
    ASSERT_TRUE(m_info->isVisible());
    EXPECT_THAT(m_sink.paths, testing::ElementsAre(m_path, m_path));

    QTest::mouseClick(m_info, Qt::LeftButton);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), m_info->toolTip());
    EXPECT_TRUE(m_info->toolTip().contains("without re-encoding"));
    // Clicking the button only explains: the record still holds the two choices.
    EXPECT_EQ(m_sink.paths.size(), 2u);
    // The tooltip belongs to the application, not to this dialog, and would stay visible for the
    // next test.
    QToolTip::hideText();
}

TEST_F(CodecChooser, TranslatesItsFormAfterALanguageChangeAndLaysItOutCleanly)
{
    Offer(R"({"values": ["auto", "h264"]})");
    ExpectCleanLayout(*m_chooser, "CodecSelectionDialog");
    const OtherLanguage language;
    EXPECT_EQ(Find<QLabel>(m_chooser.get(), "codecLabel")->text(), "[CodecSelectionDialog] Codec");
    EXPECT_TRUE(m_info->toolTip().startsWith("[CodecSelectionDialog] <html>"));
    // The button has no text, and a language change must not give it one.
    EXPECT_EQ(m_info->text(), "");
    // Checked a second time because the translated texts are longer and need more room.
    ExpectCleanLayout(*m_chooser, "CodecSelectionDialog-translated");
}

} // namespace
} // namespace Zelnor::Test

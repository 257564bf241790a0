/*
 * Drives a name dialog through its line edit and Ok button, then checks the edited preset and the
 * preset list that the dialog was given. Each test starts from a fixture with one built-in and one
 * user preset in the list, and a third preset, still outside it, that is being named. A submitted
 * name is either new, refused, or taken over after a question, and the tests tell these outcomes
 * apart by the name, the tag and the list. The dialog works on the fixture's own list, so changes
 * on either side are seen by the other.
 */
#include "Modal.h"

#include <support/Support.h>

#include <Gui/Tevrin/PresetNameDialog.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;
using testing::ElementsAre;

class NameDialog : public testing::Test
{
protected:
    // The tag is what makes a copy count as a user preset; without it the copy keeps only the new
    // name.
    static Conf::EditablePresetPtr Named(const std::string& id, const std::string& name, bool isUserPreset)
    {
        Conf::EditablePresetPtr preset = CopyOf(BuiltIn(id));
        preset->SetName(name);
        if (isUserPreset)
            preset->AddTag(IPreset::KEY_USER_PRESET);
        return preset;
    }

    QLineEdit* Field() { return Find<QLineEdit>(&dialog, "presetNameEdit"); }
    QPushButton* OkButton() { return Find<QDialogButtonBox>(&dialog)->button(QDialogButtonBox::Ok); }

    /// Types the name and clicks Ok; true when that accepted the dialog.
    bool Submit(const QString& name)
    {
        TypeOver(Field(), name);
        QTest::mouseClick(OkButton(), Qt::LeftButton);
        return dialog.result() == QDialog::Accepted;
    }

    // Members are initialised in this order: the list needs both presets, and the dialog needs the
    // list and the edited preset, so it comes last.
    Conf::PresetPtr builtIn = BuiltIn("mp4-720p");
    Conf::EditablePresetPtr userPreset = Named("mp3-320", "Mine", true);
    Conf::EditablePresetPtr edited = Named("mp4-720p", "My copy", false);
    Conf::PresetList presets{builtIn, userPreset};
    PresetNameDialog dialog{presets, edited, nullptr};
};

TEST_F(NameDialog, OffersThePresetsNameAndRefusesBlankNames)
{
    Show(dialog);
    EXPECT_EQ(Field()->text(), "My copy");
    EXPECT_TRUE(OkButton()->isEnabled());

    for (const char* blank : {"", " ", "\t \t"}) {
        Field()->setText(blank);
        EXPECT_FALSE(OkButton()->isEnabled()) << blank;
    }
    Field()->setText("\n");
    EXPECT_TRUE(OkButton()->isEnabled());
    ExpectCleanLayout(dialog, "name-dialog");

    // The first dialog took its text when it was built, so a second one is needed to show that Ok
    // starts disabled for a blank name.
    edited->SetName(" \t");
    PresetNameDialog blankName(presets, edited, nullptr);
    EXPECT_FALSE(Find<QDialogButtonBox>(&blankName)->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST_F(NameDialog, ANewNameTagsThePresetItselfAndAppendsIt)
{
    Show(dialog);
    // Letter case counts, and blanks are kept.
    ASSERT_TRUE(Submit(" mine "));
    EXPECT_EQ(edited->GetName(), " mine ");
    EXPECT_TRUE(edited->HasTag(IPreset::KEY_USER_PRESET));
    EXPECT_THAT(presets, ElementsAre(builtIn, userPreset, edited));
}

TEST_F(NameDialog, TheNameOfABuiltInPresetIsRefused)
{
    Show(dialog);
    const ModalAnswers answers;
    EXPECT_FALSE(Submit(QString::fromStdString(builtIn->GetName())));

    EXPECT_THAT(answers.alerts, ElementsAre(QString("Preset '%1' can't be modified. Try another preset name.")
                                                .arg(QString::fromStdString(builtIn->GetName()))));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edited->GetName(), "My copy");
    EXPECT_FALSE(edited->HasTag(IPreset::KEY_USER_PRESET));
    EXPECT_THAT(presets, ElementsAre(builtIn, userPreset));
}

TEST_F(NameDialog, TheNameOfAUserPresetReplacesItOnlyWhenTheUserAgrees)
{
    // Only the first preset of a name counts.
    const Conf::EditablePresetPtr namesake = Named("mp3-192", "Mine", false);
    // Added after the dialog was built, yet it must be taken into account when a name is
    // submitted.
    presets.push_back(namesake);
    Show(dialog);

    ModalAnswers answers;
    answers.button = QMessageBox::No;
    EXPECT_FALSE(Submit("Mine"));
    EXPECT_THAT(answers.alerts, ElementsAre("'Mine' preset already exists!\nRewrite this preset?"));
    EXPECT_EQ(edited->GetName(), "My copy");
    EXPECT_THAT(presets, ElementsAre(builtIn, userPreset, namesake));

    // Answering No left the dialog open, so the same one can be submitted again.
    answers.button = QMessageBox::Yes;
    EXPECT_TRUE(Submit("Mine"));
    EXPECT_EQ(edited->GetName(), "Mine");
    EXPECT_TRUE(edited->HasTag(IPreset::KEY_USER_PRESET));
    // The user preset is gone, its untagged namesake stays, and the edited preset goes to the end
    // instead of into the freed place.
    EXPECT_THAT(presets, ElementsAre(builtIn, namesake, edited));
}

TEST_F(NameDialog, CancelChangesNothing)
{
    Show(dialog);
    TypeOver(Field(), "Other");
    QTest::keyClick(Field(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(edited->GetName(), "My copy");
    EXPECT_THAT(presets, ElementsAre(builtIn, userPreset));
}

TEST_F(NameDialog, FollowsTheLanguage)
{
    // The dialog already exists when the language changes, so it has to renew its own texts.
    const OtherLanguage language;
    EXPECT_EQ(dialog.windowTitle(), "[PresetNameDialog] Save Preset As");
    EXPECT_EQ(Find<QLabel>(&dialog, "label")->text(), "[PresetNameDialog] Enter a name for the new custom preset:");
}

} // namespace
} // namespace Zelnor::Test

/*
 * Works the preset dialog through its widgets and checks that what its controls show agrees with
 * what a newly opened storage holds and with what a reopened dialog shows. Helpers find widgets by
 * object name and turn the visible controls into a map from place to text, so that two dialogs can
 * be compared as a whole. The tests start from the built-in preset mp4-720p, and they look a
 * codec's widgets up again after a codec choice instead of keeping pointers across it.
 */
#include "DialogFixture.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>

namespace Zelnor::Test {
namespace {

using Conf::IPreset;
using testing::IsEmpty;

using PresetDialogEdits = DialogTest;

QWidget* Page(const QWidget& dialog, const char* name)
{
    return Find(&dialog, name);
}

// Both stream tabs hold a box of this name, so the search has to start at the page and not at the
// dialog.
QComboBox* CodecBox(const QWidget& dialog, const char* page)
{
    return Find<QComboBox>(Page(dialog, page), "codecBox");
}

/// What every control of the dialog below the preset box shows, by its place in the widget tree.
std::map<QString, QString> Shown(const QWidget& dialog)
{
    std::map<QString, QString> shown;
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        // A control on a tab that is not in front is not visible to the dialog, so one call sees
        // the current tab and what lies outside the tabs.
        if (!control->isVisibleTo(&dialog) || control->objectName() == "presetBox")
            continue;
        QString place = control->objectName();
        for (const QObject* parent = control->parent(); parent != &dialog; parent = parent->parent())
            place = parent->objectName() + '/' + place;

        if (const auto* box = qobject_cast<const QComboBox*>(control))
            shown[place] = box->currentText();
        else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            shown[place] = edit->text();
        else if (const auto* check = qobject_cast<const QCheckBox*>(control))
            shown[place] = check->isChecked() ? "on" : "off";
        else if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
            shown[place] = QString::number(slider->value());
    }
    return shown;
}

std::map<QString, QString> ShownOnEveryTab(const QWidget& dialog)
{
    std::map<QString, QString> shown;
    auto* tabs = Find<QTabWidget>(&dialog, "mediaDataWidget");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // merge keeps an entry that is already there, so a control outside the tabs keeps the text
        // it had on the first tab. The last tab stays in front afterwards.
        shown.merge(Shown(dialog));
    }
    return shown;
}

TEST_F(PresetDialogEdits, WhatTheDialogShowsIsWhatItStores)
{
    // With the advanced settings on, the tuneBox chosen below is visible and so becomes part of
    // the compared map.
    App::Application::Instance().GetSettings()->SetBool("showAdvancedSettings", true);
    const auto dialog = Open(storage->GetPreset("mp4-720p"));
    Show(*dialog);
    ProcessEvents();

    Choose(CodecBox(*dialog, "videoTab"), "H.265");
    ProcessEvents();
    Choose(Find<QComboBox>(Page(*dialog, "videoTab"), "tuneBox"), "Grain");
    auto* progressive = Find<QCheckBox>(dialog.get(), "progressiveRead");
    // A check box takes clicks on its indicator and label, not on the empty rest of a wide widget,
    // hence a point near its left edge.
    QTest::mouseClick(progressive, Qt::LeftButton, {}, QPoint(5, progressive->height() / 2));
    Tabs(*dialog)->setCurrentWidget(Page(*dialog, "audioTab"));
    Choose(CodecBox(*dialog, "audioTab"), "MP3");
    ProcessEvents();
    Choose(Find<QComboBox>(Page(*dialog, "audioTab"), "audioBitrateBox"), "256");
    const std::map<QString, QString> shown = ShownOnEveryTab(*dialog);
    EXPECT_EQ(shown.at("SettingsWidgetFormatMp4/progressiveRead"), "on");
    PressOk(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    const auto stored = UserPresets(OpenStorage());
    ASSERT_EQ(stored.count("Custom *"), 1U);
    const Property& format = stored.at("Custom *")->GetFormat();
    EXPECT_EQ(format[IPreset::KEY_STREAMS]["0"].ChildByPath("videoCodec/codec").GetString(), "hevc");
    // The box counts in kbps and the preset in bits per second: 256 is stored as 256000.
    EXPECT_EQ(format[IPreset::KEY_STREAMS]["1"].ChildByPath("audioCodec/bitrate").GetInt64(), 256000);

    const auto reopened = Open(stored.at("Custom *"));
    Show(*reopened);
    ProcessEvents();
    EXPECT_EQ(ShownOnEveryTab(*reopened), shown);
    EXPECT_THAT(answers.alerts, IsEmpty());
}

TEST_F(PresetDialogEdits, ANewCodecStartsFromItsDefaultsButKeepsTheBitrate)
{
    const auto dialog = Open(storage->GetPreset("mp4-720p"));
    Tabs(*dialog)->setCurrentWidget(Page(*dialog, "audioTab"));
    const auto bitrate = [&dialog] { return Find<QComboBox>(Page(*dialog, "audioTab"), "audioBitrateBox"); };
    Choose(bitrate(), "192");

    Choose(CodecBox(*dialog, "audioTab"), "MP3");
    EXPECT_EQ(bitrate()->currentText(), "192");
    Choose(CodecBox(*dialog, "audioTab"), "AC-3");
    EXPECT_EQ(bitrate()->currentText(), "192");

    SaveAs(*dialog, "Edited");
    // Copied and not bound by reference, because the storage and the map it comes from are
    // temporaries that end with this statement.
    const Property audio = UserPresets(OpenStorage()).at("Edited")->GetFormat()[IPreset::KEY_STREAMS]["1"];
    EXPECT_EQ(audio.ChildByPath("audioCodec/codec").GetString(), "ac3");
    EXPECT_EQ(audio.ChildByPath("audioCodec/bitrate").GetInt64(), 192000);
}

TEST_F(PresetDialogEdits, TheAdvancedToggleShowsAndHidesTheCodecsAdvancedSettings)
{
    const auto dialog = Open(storage->GetPreset("mp4-720p"));
    Show(*dialog);
    QToolButton* toggle = Button(*dialog, "advancedButton");
    const QWidget* tune = Find(Page(*dialog, "videoTab"), "tuneBox");
    ASSERT_TRUE(toggle->isVisible());
    EXPECT_FALSE(tune->isVisible());
    const int height = dialog->height();

    QTest::mouseClick(toggle, Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(tune->isVisible());
    EXPECT_GT(dialog->height(), height);

    // A codec chosen later follows the toggle too.
    Choose(CodecBox(*dialog, "videoTab"), "H.265");
    ProcessEvents();
    EXPECT_TRUE(Find(Page(*dialog, "videoTab"), "tuneBox")->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    ProcessEvents();
    EXPECT_FALSE(Find(Page(*dialog, "videoTab"), "tuneBox")->isVisible());
    // Hiding the settings must also give their room back: the dialog returns to the height that
    // its layout asks for.
    EXPECT_EQ(dialog->height(), dialog->sizeHint().height());
}

} // namespace
} // namespace Zelnor::Test

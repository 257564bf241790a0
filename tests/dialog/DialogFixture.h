#pragma once

#include "Modal.h"

#include <support/Support.h>

#include <Gui/Tevrin/PresetDialog.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

namespace Zelnor::Test {

/// A preset dialog on the stand-in's storage, which holds every built-in preset, and a user who answers
/// its modal windows.
class DialogTest : public testing::Test
{
protected:
    std::unique_ptr<Gui::PresetDialog> Open(const Conf::PresetPtr& initial = nullptr, bool debugMode = false)
    {
        return Open(storage->GetPresets(), initial, debugMode);
    }

    std::unique_ptr<Gui::PresetDialog> Open(const Conf::PresetList& presets, const Conf::PresetPtr& initial,
                                            bool debugMode = false)
    {
        return std::make_unique<Gui::PresetDialog>(storage, presets, initial, debugMode, nullptr);
    }

    static QComboBox* PresetBox(const QWidget& dialog) { return Find<QComboBox>(&dialog, "presetBox"); }
    static QTabWidget* Tabs(const QWidget& dialog) { return Find<QTabWidget>(&dialog, "mediaDataWidget"); }
    static QToolButton* Button(const QWidget& dialog, const QString& name) { return Find<QToolButton>(&dialog, name); }

    static QStringList TabTitles(const QWidget& dialog)
    {
        QStringList titles;
        for (int i = 0; i < Tabs(dialog)->count(); ++i)
            titles << Tabs(dialog)->tabText(i);
        return titles;
    }

    void SaveAs(const QWidget& dialog, const QString& name)
    {
        answers.names.push_back(name);
        QTest::mouseClick(Button(dialog, "saveAsButton"), Qt::LeftButton);
    }

    static void PressOk(QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }

    /// Ticks the MP4 format widget's PSP flag, an edit that every MP4 preset allows.
    static void TickPspMode(QWidget& dialog)
    {
        QToolButton* toggle = Button(dialog, "advancedButton");
        if (!toggle->isChecked())
            QTest::mouseClick(toggle, Qt::LeftButton);
        auto* psp = Find<QCheckBox>(&dialog, "pspMode");
        ASSERT_FALSE(psp->isChecked());
        QTest::mouseClick(psp, Qt::LeftButton, {}, QPoint(5, psp->height() / 2));
        ASSERT_TRUE(psp->isChecked());
    }

    /// The user presets of a storage, by name.
    static std::map<std::string, Conf::PresetPtr> UserPresets(const ClientAPI::PresetStoragePtr& from)
    {
        Conf::PresetList presets;
        from->GetPresetsByTag(Conf::IPreset::KEY_USER_PRESET, presets);
        std::map<std::string, Conf::PresetPtr> byName;
        for (const Conf::PresetPtr& preset : presets)
            byName[preset->GetName()] = preset;
        return byName;
    }

    ClientAPI::PresetStoragePtr storage = OpenStorage();
    ModalAnswers answers;
};

} // namespace Zelnor::Test

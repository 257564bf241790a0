// A host in miniature: it reaches each interface that the library offers, through the installed package alone.

#include <App/Application.h>
#include <Conf/Exception.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>
#include <Gui/Tevrin/ConstraintMerger.h>
#include <Gui/Tevrin/EffectGuiCaptions.h>
#include <Gui/Tevrin/EffectSetupWidget.h>
#include <Gui/Tevrin/PresetDialog.h>
#include <Gui/Tevrin/PresetTreeWidget.h>
#include <Gui/Tevrin/PropertyCheckBox.h>
#include <Gui/Tevrin/PropertyComboBox.h>
#include <Gui/Tevrin/PropertyEditBox.h>
#include <Gui/Tevrin/PropertyRadioGroup.h>
#include <Gui/Tevrin/PropertySlider.h>
#include <Gui/Tevrin/PropertySpinBox.h>
#include <Gui/Tevrin/PropertyTextEdit.h>
#include <Gui/Tevrin/ProxyPropertyComponent.h>
#include <Gui/Tevrin/Settings.h>
#include <Gui/Tevrin/SettingsWidgetAudioResample.h>
#include <Gui/Tevrin/SettingsWidgetVideoResample.h>
#include <Gui/Tevrin/Tevrin.h>
#include <Gui/Tevrin/WidgetGenerator.h>
#include <Proc/Filters.h>
#include <StandIn/Storage.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <iostream>

namespace {

// Failed checks are only counted, so one run reports them all; main turns the count into the exit
// code.
int failures = 0;

void Expect(bool condition, const char* what)
{
    if (!condition) {
        std::cerr << "host: " << what << '\n';
        ++failures;
    }
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Zelnor;
    // Qt needs the application object before the first widget. Being declared first, it is also
    // destroyed last.
    App::Application application(argc, argv);
    // Deletes the folder when it goes out of scope, which is after the storage and the widgets
    // declared below it.
    QTemporaryDir dataFolder;
    application.SetDataFolder(dataFolder.path());

    // The two factories and what they hand out.
    const auto resize = CreateUiHelper(Proc::IFilterResize::CLASS_ID, "", "core");
    // The pointer is tested first, so a missing helper is reported as a failure and does not crash
    // the run.
    Expect(resize && resize->LevelCount() == 1, "a UI helper for the resize filter");
    const auto mp4 = CreateUiHelperFormat(Conf::IFormatFile::FORMAT_MP4, "core");
    Expect(mp4 && mp4->HasSettings() && mp4->GetSettingsFormatWidget(), "a settings widget for MP4");
    try {
        CreateUiHelperFormat("no such format", "core");
        // Reached only if the call above did not throw. An exception of another type is not caught
        // here and ends the program.
        Expect(false, "an unknown format is refused");
    } catch (const Conf::HelperException&) {
    }

    // The browser, bound to the storage, and its pick.
    const ClientAPI::PresetStoragePtr storage = StandIn::OpenPresetStorage(dataFolder.path());
    Gui::PresetTreeWidget browser;
    // Set by name through Qt's property system, so the compiler does not check the spelling.
    browser.setProperty("presetNestedSpacing", 30);
    // Binds the browser to the storage before any tab is shown, as the tabs list its presets.
    browser.Initialize(storage);
    browser.ShowFormats();
    Expect(browser.GetCurrentDisplayMode() == Gui::PresetTreeWidget::DisplayMode::Formats, "the Formats tab");
    browser.ExpandGroup("format_mp4");
    browser.ShowDevices();
    browser.ShowImages();
    browser.ShowSearch();
    browser.ShowLastUsed();
    std::string picked;
    // The signal is overloaded, so its address is ambiguous until qOverload picks the version that
    // carries the id as a string.
    QObject::connect(&browser, qOverload<std::string>(&Gui::PresetTreeWidget::PresetSelected),
                     [&picked](const std::string& id) { picked = id; });
    // Puts one known preset into the history, the one that the search below looks for.
    browser.AddPresetToLastUsedHistory(storage->GetPresets().back()->GetId());
    browser.Redraw();
    browser.RemoveTabItem(QStringLiteral("imagesTab"));
    browser.setVisible(false);
    // The last used tab was the last one shown, so this list should be the history, even after
    // another tab was removed and the browser hidden.
    const auto& lastUsed = browser.GetPresetsSortedList();
    Expect(std::any_of(lastUsed.begin(), lastUsed.end(),
                       [&](const Conf::PresetPtr& preset) { return preset == storage->GetPresets().back(); }),
           "the last used preset is in its tab");

    // The dialog, cancelled: it gives back the preset that it started from.
    Gui::PresetDialog dialog(storage, storage->GetPresets(), storage->GetPresets().front(), false, nullptr);
    dialog.SetTagList({"format_mp4"});
    // exec blocks in an event loop of its own. The timer must be set beforehand: it fires once
    // that loop runs and closes the dialog, which would otherwise wait for a user.
    QTimer::singleShot(0, &dialog, &QDialog::reject);
    dialog.exec();
    Expect(dialog.GetUserPresets().empty(), "no user presets yet");

    // The effect panels: the captions panel inside the set-up frame.
    Gui::EffectSetupWidget frame(nullptr);
    const auto captions = Gui::EffectGuiCaptions::CreateSettingsWidget(&frame);
    Expect(captions && captions->GetEffectName() == "Captions", "the captions panel");
    // The frame must hand back this same panel, and the panel must keep its data while hosted; the
    // check below tests both.
    frame.SetEffectWidget(captions);
    captions->SetData(Core::Property("", std::string("A caption")));
    Expect(frame.EffectWidget() == captions && captions->GetData() == Core::Property("", std::string("A caption")),
           "the set-up frame hosts the captions panel");
    // The cast selects the overload for a plain widget, which a bare nullptr might not do. Without
    // a parent the result is null, not an exception.
    Expect(!Gui::EffectGuiCaptions::CreateSettingsWidget(static_cast<QWidget*>(nullptr)), "no parent, no panel");

    // A widget generated from a description, and the controls, proxy and merger that a host may build on.
    Core::Property description("description");
    // A reference into the description, so the two settings below land in the tree itself and not
    // in a copy.
    Core::Property& entry = description.SetChild("entry");
    // The parameter id is the key under which GetControl finds the finished control; the control
    // type decides what is generated.
    entry.SetChildT(Gui::ISettingsWidget::KEY_PARAMETER_ID, std::string("name"));
    entry.SetChildT(Gui::ISettingsWidget::KEY_CONTROL_TYPE_ID, Gui::ISettingsWidget::CONTROL_TYPE_EDIT);
    const Gui::SettingsWidgetPtr generated = Gui::WidgetGenerator::Create(description, "core");
    Expect(generated && generated->GetControl("name"), "a generated widget");

    // Parent of the controls made below, which it deletes with itself. It is declared before the
    // objects that wrap those controls and so outlives them.
    QWidget form;
    auto* box = new QComboBox(&form);
    const Conf::ConsumerPtr combo = Gui::PropertyComboBox::Create(box, "core");
    // Each Commit closes one set of allowed values. The first set is {a, b} and the second {b}, so
    // applying them leaves the intersection, the single item "b".
    const auto merger = Gui::ConstraintMerger::Create(combo);
    merger->AddValue("a", Core::Property("", "a"));
    merger->AddValue("b", Core::Property("", "b"));
    merger->Commit();
    merger->AddValue("b", Core::Property("", "b"));
    merger->Commit();
    merger->ApplyConstraints();
    Expect(box->count() == 1, "the merger offers what every constraint allows");

    // The function receives the collected values and returns those to offer; returning them
    // unchanged makes the proxy transparent.
    const Conf::ConsumerPtr proxy = Gui::ProxyPropertyComponent::Create(
        combo, [](const Gui::ProxyPropertyComponent::Values& values, int& /*selected*/) { return values; });
    // "b" is the one value that the merger left in the box, so it can be selected.
    proxy->SetValue(Core::Property("", "b"));
    Expect(proxy->GetValue() == Core::Property("", "b"), "the proxy passes values through");

    // The list filters of the resample and frame-rate widgets, for a host's own proxies.
    const Conf::ConsumerPtr rates = Gui::ProxyPropertyComponent::Create(combo, Gui::FilterSampleRateCommit);
    // The box is shared with the merger and the first proxy and still holds "b", which has to go
    // before the rates are added.
    combo->Reset();
    rates->AddValue("48", Core::Property("", 48000LL));
    rates->AddValue("44.1", Core::Property("", 44100LL));
    // The filter works on the complete list, so the order shows only after this call: 48000 was
    // added first, yet 44100 comes out on top.
    rates->Commit();
    Expect(box->itemText(0) == QStringLiteral("44.1"), "the sample rates in ascending order");
    // The filter takes the selected index by reference and therefore needs a variable, although
    // the check looks only at the order.
    int selected = 0;
    const Gui::ProxyPropertyComponent::Values fps{{"25", Core::Property("", Core::Property::Ratio(25))},
                                                  {"24", Core::Property("", Core::Property::Ratio(24))}};
    Expect(Gui::FilterFrameRateCommit(fps, selected).front().first == "24", "the frame rates in ascending order");
    Expect(Gui::IsFormatGroup(std::string(Conf::IPreset::FORMAT_TAG_PREFIX) + "mp4")
               && !Gui::IsDeviceGroup(std::string(Conf::IPreset::FORMAT_TAG_PREFIX) + "mp4"),
           "group tags told apart by their prefixes");

    auto* radio = new QRadioButton(&form);
    // One of each control, each around a fresh widget. A reference count of 1 means that the array
    // holds the only reference and the factory kept none.
    const Conf::ConsumerPtr controls[] = {
        Gui::PropertyCheckBox::Create(new QCheckBox(&form)),
        Gui::PropertyEditBox::Create(new QLineEdit(&form)),
        Gui::PropertyRadioGroup::Create({{Core::Property("", 1LL), radio}}),
        Gui::PropertySlider::Create(new QSlider(&form)),
        Gui::PropertySpinBox::Create(new QSpinBox(&form)),
        Gui::PropertyTextEdit::Create(new QPlainTextEdit(&form), nullptr),
    };
    for (const Conf::ConsumerPtr& control : controls)
        Expect(control && control->GetRefCount() == 1, "a property control");

    const QDoubleValidator range(1, 9, 2);
    const std::unique_ptr<QValidator> ints(Gui::CreateQIntValidator(nullptr));
    // Takes its limits from the given range, so its top must be 9 as well.
    const std::unique_ptr<QDoubleValidator> doubles(Gui::CreateQDoubleValidator(&range, nullptr));
    Expect(ints && doubles->top() == 9, "the validator helpers");
    Expect(Gui::Settings::lastUsedPresetsHistoryLengthDefault == 10, "the settings keys");

    // The success line appears only when no check has failed; otherwise the exit code 1 tells the
    // caller.
    if (failures == 0)
        std::cout << "host: every interface answered\n";
    return failures == 0 ? 0 : 1;
}

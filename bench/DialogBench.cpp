// The preset dialog: switching the shown dialog to a preset, and one edit that re-applies a rule.

#include "Ratio.h"

#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>
#include <Gui/Tevrin/CodecSelectionDialog.h>
#include <Gui/Tevrin/PresetDialog.h>
#include <Gui/Tevrin/Tevrin.h>
#include <Proc/Filters.h>
#include <StandIn/Storage.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <malloc.h>

#include <stdexcept>

namespace Zelnor::Bench {

namespace {

using Conf::IPreset;

Conf::PresetList Presets(const ClientAPI::PresetStoragePtr& storage, std::initializer_list<const char*> ids)
{
    Conf::PresetList presets;
    for (const char* id : ids) {
        if (const Conf::PresetPtr preset = storage->GetPreset(id))
            presets.push_back(preset);
        else
            throw std::logic_error(std::string("No built-in preset ") + id);
    }
    return presets;
}

/// A shown preset dialog over the stand-in's storage, offering the presets of these ids.
struct ShownDialog
{
    explicit ShownDialog(std::initializer_list<const char*> ids)
        : storage(StandIn::OpenPresetStorage(folder.path()))
        , dialog(storage, Presets(storage, ids), nullptr, false, nullptr)
        , presetBox(dialog.findChild<QComboBox*>(QStringLiteral("presetBox")))
    {
        dialog.show();
        QApplication::processEvents();
    }

    QTemporaryDir folder;
    ClientAPI::PresetStoragePtr storage;
    Gui::PresetDialog dialog;
    QComboBox* presetBox;
};

/// Two MP4 presets with H.264 video and AAC audio, shown in turn.
void DialogSwitchLibrary(benchmark::State& state)
{
    ShownDialog shown({"mp4-1080p", "mp4-720p"});
    int index = 0;
    for (auto _ : state) {
        shown.presetBox->setCurrentIndex(++index % 2);
        QApplication::processEvents();
    }
}
BENCHMARK(DialogSwitchLibrary)->Unit(benchmark::kMillisecond);

/// The settings widgets of such a preset, made, shown and deleted without any data or constraints.
void DialogSwitchFloor(benchmark::State& state)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        std::vector<Gui::SettingsWidgetPtr> widgets{
            CreateUiHelperFormat(Conf::IFormatFile::FORMAT_MP4, "core")->GetSettingsFormatWidget(),
            CreateUiHelper(IPreset::KEY_FILTER_VIDEO_CODEC, Conf::IFormatCodecVideo::CODEC_ID_H264, "core")
                ->GetSettingsWidget(0),
            CreateUiHelper(Proc::IFilterResize::CLASS_ID, "", "core")->GetSettingsWidget(0),
            CreateUiHelper(Proc::IFilterFrameRate::CLASS_ID, "", "core")->GetSettingsWidget(0),
            CreateUiHelper(IPreset::KEY_FILTER_AUDIO_CODEC, Conf::IFormatCodecAudio::CODEC_ID_AAC, "core")
                ->GetSettingsWidget(0),
            CreateUiHelper(Proc::IFilterResample::CLASS_ID, "", "core")->GetSettingsWidget(0),
            new Gui::CodecSelectionDialog(IPreset::KEY_FILTER_VIDEO_CODEC, "core", nullptr),
            new Gui::CodecSelectionDialog(IPreset::KEY_FILTER_AUDIO_CODEC, "core", nullptr),
        };
        for (const Gui::SettingsWidgetPtr& widget : widgets)
            layout->addWidget(widget->GetWidgetPtr());
        QApplication::processEvents();
        widgets.clear();
        QApplication::processEvents();
    }
}
BENCHMARK(DialogSwitchFloor)->Unit(benchmark::kMillisecond);

/// An MP4 preset with MP3 audio, whose bitrates follow the sample rate: the rate goes from 44.1 to 22.05 kHz
/// and back.
void DialogEditLibrary(benchmark::State& state)
{
    ShownDialog shown({"mp4-mpeg4"});
    auto* rates = shown.dialog.findChild<QComboBox*>(QStringLiteral("sampleRateBox"));
    const int high = rates->findData(44100LL);
    const int low = rates->findData(22050LL);
    if (high < 0 || low < 0)
        throw std::logic_error("The MP3 preset offers no 44.1 and 22.05 kHz");
    // The rule gives the bitrate box another list at each edit; a benchmark that changed nothing would say so.
    auto* bitrates = shown.dialog.findChild<QComboBox*>(QStringLiteral("audioBitrateBox"));
    rates->setCurrentIndex(low);
    const QString lowest = bitrates ? bitrates->itemText(bitrates->count() - 1) : QString();
    rates->setCurrentIndex(high);
    if (!bitrates || bitrates->itemText(bitrates->count() - 1) == lowest)
        throw std::logic_error("The sample rate no longer decides the MP3 bitrates");
    int edit = 0;
    for (auto _ : state) {
        rates->setCurrentIndex(++edit % 2 ? low : high);
        QApplication::processEvents();
    }
}
BENCHMARK(DialogEditLibrary)->Unit(benchmark::kMillisecond);

/// Memory over 1,000 preset switches, after 50 to warm up.
void DialogSwitchMemory(benchmark::State& state)
{
    ShownDialog shown({"mp4-1080p", "mp4-720p"});
    int index = 0;
    const auto switches = [&](int count) {
        for (int i = 0; i < count; ++i) {
            shown.presetBox->setCurrentIndex(++index % 2);
            QApplication::processEvents();
        }
    };
    double growth = 0;
    for (auto _ : state) {
        switches(50);
        const std::size_t before = mallinfo2().uordblks;
        switches(1000);
        growth = (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before)) / 1000;
    }
    state.counters["heap_bytes_per_switch"] = growth;
}
BENCHMARK(DialogSwitchMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool registered =
    AddRatio({"switching the shown dialog to MP4 / H.264", "DialogSwitchLibrary", "DialogSwitchFloor", 2.0})
    && AddRatio({"one edit that re-applies a rule", "DialogEditLibrary", "DialogSwitchLibrary", 0.1});

} // namespace

} // namespace Zelnor::Bench

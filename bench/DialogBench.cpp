// The preset dialog: switching the shown dialog to a preset, and one edit that re-applies a rule.

#include "Catalog.h"
#include "Ratio.h"

#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>
#include <Gui/Tevrin/CodecSelectionDialog.h>
#include <Gui/Tevrin/PresetDialog.h>
#include <Gui/Tevrin/Tevrin.h>
#include <Gui/Tevrin/UiHelperFilter.h>
#include <Proc/Filters.h>
#include <StandIn/Storage.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QStringListModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <malloc.h>

#include <optional>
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

/// The application style sheet of a run: none, or the demo's, which styles the buttons that the dialog marks
/// and the codec widgets' information buttons. It stays for as long as the object lives.
class HostStyleSheet
{
public:
    enum Sheet { None = 0, Demo = 1 };

    explicit HostStyleSheet(const benchmark::State& state)
    {
        if (state.range(0) != Demo)
            return;
        QFile file(QStringLiteral(":/demo/demo.qss"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::logic_error("The benchmark holds no demo style sheet");
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    }
    HostStyleSheet(const HostStyleSheet&) = delete;
    HostStyleSheet& operator=(const HostStyleSheet&) = delete;
    ~HostStyleSheet() { qApp->setStyleSheet(QString()); }
};

/// Two MP4 presets with H.264 video and AAC audio, shown in turn.
void DialogSwitchLibrary(benchmark::State& state)
{
    const HostStyleSheet sheet(state);
    ShownDialog shown({"mp4-1080p", "mp4-720p"});
    int index = 0;
    for (auto _ : state) {
        shown.presetBox->setCurrentIndex(++index % 2);
        QApplication::processEvents();
    }
}
BENCHMARK(DialogSwitchLibrary)->Arg(HostStyleSheet::None)->Arg(HostStyleSheet::Demo)->Unit(benchmark::kMillisecond);

/// The form that the floors build the six settings widgets of such a preset in: the format's below a tab
/// widget under the form's own style sheet, the stream's on its two pages, each page also holding its codec
/// chooser.
struct FloorForm
{
    explicit FloorForm(QWidget& window)
        : layout(new QVBoxLayout(&window))
    {
        auto* tabs = new QTabWidget;
        tabs->setStyleSheet(QStringLiteral("QTabWidget::tab-bar {\n     alignment: left;\n }"));
        layout->addWidget(tabs);
        const std::string* codecKeys[] = {&IPreset::KEY_FILTER_VIDEO_CODEC, &IPreset::KEY_FILTER_AUDIO_CODEC};
        for (int page = 0; page < 2; ++page) {
            pages[page] = new QWidget;
            auto* pageLayout = new QVBoxLayout(pages[page]);
            pageLayout->addWidget(new Gui::CodecSelectionDialog(*codecKeys[page], "core", pages[page]));
            tabs->addTab(pages[page], page == 0 ? QStringLiteral("Video") : QStringLiteral("Audio"));
        }
    }

    /// The six widgets of an MP4 / H.264 preset, made without data or constraints, each under the page that
    /// shows it.
    std::vector<Gui::SettingsWidgetPtr> MakeWidgets() const
    {
        const auto filter = [](const std::string& key, const std::string& codec, QWidget* page) {
            Gui::SettingsWidgetPtr widget = Gui::UiHelperFilter::Create(key, codec, "core")->GetSettingsWidget(0, page);
            page->layout()->addWidget(widget->GetWidgetPtr());
            return widget;
        };
        const boost::intrusive_ptr<Gui::ISettingsWidgetFormat> format =
            CreateUiHelperFormat(Conf::IFormatFile::FORMAT_MP4, "core")->GetSettingsFormatWidget();
        layout->addWidget(format->GetWidgetPtr());
        return {
            filter(Proc::IFilterResize::CLASS_ID, "", pages[0]),
            filter(IPreset::KEY_FILTER_VIDEO_CODEC, Conf::IFormatCodecVideo::CODEC_ID_H264, pages[0]),
            filter(Proc::IFilterFrameRate::CLASS_ID, "", pages[0]),
            filter(IPreset::KEY_FILTER_AUDIO_CODEC, Conf::IFormatCodecAudio::CODEC_ID_AAC, pages[1]),
            filter(Proc::IFilterResample::CLASS_ID, "", pages[1]),
            format,
        };
    }

    QVBoxLayout* layout;
    QWidget* pages[2] = {};
};

/// A preset switch in bare Qt: the widgets of the last preset are deleted and those of the next made in
/// the shown form, and the event loop runs once, as after the library's switch.
void DialogSwitchFloor(benchmark::State& state)
{
    const HostStyleSheet sheet(state);
    QWidget window;
    const FloorForm form(window);
    window.show();
    QApplication::processEvents();

    std::vector<Gui::SettingsWidgetPtr> widgets;
    for (auto _ : state) {
        widgets.clear();
        widgets = form.MakeWidgets();
        QApplication::processEvents();
    }
}
BENCHMARK(DialogSwitchFloor)->Arg(HostStyleSheet::None)->Arg(HostStyleSheet::Demo)->Unit(benchmark::kMillisecond);

/// The presets that a dialog is opened with: the built-ins (0), or as many synthetic ones. Either list
/// starts with an MP4 / H.264 preset, which the dialog loads.
struct OpenedPresets
{
    explicit OpenedPresets(int count)
        : storage(count == 0 ? StandIn::OpenPresetStorage(folder.path())
                             : StandIn::OpenPresetStorage(folder.path(), SyntheticCatalog(count)))
        , presets(storage->GetPresets())
    {}

    QTemporaryDir folder;
    ClientAPI::PresetStoragePtr storage;
    Conf::PresetList presets;
};

/// Opening the dialog: made, shown, and the event loop run once; closing it is not counted.
void DialogOpenLibrary(benchmark::State& state)
{
    const OpenedPresets opened(static_cast<int>(state.range(0)));
    std::optional<Gui::PresetDialog> dialog;
    for (auto _ : state) {
        dialog.emplace(opened.storage, opened.presets, nullptr, false, nullptr);
        dialog->show();
        QApplication::processEvents();
        state.PauseTiming();
        dialog.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["presets"] = static_cast<double>(opened.presets.size());
}
BENCHMARK(DialogOpenLibrary)->Arg(0)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

/// Opening the same form in bare Qt, with a box above it whose model takes the presets' names in one list, each
/// as the storage gives it (the only source of the text), and which is sized by a length rather than by its
/// names.
void DialogOpenFloor(benchmark::State& state)
{
    const OpenedPresets opened(static_cast<int>(state.range(0)));
    std::optional<QWidget> window;
    std::vector<Gui::SettingsWidgetPtr> widgets;
    for (auto _ : state) {
        window.emplace();
        const FloorForm form(*window);
        auto* box = new QComboBox;
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(23);
        form.layout->insertWidget(0, box);
        QStringList names;
        names.reserve(static_cast<int>(opened.presets.size()));
        for (const Conf::PresetPtr& preset : opened.presets)
            names.append(QString::fromStdString(opened.storage->LocalizedName(preset)));
        auto* model = new QStringListModel(box);
        box->setModel(model);
        model->setStringList(names);
        box->setCurrentIndex(0);
        widgets = form.MakeWidgets();
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        widgets.clear();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(DialogOpenFloor)->Arg(0)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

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

/// The heap over preset switches, after 50 to warm up: what 2,000 switches add, and what each of the next 1,000
/// adds once the first 2,000 have filled what Qt keeps.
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
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks); };
    double first = 0;
    double later = 0;
    for (auto _ : state) {
        switches(50);
        const double start = heap();
        switches(2000);
        const double settled = heap();
        switches(1000);
        first = settled - start;
        later = (heap() - settled) / 1000;
    }
    state.counters["heap_kb_first_2000"] = first / 1024;
    state.counters["heap_bytes_per_switch_after"] = later;
}
BENCHMARK(DialogSwitchMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool registered =
    AddRatio({"switching the shown dialog to MP4 / H.264", "DialogSwitchLibrary/0", "DialogSwitchFloor/0", 1.5})
    && AddRatio({"the same, under the demo's style sheet", "DialogSwitchLibrary/1", "DialogSwitchFloor/1", 1.5})
    && AddRatio({"one edit that re-applies a rule", "DialogEditLibrary", "DialogSwitchLibrary/0", 0.1})
    && AddRatio({"opening the dialog, the 67 built-in presets", "DialogOpenLibrary/0", "DialogOpenFloor/0", 1.5})
    && AddRatio({"opening the dialog, 10,000 presets", "DialogOpenLibrary/10000", "DialogOpenFloor/10000", 1.5})
    && AddRatio({"opening the dialog, 50,000 presets", "DialogOpenLibrary/50000", "DialogOpenFloor/50000", 1.5})
    && AddRatio({"opening with 50,000 against the built-ins", "DialogOpenLibrary/50000", "DialogOpenLibrary/0", 5})
    && AddRatio(
        {"opening growth per 10x, 10,000 to 50,000", "DialogOpenLibrary/50000", "DialogOpenLibrary/10000", 10, 5});

} // namespace

} // namespace Zelnor::Bench

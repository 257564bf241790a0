// The browser's refill and search, beside the floors in Floors.cpp.

#include "Catalog.h"
#include "Ratio.h"

#include <Gui/Tevrin/PresetTreeWidget.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <malloc.h>
#include <time.h>

#include <array>
#include <stdexcept>

namespace Zelnor::Bench {

namespace {

/// The processor time of the calling thread.
double ThreadSeconds()
{
    timespec now{};
    // This clock stands still while the thread waits, and it leaves out the work of other threads.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

/// A shown browser bound to a storage of \a count synthetic presets; it measures what the browser holds.
struct BoundBrowser
{
    explicit BoundBrowser(int count)
        : storage(StandIn::OpenPresetStorage(folder.path(), SyntheticCatalog(count)))
    {
        // The storage already exists here, so the heap it took to open stays out of the figure.
        // Events are run before the second reading, so that work put off until the widget is shown
        // counts too. The growth is divided by count, which must not be 0.
        const std::size_t before = HeapInUse();
        browser = std::make_unique<Gui::PresetTreeWidget>();
        browser->Initialize(storage);
        browser->show();
        QApplication::processEvents();
        bytesPerPreset = static_cast<double>(HeapInUse() - before) / count;
    }

    // The order of these members matters: the folder has to exist before the storage opens in it,
    // and destruction runs backwards, so the browser goes first and the folder last.
    QTemporaryDir folder;
    ClientAPI::PresetStoragePtr storage;
    std::unique_ptr<Gui::PresetTreeWidget> browser;
    double bytesPerPreset = 0;
};

} // namespace

// Measured once, on the first successful call, from a browser of one preset that is destroyed
// again afterwards. The result holds its own values and does not depend on that browser. A
// QApplication has to exist by the first call.
const BrowserShape& ShownBrowser()
{
    static const BrowserShape shape = [] {
        const BoundBrowser bound(1);
        // A page that was never shown has not been given its size.
        bound.browser->ShowSearch();
        QApplication::processEvents();
        const auto* tree = bound.browser->findChild<QTreeWidget*>(QStringLiteral("searchTree"));
        const QTreeWidgetItem* row = tree->topLevelItem(0);
        // The width left for text once the icon, a scroll bar and the frame on both sides are
        // taken off: a window 300 wide with an icon of 16, a bar of 14 and a frame of 1 leaves 300
        // - 16 - 14 - 2 = 268.
        const int textWidth = bound.browser->width() - tree->iconSize().width()
                              - bound.browser->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * tree->lineWidth();
        return BrowserShape{bound.browser->size(),
                            tree->size(),
                            tree->visualItemRect(row).height(),
                            textWidth,
                            textWidth - bound.browser->GetPresetNestedSpacing(),
                            row->data(0, Gui::DescriptionTextRole).toString()};
    }();
    // Rows 20 high need a tree at least 100 high. The test stands outside the cached measurement
    // and runs on each call.
    if (shape.searchTree.height() < 5 * shape.rowHeight)
        throw std::logic_error("The browser's Search tree shows fewer than five rows");
    return shape;
}

namespace {

void RefillLibrary(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BoundBrowser bound(count);
    for (auto _ : state) {
        // Running the events inside the loop also counts whatever Redraw leaves to the event loop.
        bound.browser->Redraw();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["bytes_per_preset"] = bound.bytesPerPreset;
}
// The argument and the minimum time become part of the benchmark's name, as in
// RefillLibrary/1000/min_time:2.000. The ratios at the end of the file use these names, so a
// change here has to be repeated there.
BENCHMARK(RefillLibrary)->Arg(1000)->Arg(10000)->Arg(50000)->MinTime(2)->Unit(benchmark::kMillisecond);

void SearchLibrary(benchmark::State& state)
{
    BoundBrowser bound(static_cast<int>(state.range(0)));
    auto* search = bound.browser->findChild<QLineEdit*>(QStringLiteral("search"));
    std::size_t keystroke = 0;
    for (auto _ : state) {
        // SearchText alternates between two texts, so each call changes the field; setting the
        // same text again would emit no textChanged.
        search->setText(SearchText(keystroke++));
        QApplication::processEvents();
    }
}
BENCHMARK(SearchLibrary)->Arg(1000)->Arg(10000)->Arg(50000)->MinTime(1)->Unit(benchmark::kMillisecond);

/// 50 uses of presets spread over the storage, each recorded as the host records a pick.
void RecordUseLibrary(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BoundBrowser bound(count);
    const Conf::PresetList& presets = bound.storage->GetPresets();
    std::vector<std::string> ids;
    ids.reserve(50);
    // Multiplying before dividing spreads the picks evenly: a list of 1,000 gives the indexes 0,
    // 20, 40 and so on up to 980, and one of 50,000 gives steps of 1,000.
    for (int use = 0; use < 50; ++use)
        ids.push_back(presets.at(static_cast<std::size_t>(use) * presets.size() / 50)->GetId());
    // Each use writes the history to the settings file, whose wait for the disk varies with the machine's
    // other work more than the rest does: the time counted is the processor's.
    for (auto _ : state) {
        const double start = ThreadSeconds();
        for (const std::string& id : ids)
            bound.browser->AddPresetToLastUsedHistory(id);
        state.SetIterationTime(ThreadSeconds() - start);
    }
}
// UseManualTime reports the time passed to SetIterationTime and adds manual_time to the
// benchmark's name.
BENCHMARK(RecordUseLibrary)->Arg(1000)->Arg(50000)->MinTime(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Initialising this constant is what registers the ratios. The chain stops at the first AddRatio
// that returns false, and the entries after it would be skipped. In the growth entries the last
// number equals the ratio of the two preset counts: 10,000 / 1,000 = 10 and 50,000 / 10,000 = 5.
const bool registered =
    AddRatio(
        {"browser refill, 1,000 presets", "RefillLibrary/1000/min_time:2.000", "RefillFloor/1000/min_time:2.000", 1.0})
    && AddRatio({"browser refill, 10,000 presets", "RefillLibrary/10000/min_time:2.000",
                 "RefillFloor/10000/min_time:2.000", 1.0})
    && AddRatio({"browser refill, 50,000 presets", "RefillLibrary/50000/min_time:2.000",
                 "RefillFloor/50000/min_time:2.000", 1.0})
    && AddRatio({"refill growth per 10x, 1,000 to 10,000", "RefillLibrary/10000/min_time:2.000",
                 "RefillLibrary/1000/min_time:2.000", 10, 10})
    && AddRatio({"refill growth per 10x, 10,000 to 50,000", "RefillLibrary/50000/min_time:2.000",
                 "RefillLibrary/10000/min_time:2.000", 10, 5})
    && AddRatio({"50 recorded uses, 50,000 presets", "RecordUseLibrary/50000/min_time:1.000/manual_time",
                 "RecordUseLibrary/1000/min_time:1.000/manual_time", 3})
    && AddRatio({"a search keystroke, 1,000 presets", "SearchLibrary/1000/min_time:1.000",
                 "SearchFloor/1000/min_time:1.000", 1.0})
    && AddRatio({"a search keystroke, 10,000 presets", "SearchLibrary/10000/min_time:1.000",
                 "SearchFloor/10000/min_time:1.000", 1.0})
    && AddRatio({"a search keystroke, 50,000 presets", "SearchLibrary/50000/min_time:1.000",
                 "SearchFloor/50000/min_time:1.000", 1.5})
    && AddRatio({"the same at 10,000, matching every row", "SearchLibrary/10000/min_time:1.000",
                 "SearchEveryRowFloor/10000/min_time:1.000", 1.0})
    // The proxy's view only ever holds the matching rows, where the Search tab keeps every row.
    && AddRatio({"the same at 10,000, against a proxy model", "SearchLibrary/10000/min_time:1.000",
                 "SearchProxyFloor/10000/min_time:1.000", 1.5})
    && AddRatio({"keystroke growth per 10x, 1,000 to 10,000", "SearchLibrary/10000/min_time:1.000",
                 "SearchLibrary/1000/min_time:1.000", 10, 10})
    && AddRatio({"keystroke growth per 10x, 10,000 to 50,000", "SearchLibrary/50000/min_time:1.000",
                 "SearchLibrary/10000/min_time:1.000", 10, 5});

} // namespace

} // namespace Zelnor::Bench

// Merging the offers of the rules on one list setting, beside a bare combo box given the same list.

#include "Ratio.h"

#include <Gui/Tevrin/ConstraintMerger.h>
#include <Gui/Tevrin/PropertyComboBox.h>

#include <benchmark/benchmark.h>

#include <QComboBox>

namespace Zelnor::Bench {

namespace {

/// The values that one rule offers, as two rules on the setting offer them: the same values, each in its order.
void MergeLibrary(benchmark::State& state)
{
    const long long count = state.range(0);
    QComboBox box;
    const boost::intrusive_ptr<Gui::ConstraintMerger> merger =
        Gui::ConstraintMerger::Create(Gui::PropertyComboBox::Create(&box, "core"));
    for (auto _ : state) {
        merger->Reset();
        for (long long i = 0; i < count; ++i)
            merger->AddValue(std::to_string(i), Core::Property("", i));
        merger->Commit();
        for (long long i = count - 1; i >= 0; --i)
            merger->AddValue(std::to_string(i), Core::Property("", i));
        merger->Commit();
        merger->ApplyConstraints();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(MergeLibrary)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void MergeFloor(benchmark::State& state)
{
    const long long count = state.range(0);
    QComboBox box;
    for (auto _ : state) {
        box.clear();
        for (long long i = 0; i < count; ++i)
            box.addItem(QString::number(i), QVariant(i));
        box.setCurrentIndex(-1);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(MergeFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

const bool registered =
    AddRatio({"merging two rules' lists of 10,000 values", "MergeLibrary/10000", "MergeFloor/10000", 2.0})
    && AddRatio({"merge of 10,000 against 1,000 values", "MergeLibrary/10000", "MergeLibrary/1000", 12});

} // namespace

} // namespace Zelnor::Bench

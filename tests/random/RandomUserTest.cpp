// A user who does random things with the preset dialog and the preset browser, and the checks that hold after
// each of them.
//
// Each seed is one test: it opens a fresh data folder, a storage, a bound browser and a dialog in debug mode,
// and runs a number of random actions. A second pool of the same seeds starts with presets from elsewhere: built-ins
// changed at random places by the shared table of mutations (values of every odd kind, missing and extra settings,
// leaves for nodes, codecs that do not belong, DVDs). Typed edits draw odd texts from that table too. A third pool
// gives the dialog and the browser a storage that does what a real host's may, drawn by the seed: it announces
// changes or finds new presets from inside its reads, throws the host's exception or a plain one (now and then, or
// always for one preset, tag or group kind, or on every write), lists a null preset, holds user presets that the
// dialog was not given, and has presets stored by another part of the host. After each action nothing may have
// warned or thrown, the dialog's editable copy must hold what its controls show, the browser's five tabs must
// hold exactly the groups and rows that the storage gives (leaving out what it cannot read; after a read that
// failed once, until the next refill, at least no row twice), and the storage may have changed only as that
// action allows: no stored preset is gone or changed unless the user deleted it, OK stored its edit, or Save as
// replaced it after the user answered Yes. After each load every setting holds a value of its kind in the host's
// defaults, and an OK without an edit in a new dialog is never refused: it returns the preset itself exactly when
// the load changed nothing. A preset that was stored holds its settings in their kinds and, opened in a new
// dialog, also after the storage was opened again, and OK'd without an edit, returns itself byte for byte. A
// failure names its seed and the actions up to it, also where it ends the process.
//
// TEVRIN_RANDOM_SEEDS (a count from seed 1, or first-last) and TEVRIN_RANDOM_ACTIONS (per seed, in every pool) set
// the amount of work; TEVRIN_RANDOM_SEEDS=17-17 replays seed 17, and --gtest_filter='*OddStorage*' (or
// '*ShowsAndStores*', '*Elsewhere*') picks a pool.

#include "RandomUser.h"

namespace Zelnor::Test {
namespace {

/// The seeds that the tests run without a setting.
const std::vector<unsigned> FIXED_SEEDS = {1, 2, 3, 4};
constexpr int FIXED_ACTIONS = 100;
/// A preset from elsewhere is stored again as an edit by the OK that each of its loads is checked with, and
/// each store is checked in two more dialogs: the runs from elsewhere are shorter, to take as long.
constexpr int FIXED_FOREIGN_ACTIONS = 60;
constexpr int FIXED_ODD_ACTIONS = 80;

int Actions(int fixed)
{
    const int actions = qEnvironmentVariableIntValue("TEVRIN_RANDOM_ACTIONS");
    return actions > 0 ? actions : fixed;
}

std::vector<unsigned> Seeds()
{
    const QString setting = qEnvironmentVariable("TEVRIN_RANDOM_SEEDS");
    if (setting.isEmpty())
        return FIXED_SEEDS;
    std::vector<unsigned> seeds;
    const QStringList range = setting.split('-');
    const unsigned first = range.size() == 2 ? range[0].toUInt() : 1;
    const unsigned last = range.size() == 2 ? range[1].toUInt() : setting.toUInt();
    for (unsigned seed = first; seed <= last && seed >= first; ++seed)
        seeds.push_back(seed);
    return seeds;
}

class RandomUserTest : public testing::TestWithParam<unsigned>
{};

TEST_P(RandomUserTest, KeepsEverySettingThatItShowsAndStores)
{
    RandomUser user(GetParam());
    user.Run(Actions(FIXED_ACTIONS));
}

TEST_P(RandomUserTest, KeepsWhatItShowsOfPresetsFromElsewhere)
{
    RandomUser user(GetParam(), RandomUser::Pool::Foreign);
    user.Run(Actions(FIXED_FOREIGN_ACTIONS));
}

TEST_P(RandomUserTest, KeepsEveryPresetOfAnOddStorage)
{
    RandomUser user(GetParam(), RandomUser::Pool::Odd);
    user.Run(Actions(FIXED_ODD_ACTIONS));
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomUserTest, testing::ValuesIn(Seeds()),
                         [](const testing::TestParamInfo<unsigned>& info) { return std::to_string(info.param); });

} // namespace
} // namespace Zelnor::Test

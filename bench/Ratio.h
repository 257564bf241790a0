#pragma once

#include <string>
#include <vector>

namespace Zelnor::Bench {

/// One line of the table that closes a run: the library's benchmark, its floor, and the ratio allowed.
///
/// A growth sets the library's work on \a library presets against the same work on fewer, \a floor: with
/// \a presetsFactor, how many times as many, the line gives the factor per ten times as many presets.
struct Ratio
{
    std::string work;
    std::string library;
    std::string floor;
    double target;
    double presetsFactor = 0;
};

/// Registered by the units that define the benchmarks, before main() runs.
std::vector<Ratio>& Ratios();

inline bool AddRatio(Ratio ratio)
{
    Ratios().push_back(std::move(ratio));
    return true;
}

} // namespace Zelnor::Bench

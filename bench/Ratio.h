#pragma once

#include <string>
#include <vector>

namespace Zelnor::Bench {

/// One line of the table that closes a run: the library's benchmark, its floor, and the ratio allowed.
struct Ratio
{
    std::string work;
    std::string library;
    std::string floor;
    double target;
};

/// Registered by the units that define the benchmarks, before main() runs.
std::vector<Ratio>& Ratios();

inline bool AddRatio(Ratio ratio)
{
    Ratios().push_back(std::move(ratio));
    return true;
}

} // namespace Zelnor::Bench

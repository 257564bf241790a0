#pragma once

#include <StandIn/Storage.h>

namespace Zelnor::Bench {

/// \a count presets, each in one format group and one device group, named "Preset 1" and so on.
StandIn::PresetCatalog SyntheticCatalog(int count);

/// The names of the presets of SyntheticCatalog(count).
std::vector<std::string> SyntheticNames(int count);

} // namespace Zelnor::Bench

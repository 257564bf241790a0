#pragma once

#include <StandIn/Storage.h>

#include <QString>

namespace Zelnor::Bench {

/// \a count presets, each in one format group and one device group, named "Preset 1" and so on.
StandIn::PresetCatalog SyntheticCatalog(int count);

/// The names of the presets of SyntheticCatalog(count).
std::vector<std::string> SyntheticNames(int count);

/// The search texts that a keystroke benchmark types in turn, \a keystroke counting from 0. Each holds the
/// other or is held by it, as while a user types and deletes; they match 111 and 1,112 of 10,000 names.
QString SearchText(std::size_t keystroke);

} // namespace Zelnor::Bench

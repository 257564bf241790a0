#pragma once

#include <ClientAPI/PresetStorage.h>

#include <QString>

#include <map>

/// What only the stand-in host offers, to the programs that run on it. The library uses none of it.
namespace Zelnor::StandIn {

/// What a storage holds before the user saves anything.
struct PresetCatalog
{
    Conf::PresetList presets;
    /// The group tags of each group kind, in display order.
    std::map<std::string, std::vector<std::string>> groups;
};

ZELNOR_HOST_EXPORT const PresetCatalog& BuiltInPresets();

/// Opens the storage whose user presets lie, one file each, under \a dataFolder.
ZELNOR_HOST_EXPORT ClientAPI::PresetStoragePtr OpenPresetStorage(const QString& dataFolder,
                                                                 const PresetCatalog& builtIn = BuiltInPresets());

} // namespace Zelnor::StandIn

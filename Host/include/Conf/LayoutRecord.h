#pragma once

#include <ZelnorHostExport.h>

#include <cstdint>
#include <string>

namespace Zelnor::Conf {

/// A channel layout: its mask of speakers and the name under which presets store it.
struct ZELNOR_HOST_EXPORT LayoutRecord
{
    std::uint64_t layout;
    std::string name;

    /// Never null: 0 and unknown masks give the layout that keeps the input's channels.
    static const LayoutRecord* Find(std::uint64_t layout);
};

} // namespace Zelnor::Conf

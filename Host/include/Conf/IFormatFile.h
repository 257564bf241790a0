/*
 * Shares the spelling of format node keys and some values between readers and writers. Property
 * looks children up by name: reading a missing key throws, while SetChildT appends a new child.
 */
#pragma once

#include <ZelnorHostExport.h>

#include <string>

namespace Zelnor::Conf {

/// The keys and values of a preset's format node.
struct ZELNOR_HOST_EXPORT IFormatFile
{
    static const std::string TAG_CONTAINER;
    static const std::string FORMAT_AVI;
    static const std::string FORMAT_DVD;
    static const std::string FORMAT_IMAGE2;
    static const std::string FORMAT_MP3;
    static const std::string FORMAT_MP4;

    static const std::string TAG_DVD_STANDARD;
    static const std::string DVD_STANDARD_PAL;
    static const std::string TAG_DISK_SIZE;
    static const std::string TAG_PROGRESSIVE_READ;
    static const std::string TAG_PSP_MODE;
};

} // namespace Zelnor::Conf

#pragma once

#include <ZelnorHostExport.h>

#include <string>

namespace Zelnor::Conf {

/// The keys and values of a codec node. Bitrates are in bits per second.
struct ZELNOR_HOST_EXPORT IFormatCodec
{
    static const std::string TAG_CODEC_ID;
    static const std::string CODEC_ID_AUTO;

    static const std::string TAG_BITRATE_MODE;
    static const std::string TAG_BITRATE_MODE_CBR;
    static const std::string TAG_BITRATE_MODE_CBR_AUTO;
    static const std::string TAG_BITRATE_MODE_VBR;
    static const std::string TAG_BITRATE;
    static const std::string TAG_QUALITY;

    static const std::string TAG_CODEC_OPTIONS_ENCODE;
    static const std::string TAG_PROFILE;
    static const std::string TAG_PRESET;
    static const std::string TAG_MULTIPASS_ENCODING;

    /// The end of the scale of TAG_QUALITY, on which 0 is the best.
    static const int MAX_QUALITY;
};

/// Whether a program outside the codec factory encodes this codec.
ZELNOR_HOST_EXPORT bool IsExternalEncoder(const std::string& codecId);

} // namespace Zelnor::Conf

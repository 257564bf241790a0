/*
 * Gives code that handles audio stream settings shared names for setting keys and codec
 * identifiers. These are static string objects, not compile-time constants: they cannot be case
 * labels, and a static initialiser in another source file must not count on their being
 * constructed yet.
 */
#pragma once

#include <ZelnorHostExport.h>

#include <string>

namespace Zelnor::Conf {

/// The keys of an audio stream's settings, and the audio codecs.
struct ZELNOR_HOST_EXPORT IFormatCodecAudio
{
    static const std::string TAG_SAMPLE_RATE;
    static const std::string TAG_LAYOUT;
    static const std::string TAG_CH_LAYOUT_UNKNOWN;

    static const std::string CODEC_ID_AAC;
    static const std::string CODEC_ID_AC3;
    static const std::string CODEC_ID_ALAC;
    static const std::string CODEC_ID_AMR_NB;
    static const std::string CODEC_ID_FLAC;
    static const std::string CODEC_ID_MP2;
    static const std::string CODEC_ID_MP3;
    static const std::string CODEC_ID_VORBIS;
    static const std::string CODEC_ID_WMAV2;
    // Byte order is part of the identifier for samples wider than one byte, so a 16-bit codec has
    // an LE and a BE entry, while 8-bit samples need just one.
    static const std::string CODEC_ID_PCM_S8;
    static const std::string CODEC_ID_PCM_S16LE;
    static const std::string CODEC_ID_PCM_S16BE;
    static const std::string CODEC_ID_PCM_S24LE;
    static const std::string CODEC_ID_PCM_S24BE;
    static const std::string CODEC_ID_PCM_S32LE;
    static const std::string CODEC_ID_PCM_S32BE;
    static const std::string CODEC_ID_PCM_U8;
    static const std::string CODEC_ID_PCM_U16LE;
    static const std::string CODEC_ID_PCM_U16BE;
    static const std::string CODEC_ID_PCM_U24LE;
    static const std::string CODEC_ID_PCM_U24BE;
    static const std::string CODEC_ID_PCM_U32LE;
    static const std::string CODEC_ID_PCM_U32BE;
};

} // namespace Zelnor::Conf

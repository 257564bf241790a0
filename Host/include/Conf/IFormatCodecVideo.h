#pragma once

#include <ZelnorHostExport.h>

#include <string>

namespace Zelnor::Conf {

/// The keys of a video stream's settings, and the video and image codecs.
struct ZELNOR_HOST_EXPORT IFormatCodecVideo
{
    static const std::string TAG_WIDTH;
    static const std::string TAG_HEIGHT;
    static const std::string TAG_FPS;
    static const std::string TAG_ASPECTX;
    static const std::string TAG_ASPECTY;
    static const std::string TAG_X264_TUNE;
    static const std::string TAG_X265_TUNE;

    static const std::string CODEC_ID_FLV1;
    static const std::string CODEC_ID_H263;
    static const std::string CODEC_ID_H264;
    static const std::string CODEC_ID_H265;
    static const std::string CODEC_ID_JPEG;
    static const std::string CODEC_ID_MJPEG;
    static const std::string CODEC_ID_MPEG1VIDEO;
    static const std::string CODEC_ID_MPEG2VIDEO;
    static const std::string CODEC_ID_MPEG4;
    static const std::string CODEC_ID_PRORES;
    static const std::string CODEC_ID_THEORA;
    static const std::string CODEC_ID_VP8;
    static const std::string CODEC_ID_VP9;
    static const std::string CODEC_ID_WMV2;
    static const std::string CODEC_ID_WMV3;

    static const std::string CODEC_ID_BMP;
    static const std::string CODEC_ID_DPX;
    static const std::string CODEC_ID_GIF;
    static const std::string CODEC_ID_JPEG2000;
    static const std::string CODEC_ID_JPEGLS;
    static const std::string CODEC_ID_PAM;
    static const std::string CODEC_ID_PBM;
    static const std::string CODEC_ID_PCX;
    static const std::string CODEC_ID_PGM;
    static const std::string CODEC_ID_PGMYUV;
    static const std::string CODEC_ID_PNG;
    static const std::string CODEC_ID_PPM;
    static const std::string CODEC_ID_SGI;
    static const std::string CODEC_ID_TARGA;
    static const std::string CODEC_ID_TIFF;
    static const std::string CODEC_ID_XBM;
    static const std::string CODEC_ID_XWD;

    /// The aspect, in lowest terms, at which a picture with such pixels shows.
    /// Both conversions leave their results alone when there is no such aspect.
    static void PixelToFrameAspect(unsigned width, unsigned height, unsigned pixelX, unsigned pixelY, unsigned& frameX,
                                   unsigned& frameY);
    /// The pixel aspect, in lowest terms, with which a picture shows at the given aspect.
    static void FrameToPixelAspect(unsigned width, unsigned height, unsigned frameX, unsigned frameY, unsigned& pixelX,
                                   unsigned& pixelY);
};

} // namespace Zelnor::Conf

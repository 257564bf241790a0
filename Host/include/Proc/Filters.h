#pragma once

#include <ZelnorHostExport.h>

#include <boost/rational.hpp>

#include <string>

namespace Zelnor::Proc {

/// The key of the resize filter in a video stream node.
struct ZELNOR_HOST_EXPORT IFilterResize
{
    static const std::string CLASS_ID;
};

/// The key of the frame-rate filter in a video stream node.
struct ZELNOR_HOST_EXPORT IFilterFrameRate
{
    static const std::string CLASS_ID;
};

/// The key of the resample filter in an audio stream node.
struct ZELNOR_HOST_EXPORT IFilterResample
{
    static const std::string CLASS_ID;
};

/// The key of the node inside the resample filter.
struct ZELNOR_HOST_EXPORT IResample
{
    static const std::string CLASS_ID;
};

/// The key of the node inside the resize filter, and that node's keys and values.
struct ZELNOR_HOST_EXPORT IResize
{
    static const std::string CLASS_ID;

    static const std::string FRAME_SIZE_MODE;
    static const std::string FRAME_SIZE_ORIGINAL;
    static const std::string FRAME_SIZE_HALF_ORIGINAL;
    static const std::string FRAME_SIZE_QUARTER_ORIGINAL;
    static const std::string FRAME_SIZE_CUSTOM;

    static const std::string METHOD;
    static const std::string MODE;
    static const std::string MODE_AUTO;
    static const std::string MODE_CROP;
    static const std::string MODE_LETTERBOX;
    static const std::string MODE_STRETCH;
    static const std::string MODE_SMART_FIT;
    static const std::string MODE_UP_TO;
};

struct ZELNOR_HOST_EXPORT SettingsFilterFrameRate
{
    /// The frame rate that stands for keeping the input's.
    static const boost::rational<long long> MARK_USE_ORIGINAL_FRAMERATE;
};

} // namespace Zelnor::Proc

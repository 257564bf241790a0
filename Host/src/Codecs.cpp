/*
 * Looks up facts about codecs in encoders.json and converts between frame and pixel aspect ratios.
 * The codec factory, ImageExtension() and IsExternalEncoder() each ask CodecFact() for one fact,
 * and a codec that the file lacks yields an empty or false answer. Both aspect conversions pass
 * 64-bit products to ReduceInto(), which cancels the common factor.
 */
#include "Codecs.h"

#include "Json.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/LayoutRecord.h>
#include <Core/CoreManager.h>
#include <Core/RefCounted.h>

#include <array>
#include <limits>
#include <numeric>

namespace Zelnor {

namespace {

template <class T>
T CodecFact(const std::string& codecId, const std::string& fact)
{
    // A static in a template exists once per T, so the file is read once for each requested type,
    // not once overall.
    static const Json codecs = ReadDataFile("encoders.json");
    const auto codec = codecs.find(codecId);
    return codec != codecs.end() ? codec->value(fact, T()) : T();
}

class CodecFactory final : public RefCounted<Core::ICodecFactory>
{
public:
    std::vector<std::string> FindCodecs(const std::string& codecId, bool software, bool /*hardware*/) const override
    {
        return software ? CodecFact<std::vector<std::string>>(codecId, "encoders") : std::vector<std::string>();
    }
};

// Leaves both results untouched when a term is zero or a reduced term does not fit into unsigned,
// so callers must give them a meaningful value beforehand.
void ReduceInto(std::uint64_t x, std::uint64_t y, unsigned& resultX, unsigned& resultY)
{
    if (x == 0 || y == 0)
        return;
    const std::uint64_t divisor = std::gcd(x, y);
    if (std::max(x, y) / divisor > std::numeric_limits<unsigned>::max())
        return;
    resultX = static_cast<unsigned>(x / divisor);
    resultY = static_cast<unsigned>(y / divisor);
}

} // namespace

std::string ImageExtension(const std::string& codecId)
{
    return CodecFact<std::string>(codecId, "extension");
}

Core::CoreManager::CoreManager()
    : m_codecFactory(new CodecFactory)
{}

Core::CoreManager& Core::CoreManager::Instance()
{
    static CoreManager manager;
    return manager;
}

namespace Conf {

bool IsExternalEncoder(const std::string& codecId)
{
    return CodecFact<bool>(codecId, "external");
}

void IFormatCodecVideo::PixelToFrameAspect(unsigned width, unsigned height, unsigned pixelX, unsigned pixelY,
                                           unsigned& frameX, unsigned& frameY)
{
    // Widening before the multiplication keeps the product from wrapping. 720x576 with 16:15
    // pixels gives 11520:8640, which reduces to 4:3.
    ReduceInto(std::uint64_t{width} * pixelX, std::uint64_t{height} * pixelY, frameX, frameY);
}

void IFormatCodecVideo::FrameToPixelAspect(unsigned width, unsigned height, unsigned frameX, unsigned frameY,
                                           unsigned& pixelX, unsigned& pixelY)
{
    // The inverse: 720x576 shown at 4:3 gives 2304:2160, which reduces to 16:15.
    ReduceInto(std::uint64_t{height} * frameX, std::uint64_t{width} * frameY, pixelX, pixelY);
}

const LayoutRecord* LayoutRecord::Find(std::uint64_t layout)
{
    static const std::array<LayoutRecord, 4> records{
        {{0, IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN}, {0x4, "mono"}, {0x3, "stereo"}, {0x3f, "5.1"}}};
    for (const LayoutRecord& record : records) {
        if (record.layout == layout)
            return &record;
    }
    // An unlisted layout gets the first record instead of null, so the "unknown" record must stay
    // in front.
    return &records.front();
}

} // namespace Conf

} // namespace Zelnor

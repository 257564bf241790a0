#include <support/Rules.h>
#include <support/Support.h>

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Core/CoreManager.h>
#include <Proc/Filters.h>

#include <QFile>

#include <nlohmann/json.hpp>

#include <array>
#include <random>

// Every setting that the rules let a user store must be one that the real encoders take as it is set: not
// refused, and not quietly changed. The limits below were read off the encoders themselves (their own
// messages, and encodings of a test picture and tone checked stream by stream), not off the rules.

namespace Zelnor::Test {
namespace {

using Conf::IFormatCodec;
using Conf::IFormatCodecAudio;
using Conf::IFormatCodecVideo;
using Conf::IPreset;

/// "Keep the input's" settings are judged for the usual source: 1920 x 1080 at 25 frames a second, with
/// stereo sound at 48 kHz.
constexpr long long kInputRate = 48000;
constexpr int kInputChannels = 2;
constexpr long long kInputWidth = 1920;
constexpr long long kInputHeight = 1080;
constexpr double kInputFps = 25;

struct Sound
{
    long long rate;
    int channels;
    std::optional<long long> bitrate; ///< None when the encoder aims at a quality instead.
};

struct Picture
{
    long long width;
    long long height;
    double fps;
};

/// Empty when the encoder takes the settings as they are, else what it does instead.
using Verdict = std::string;

bool OneOf(long long value, std::initializer_list<long long> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

Verdict Refuse(const std::string& why, long long value)
{
    return why + " " + std::to_string(value);
}

Verdict MpegAudio(const Sound& sound, bool layer3)
{
    if (sound.channels > 2)
        return Refuse("downmixed to stereo:", sound.channels);
    if (!sound.bitrate)
        return {};
    const long long kbps = *sound.bitrate / 1000;
    // The bitrate tables of MPEG-1 (32 kHz and up), MPEG-2 (16 to 24 kHz) and, for layer III, MPEG-2.5.
    if (sound.rate >= 32000) {
        const bool listed = layer3 ? OneOf(kbps, {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320})
                                   : OneOf(kbps, {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384});
        return listed ? Verdict() : Refuse("not in the MPEG-1 bitrate table, kbps:", kbps);
    }
    if (sound.rate >= 16000) {
        return OneOf(kbps, {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160})
                   ? Verdict()
                   : Refuse("not in the MPEG-2 bitrate table, kbps:", kbps);
    }
    return kbps <= 64 && kbps % 8 == 0 ? Verdict() : Refuse("written at 64 kbps instead of", kbps);
}

/// The range of bitrates, in kbps, that libvorbis sets up at a rate and a channel count; tried at 32, 48, 64,
/// 96, 128, 160, 192, 256 and 320 kbps ("encoder setup failed" outside it).
std::optional<std::pair<long long, long long>> VorbisBitrates(long long rate, int channels)
{
    static const std::map<std::pair<long long, int>, std::pair<long long, long long>> ranges{
        {{8000, 1}, {32, 32}},    {{8000, 2}, {32, 64}},   {{8000, 6}, {48, 192}},  {{11025, 1}, {32, 48}},
        {{11025, 2}, {32, 96}},   {{11025, 6}, {96, 256}}, {{12000, 1}, {32, 48}},  {{12000, 2}, {32, 96}},
        {{12000, 6}, {96, 256}},  {{16000, 1}, {32, 96}},  {{16000, 2}, {32, 192}}, {{16000, 6}, {96, 320}},
        {{22050, 1}, {32, 64}},   {{22050, 2}, {32, 160}}, {{22050, 6}, {96, 320}}, {{24000, 1}, {32, 64}},
        {{24000, 2}, {32, 160}},  {{24000, 6}, {96, 320}}, {{32000, 1}, {32, 160}}, {{32000, 2}, {48, 320}},
        {{32000, 6}, {192, 320}}, {{44100, 1}, {32, 192}}, {{44100, 2}, {48, 320}}, {{44100, 6}, {96, 320}},
        {{48000, 1}, {32, 192}},  {{48000, 2}, {48, 320}}, {{48000, 6}, {96, 320}}, {{64000, 6}, {96, 320}}};
    const auto range = ranges.find({rate, channels});
    return range != ranges.end() ? std::optional(range->second) : std::nullopt;
}

Verdict Encodes(const std::string& codec, const Sound& sound)
{
    const auto rates = [&](std::initializer_list<long long> taken) {
        return OneOf(sound.rate, taken) ? Verdict() : Refuse("sample rate refused:", sound.rate);
    };
    const auto channels = [&](int most) {
        return sound.channels <= most ? Verdict() : Refuse("too many channels:", sound.channels);
    };
    const auto first = [](std::initializer_list<Verdict> verdicts) {
        const auto found = std::find_if(verdicts.begin(), verdicts.end(), [](const Verdict& v) { return !v.empty(); });
        return found != verdicts.end() ? *found : Verdict();
    };

    if (codec == "aac") {
        // At most 6144 bits a channel in a frame of 1024 samples; more is clamped to that.
        const bool fits = !sound.bitrate || *sound.bitrate * 1024 <= 6144LL * sound.channels * sound.rate;
        return first({rates({7350, 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 64000, 88200, 96000}),
                      fits ? Verdict() : Refuse("clamped: more than 6144 bits a channel in a frame at", sound.rate)});
    }
    if (codec == "ac3")
        return first({rates({32000, 44100, 48000}), channels(6)});
    if (codec == "mp2")
        return first({rates({16000, 22050, 24000, 32000, 44100, 48000}), MpegAudio(sound, false)});
    if (codec == "mp3") {
        return first({rates({8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000}), MpegAudio(sound, true)});
    }
    if (codec == "vorbis") {
        const auto range = VorbisBitrates(sound.rate, sound.channels);
        if (!range)
            return Refuse("no Vorbis set-up at this rate and channel count:", sound.rate);
        const bool fits =
            !sound.bitrate || (*sound.bitrate >= range->first * 1000 && *sound.bitrate <= range->second * 1000);
        return fits ? Verdict() : Refuse("encoder setup failed at", sound.rate);
    }
    if (codec == "wmav2") {
        return first({sound.rate <= 48000 ? Verdict() : Refuse("sample rate too high:", sound.rate), channels(2)});
    }
    if (codec == "amr_nb") {
        // From the standard: narrow band only, and the eight modes.
        const bool mode = !sound.bitrate || OneOf(*sound.bitrate, {4750, 5150, 5900, 6700, 7400, 7950, 10200, 12200});
        return first({rates({8000}), channels(1), mode ? Verdict() : Refuse("no such AMR mode:", *sound.bitrate)});
    }
    if (codec == "flac" || codec == "alac" || codec == "pcm_s16le")
        return channels(6);
    return "no limits known for " + codec;
}

/// What a container refuses of an audio stream that its encoder took.
Verdict Muxes(const std::string& container, const std::string& codec, const Sound& sound)
{
    if (codec == "mp3" && container == "mp4" && sound.rate < 16000)
        return Refuse("muxing mp3 is not standard at", sound.rate);
    if (codec == "mp3" && container == "flv" && !OneOf(sound.rate, {11025, 22050, 44100, 48000}))
        return Refuse("FLV does not support the sample rate", sound.rate);
    // The program stream's audio buffer: a larger frame is muxed only with "packet too large" and underflows.
    if (codec == "ac3" && (container == "dvd" || container == "mpeg") && sound.bitrate && *sound.bitrate > 448000)
        return Refuse("an MPEG program stream takes AC-3 up to 448 kbps, not", *sound.bitrate);
    return {};
}

/// What the encoders do with a pixel aspect, whatever the frame.
Verdict Signals(const std::string& codec, long long aspectX, long long aspectY)
{
    const long long most = std::max(aspectX, aspectY);
    if (std::min(aspectX, aspectY) < 1)
        return Refuse("the aspect filter refuses a pixel aspect term of", std::min(aspectX, aspectY));
    // The sequence headers of H.264 and H.265 hold each term in 16 bits; MPEG-4 Part 2 and H.263 in 8 bits,
    // and their encoder replaces a larger aspect by a near one, with a warning.
    if ((codec == "mpeg4" || codec == "h263") && most > 255)
        return Refuse("pixel aspect reduced to terms of at most 255, from", most);
    if ((codec == "h264" || codec == "hevc") && most > 65535)
        return Refuse("pixel aspect reduced to terms of at most 65535, from", most);
    return {};
}

Verdict Encodes(const std::string& codec, const Picture& picture)
{
    const long long w = picture.width;
    const long long h = picture.height;
    const auto even = [&](bool width, bool height) {
        return (width && w % 2 != 0) || (height && h % 2 != 0) ? Refuse("odd frame size:", w % 2 != 0 ? w : h)
                                                               : Verdict();
    };
    const auto atMost = [&](long long side) {
        return w > side || h > side ? Refuse("frame size too large:", std::max(w, h)) : Verdict();
    };
    const std::array mpegRates{24000.0 / 1001, 24.0, 25.0, 30000.0 / 1001, 30.0, 50.0, 60000.0 / 1001, 60.0};
    const bool mpegRate = std::any_of(mpegRates.begin(), mpegRates.end(),
                                      [&](double rate) { return std::abs(rate - picture.fps) < 1e-9; });

    if (codec == "h264")
        return even(true, true);
    if (codec == "hevc") {
        // With a side under 32 pixels, x265 opens at no size with its placebo preset, and at most 4208 pixels on
        // the other side with the others.
        return std::min(w, h) < 32 ? Refuse("x265 cannot open a side of", std::min(w, h)) : Verdict();
    }
    if (codec == "mpeg4")
        return atMost(8191);
    if (codec == "mpeg1video") {
        return !mpegRate ? Refuse("not an MPEG frame rate, frames a second:", std::lround(picture.fps)) : atMost(4095);
    }
    if (codec == "mpeg2video") {
        if (!mpegRate)
            return Refuse("not an MPEG frame rate, frames a second:", std::lround(picture.fps));
        return w % 4096 == 0 || h % 4096 == 0 ? Refuse("a side that is a multiple of 4096:", std::max(w, h))
                                              : Verdict();
    }
    if (codec == "h263") {
        const std::set<std::pair<long long, long long>> sizes{
            {128, 96}, {176, 144}, {352, 288}, {704, 576}, {1408, 1152}};
        return sizes.count({w, h}) != 0 ? Verdict() : Refuse("not an H.263 picture size, width:", w);
    }
    if (codec == "wmv2")
        return even(true, false);
    if (codec == "pgmyuv")
        return even(true, true);
    if (codec == "theora") {
        // libtheora writes them, but a picture under 18 pixels wide does not decode.
        return w < 18 ? Refuse("frame too narrow to decode:", w) : Verdict();
    }
    return {};
}

int ChannelsOf(const std::string& layout)
{
    static const std::map<std::string, int> channels{
        {IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN, kInputChannels}, {"mono", 1}, {"stereo", 2}, {"5.1", 6}};
    return channels.at(layout);
}

using Settings = std::map<std::string, Property>;

/// The values a user can give one setting; of a range, its ends, the sides around the powers of two that
/// encoders trip over, and a few drawn at random.
std::vector<Property> Choices(const Conf::IPropertyConstraint& constraint, std::mt19937& random)
{
    const Offer offer = OfferOf(constraint);
    if (!offer.values.empty())
        return offer.values;
    const long long min = offer.min.value_or(0);
    const long long max = offer.max.value_or(-1);
    std::set<long long> picked{min, min + 1, min + 2, max - 1, max};
    for (const long long edge : {18LL, 31LL, 32LL, 4096LL, 8192LL}) {
        picked.insert({edge - 1, edge, edge + 1});
    }
    // The picture sizes of H.263 and the usual video sizes.
    picked.insert({96, 128, 144, 176, 288, 352, 576, 704, 1152, 1408, 720, 1080, 1280, 1920});
    std::uniform_int_distribution<long long> draw(min, max);
    for (int i = 0; i < 6; ++i)
        picked.insert(draw(random));

    std::vector<Property> choices;
    for (const long long value : picked) {
        if (value >= min && value <= max)
            choices.push_back(Value(value));
    }
    return choices;
}

/// The settings as the tree of a stream.
Property StreamOf(const Settings& settings)
{
    Property stream("");
    for (const auto& [path, value] : settings) {
        Property* node = &stream;
        std::size_t start = 0;
        for (std::size_t split = path.find(Property::SEPARATOR); split != std::string::npos;
             start = split + Property::SEPARATOR.size(), split = path.find(Property::SEPARATOR, start)) {
            const std::string key = path.substr(start, split - start);
            node = node->ChildExists(key) ? &(*node)[key] : &node->Add(Property(key));
        }
        node->SetChild(path.substr(start), value);
    }
    return stream;
}

std::string Describe(const Settings& settings)
{
    std::string text;
    for (const auto& [path, value] : settings)
        text += " " + path + "=" + Core::PropertyValueToString(value);
    return text;
}

/// Which codec the automatic one stands for, by container, as the format data says.
std::map<std::string, std::string> AutomaticAudioCodecs()
{
    QFile file(":/zelnor/formats.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<std::string, std::string> codecs;
    const nlohmann::json formats = nlohmann::json::parse(file.readAll().toStdString()).at("format");
    for (const auto& [container, entry] : formats.items()) {
        if (entry.contains("autoAudioCodec"))
            codecs[container] = entry.at("autoAudioCodec");
    }
    return codecs;
}

class EncoderLimits : public testing::Test
{
protected:
    struct Stream
    {
        std::string container;
        std::string codec;
        Conf::RuleList rules;
        std::vector<std::pair<std::string, std::vector<Property>>> choices;
    };

    /// The rules and the choices of a stream as the dialog gathers them: the format's, then its codec's and
    /// filters' own.
    Stream Gather(const std::string& container, const std::string& codecKey, const std::string& codec,
                  const std::map<std::string, std::vector<std::string>>& walked)
    {
        Stream stream{container, codec, {}, {}};
        CreateDataHelperAuto(IPreset::KEY_FORMAT, container)->GetRules(stream.rules);
        stream.choices.push_back({JoinPath(codecKey, IFormatCodec::TAG_CODEC_ID), {Value(codec)}});
        for (const auto& [key, tags] : walked) {
            const auto helper = CreateDataHelperAuto(key, key == codecKey ? codec : "");
            helper->GetRules(stream.rules);
            Conf::ConstraintMap constraints;
            helper->GetConstraints(constraints);
            for (const std::string& tag : tags) {
                if (constraints.count(tag) != 0)
                    stream.choices.emplace_back(JoinPath(key, tag), Choices(*constraints.at(tag), m_random));
            }
        }
        return stream;
    }

    /// Calls judge on every combination of choices that the rules allow, or on a seeded sample of them where
    /// there are too many; returns how many it judged.
    int Walk(const Stream& stream, const std::function<Verdict(const Settings&)>& judge)
    {
        std::size_t combinations = 1;
        for (const auto& choice : stream.choices)
            combinations *= choice.second.size();
        const bool sample = combinations > kMostCombinations;

        Settings settings;
        std::vector<std::pair<Property*, const std::vector<Property>*>> places;
        for (const auto& [path, values] : stream.choices)
            places.emplace_back(&settings.insert_or_assign(path, values.front()).first->second, &values);

        int allowed = 0;
        for (std::size_t n = 0; n < std::min(combinations, kMostCombinations); ++n) {
            std::size_t rest = sample ? std::uniform_int_distribution<std::size_t>(0, combinations - 1)(m_random) : n;
            for (const auto& [setting, values] : places) {
                *setting = (*values)[rest % values->size()];
                rest /= values->size();
            }
            if (!BrokenRules(stream.rules, StreamOf(settings)).empty())
                continue;
            ++allowed;
            const Verdict verdict = judge(settings);
            EXPECT_EQ(verdict, "") << stream.container << " " << stream.codec << ":" << Describe(settings);
            if (!verdict.empty())
                return allowed;
        }
        return allowed;
    }

    /// The codecs that a format offers for a stream and that the codec chooser keeps.
    static std::vector<std::string> Offered(const std::string& container, const std::string& type,
                                            const std::string& codecKey)
    {
        Conf::ConstraintMap constraints;
        CreateDataHelperAuto(IPreset::KEY_FORMAT, container)->GetConstraints(constraints);
        const auto list = constraints.find(
            JoinPath(IPreset::KEY_STREAMS + IPreset::INDEX + type, codecKey, IFormatCodec::TAG_CODEC_ID));
        std::vector<std::string> codecs;
        if (list == constraints.end())
            return codecs;
        const auto factory = Core::CoreManager::Instance().GetCodecFactory();
        for (const Property& codec : OfferOf(*list->second).values) {
            const std::string& id = codec.GetString();
            if (id == IFormatCodec::CODEC_ID_AUTO || Conf::IsExternalEncoder(id)
                || !factory->FindCodecs(id, true, true).empty())
                codecs.push_back(id);
        }
        return codecs;
    }

    /// Walks the video settings of every codec that a format offers, each of which a constraint must bound;
    /// returns how many streams it walked.
    int WalkEveryVideoCodec(const std::map<std::string, std::vector<std::string>>& walked,
                            const std::function<Verdict(const std::string& codec, const Settings&)>& judge)
    {
        const std::string& codecKey = IPreset::KEY_FILTER_VIDEO_CODEC;
        std::size_t settings = 1;
        for (const auto& [key, tags] : walked)
            settings += tags.size();
        int streams = 0;
        for (const std::string& container : StandIn::DataHelperIds(IPreset::KEY_FORMAT)) {
            for (const std::string& codec : Offered(container, IPreset::STREAM_TYPE_VIDEO, codecKey)) {
                ++streams;
                const Stream stream = Gather(container, codecKey, codec, walked);
                EXPECT_EQ(stream.choices.size(), settings) << container << " " << codec << ": a setting has no bounds";
                const int allowed = Walk(stream, [&](const Settings& values) { return judge(codec, values); });
                EXPECT_GT(allowed, 0) << container << " " << codec << ": no setting can be stored";
            }
        }
        return streams;
    }

    static constexpr std::size_t kMostCombinations = 4000;
    std::mt19937 m_random{20261230};
};

TEST_F(EncoderLimits, EveryAudioSettingTheRulesAllowIsTakenAsSet)
{
    const std::string codecKey = IPreset::KEY_FILTER_AUDIO_CODEC;
    const std::string resampler = JoinPath(Proc::IFilterResample::CLASS_ID, Proc::IResample::CLASS_ID);
    const std::map<std::string, std::vector<std::string>> walked{
        {codecKey, {IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE}},
        {Proc::IFilterResample::CLASS_ID,
         {JoinPath(Proc::IResample::CLASS_ID, IFormatCodecAudio::TAG_SAMPLE_RATE),
          JoinPath(Proc::IResample::CLASS_ID, IFormatCodecAudio::TAG_LAYOUT)}}};
    const auto automatic = AutomaticAudioCodecs();

    int streams = 0;
    for (const std::string& container : StandIn::DataHelperIds(IPreset::KEY_FORMAT)) {
        for (const std::string& codec : Offered(container, IPreset::STREAM_TYPE_AUDIO, codecKey)) {
            std::string encoded = codec;
            if (codec == IFormatCodec::CODEC_ID_AUTO) {
                const auto stands = automatic.find(container);
                if (stands == automatic.end()) {
                    ADD_FAILURE() << container << ": the format data does not say which codec the automatic one is";
                    continue;
                }
                encoded = stands->second;
            }
            ++streams;
            const int allowed = Walk(Gather(container, codecKey, codec, walked), [&](const Settings& settings) {
                const long long rate = settings.at(JoinPath(resampler, IFormatCodecAudio::TAG_SAMPLE_RATE)).GetInt64();
                // A codec without a bitrate, or one aiming at a quality, sets none.
                const auto mode = settings.find(JoinPath(codecKey, IFormatCodec::TAG_BITRATE_MODE));
                const auto bitrate = settings.find(JoinPath(codecKey, IFormatCodec::TAG_BITRATE));
                const bool setsBitrate = bitrate != settings.end() && mode != settings.end()
                                         && mode->second.GetString() != IFormatCodec::TAG_BITRATE_MODE_VBR;
                const std::string layout = settings.at(JoinPath(resampler, IFormatCodecAudio::TAG_LAYOUT)).GetString();
                const Sound sound{rate < 0 ? kInputRate : rate, ChannelsOf(layout),
                                  setsBitrate ? std::optional(bitrate->second.GetInt64()) : std::nullopt};
                const Verdict verdict = Encodes(encoded, sound);
                return verdict.empty() ? Muxes(container, encoded, sound) : verdict;
            });
            EXPECT_GT(allowed, 0) << container << " " << codec << ": no setting can be stored";
        }
    }
    EXPECT_GE(streams, 30);
}

TEST_F(EncoderLimits, EveryPictureSettingTheRulesAllowIsTakenAsSet)
{
    using Proc::IResize;
    const std::string resizer = JoinPath(Proc::IFilterResize::CLASS_ID, IResize::CLASS_ID);
    const std::map<std::string, std::vector<std::string>> walked{
        {IPreset::KEY_FILTER_VIDEO_CODEC, {}},
        {Proc::IFilterResize::CLASS_ID,
         {JoinPath(IResize::CLASS_ID, IResize::FRAME_SIZE_MODE),
          JoinPath(IResize::CLASS_ID, IFormatCodecVideo::TAG_WIDTH),
          JoinPath(IResize::CLASS_ID, IFormatCodecVideo::TAG_HEIGHT)}},
        {Proc::IFilterFrameRate::CLASS_ID, {IFormatCodecVideo::TAG_FPS}}};

    const int streams = WalkEveryVideoCodec(walked, [&](const std::string& codec, const Settings& settings) {
        const std::string mode = settings.at(JoinPath(resizer, IResize::FRAME_SIZE_MODE)).GetString();
        const std::map<std::string, long long> divisors{{IResize::FRAME_SIZE_ORIGINAL, 1},
                                                        {IResize::FRAME_SIZE_HALF_ORIGINAL, 2},
                                                        {IResize::FRAME_SIZE_QUARTER_ORIGINAL, 4}};
        Picture picture{
            settings.at(JoinPath(resizer, IFormatCodecVideo::TAG_WIDTH)).GetInt64(),
            settings.at(JoinPath(resizer, IFormatCodecVideo::TAG_HEIGHT)).GetInt64(),
            boost::rational_cast<double>(
                settings.at(JoinPath(Proc::IFilterFrameRate::CLASS_ID, IFormatCodecVideo::TAG_FPS)).GetRatio())};
        if (mode != IResize::FRAME_SIZE_CUSTOM) {
            picture.width = kInputWidth / divisors.at(mode);
            picture.height = kInputHeight / divisors.at(mode);
        }
        if (picture.fps == 0)
            picture.fps = kInputFps;
        return Encodes(codec, picture);
    });
    EXPECT_GE(streams, 40);
}

// No control shows the pixel aspect, but every encoder reads it: a preset from elsewhere may hold any.
TEST_F(EncoderLimits, EveryPixelAspectTheRulesAllowIsSignalledAsSet)
{
    using Proc::IResize;
    const std::string resizer = JoinPath(Proc::IFilterResize::CLASS_ID, IResize::CLASS_ID);
    const std::map<std::string, std::vector<std::string>> walked{
        {IPreset::KEY_FILTER_VIDEO_CODEC, {}},
        {Proc::IFilterResize::CLASS_ID,
         {JoinPath(IResize::CLASS_ID, IFormatCodecVideo::TAG_ASPECTX),
          JoinPath(IResize::CLASS_ID, IFormatCodecVideo::TAG_ASPECTY)}}};

    const int streams = WalkEveryVideoCodec(walked, [&](const std::string& codec, const Settings& settings) {
        return Signals(codec, settings.at(JoinPath(resizer, IFormatCodecVideo::TAG_ASPECTX)).GetInt64(),
                       settings.at(JoinPath(resizer, IFormatCodecVideo::TAG_ASPECTY)).GetInt64());
    });
    EXPECT_GE(streams, 40);
}

} // namespace
} // namespace Zelnor::Test

#include "UiHelperFilter.h"

#include "Logging.h"
#include "SettingsWidgetAudioCodec.h"
#include "SettingsWidgetAudioResample.h"
#include "SettingsWidgetVideoCodecCVBR.h"
#include "SettingsWidgetVideoCodecMpeg4.h"
#include "SettingsWidgetVideoCodecX264.h"
#include "SettingsWidgetVideoCodecX265.h"
#include "SettingsWidgetVideoResample.h"
#include "SettingsWidgetVideoResize.h"
#include "WidgetMaker.h"

#include <Conf/Exception.h>
#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IPreset.h>
#include <Core/DataStreams.h>
#include <Core/PropertySerializer.h>
#include <Proc/Filters.h>

#include <algorithm>

namespace Zelnor::Gui {

using Conf::IFormatCodecAudio;
using Conf::IFormatCodecVideo;
using Conf::IPreset;

namespace {

using Codecs = std::vector<std::string>;

// The codecs that a helper accepts under the two codec filter keys.
const Codecs s_AudioCodecs{
    Conf::IFormatCodec::CODEC_ID_AUTO,  IFormatCodecAudio::CODEC_ID_AAC,       IFormatCodecAudio::CODEC_ID_AC3,
    IFormatCodecAudio::CODEC_ID_ALAC,   IFormatCodecAudio::CODEC_ID_MP2,       IFormatCodecAudio::CODEC_ID_MP3,
    IFormatCodecAudio::CODEC_ID_FLAC,   IFormatCodecAudio::CODEC_ID_PCM_S16LE, IFormatCodecAudio::CODEC_ID_PCM_U16LE,
    IFormatCodecAudio::CODEC_ID_VORBIS, IFormatCodecAudio::CODEC_ID_AMR_NB,    IFormatCodecAudio::CODEC_ID_WMAV2,
};
const Codecs s_VideoCodecs{
    IFormatCodecVideo::CODEC_ID_MPEG1VIDEO, IFormatCodecVideo::CODEC_ID_MPEG2VIDEO, IFormatCodecVideo::CODEC_ID_H264,
    IFormatCodecVideo::CODEC_ID_H265,       IFormatCodecVideo::CODEC_ID_MPEG4,      IFormatCodecVideo::CODEC_ID_VP8,
    IFormatCodecVideo::CODEC_ID_VP9,        IFormatCodecVideo::CODEC_ID_H263,       IFormatCodecVideo::CODEC_ID_WMV2,
    IFormatCodecVideo::CODEC_ID_WMV3,       IFormatCodecVideo::CODEC_ID_PRORES,     IFormatCodecVideo::CODEC_ID_FLV1,
    IFormatCodecVideo::CODEC_ID_THEORA,     IFormatCodecVideo::CODEC_ID_MJPEG,      IFormatCodecVideo::CODEC_ID_JPEG,
};
const Codecs s_ImageCodecs{
    IFormatCodecVideo::CODEC_ID_BMP,    IFormatCodecVideo::CODEC_ID_GIF,   IFormatCodecVideo::CODEC_ID_PNG,
    IFormatCodecVideo::CODEC_ID_TIFF,   IFormatCodecVideo::CODEC_ID_DPX,   IFormatCodecVideo::CODEC_ID_JPEG2000,
    IFormatCodecVideo::CODEC_ID_PBM,    IFormatCodecVideo::CODEC_ID_PCX,   IFormatCodecVideo::CODEC_ID_PGM,
    IFormatCodecVideo::CODEC_ID_PPM,    IFormatCodecVideo::CODEC_ID_TARGA, IFormatCodecVideo::CODEC_ID_XBM,
    IFormatCodecVideo::CODEC_ID_JPEGLS, IFormatCodecVideo::CODEC_ID_PAM,   IFormatCodecVideo::CODEC_ID_PGMYUV,
    IFormatCodecVideo::CODEC_ID_SGI,    IFormatCodecVideo::CODEC_ID_XWD,
};

bool Contains(const Codecs& codecs, const std::string& codecId)
{
    return std::find(codecs.begin(), codecs.end(), codecId) != codecs.end();
}

/// Which widget a filter key and a codec get.
struct WidgetChoice
{
    std::string filterKey;
    /// Empty: any codec.
    Codecs codecs;
    WidgetMaker<ISettingsWidget> make;
};

/// The first choice that matches decides; a key or codec that none matches has nothing to set. A widget class
/// enters with its maker, MakeWidget<ISettingsWidget, Class>.
const std::vector<WidgetChoice>& WidgetChoices()
{
    static const std::vector<WidgetChoice> choices{
        // The audio codecs
        {IPreset::KEY_FILTER_AUDIO_CODEC,
         {IFormatCodecAudio::CODEC_ID_PCM_U16BE, IFormatCodecAudio::CODEC_ID_PCM_U16LE,
          IFormatCodecAudio::CODEC_ID_PCM_U24BE, IFormatCodecAudio::CODEC_ID_PCM_U24LE,
          IFormatCodecAudio::CODEC_ID_PCM_U8, IFormatCodecAudio::CODEC_ID_PCM_U32BE,
          IFormatCodecAudio::CODEC_ID_PCM_U32LE, IFormatCodecAudio::CODEC_ID_PCM_S16BE,
          IFormatCodecAudio::CODEC_ID_PCM_S16LE, IFormatCodecAudio::CODEC_ID_PCM_S24BE,
          IFormatCodecAudio::CODEC_ID_PCM_S24LE, IFormatCodecAudio::CODEC_ID_PCM_S8,
          IFormatCodecAudio::CODEC_ID_PCM_S32BE, IFormatCodecAudio::CODEC_ID_PCM_S32LE,
          IFormatCodecAudio::CODEC_ID_FLAC, IFormatCodecAudio::CODEC_ID_ALAC},
         nullptr},
        {IPreset::KEY_FILTER_AUDIO_CODEC, {}, MakeWidget<ISettingsWidget, SettingsWidgetAudioCodec>},

        // The video codecs; the image codecs have nothing to set
        {IPreset::KEY_FILTER_VIDEO_CODEC,
         {IFormatCodecVideo::CODEC_ID_H264},
         MakeWidget<ISettingsWidget, SettingsWidgetVideoCodecX264>},
        {IPreset::KEY_FILTER_VIDEO_CODEC,
         {IFormatCodecVideo::CODEC_ID_H265},
         MakeWidget<ISettingsWidget, SettingsWidgetVideoCodecX265>},
        {IPreset::KEY_FILTER_VIDEO_CODEC,
         {IFormatCodecVideo::CODEC_ID_MPEG4},
         MakeWidget<ISettingsWidget, SettingsWidgetVideoCodecMpeg4>},
        {IPreset::KEY_FILTER_VIDEO_CODEC,
         {IFormatCodecVideo::CODEC_ID_VP8, IFormatCodecVideo::CODEC_ID_VP9, IFormatCodecVideo::CODEC_ID_MPEG1VIDEO,
          IFormatCodecVideo::CODEC_ID_PRORES, IFormatCodecVideo::CODEC_ID_H263, IFormatCodecVideo::CODEC_ID_MJPEG,
          IFormatCodecVideo::CODEC_ID_WMV2, IFormatCodecVideo::CODEC_ID_WMV3, IFormatCodecVideo::CODEC_ID_MPEG2VIDEO,
          IFormatCodecVideo::CODEC_ID_FLV1, IFormatCodecVideo::CODEC_ID_THEORA},
         MakeWidget<ISettingsWidget, SettingsWidgetVideoCodecCVBR>},

        // The filters, whatever the codec
        {Proc::IFilterResample::CLASS_ID, {}, MakeWidget<ISettingsWidget, SettingsWidgetAudioResample>},
        {Proc::IFilterResize::CLASS_ID, {}, MakeWidget<ISettingsWidget, SettingsWidgetVideoResize>},
        {Proc::IFilterFrameRate::CLASS_ID, {}, MakeWidget<ISettingsWidget, SettingsWidgetVideoResample>},
    };
    return choices;
}

} // namespace

boost::intrusive_ptr<UiHelperFilter> UiHelperFilter::Create(const std::string& filterKey, const std::string& codecId,
                                                            const std::string& localizationDomain)
{
    const bool isKnown = filterKey == Proc::IFilterResample::CLASS_ID
                         || (filterKey == IPreset::KEY_FILTER_AUDIO_CODEC && Contains(s_AudioCodecs, codecId))
                         || (filterKey == IPreset::KEY_FILTER_VIDEO_CODEC
                             && (Contains(s_VideoCodecs, codecId) || Contains(s_ImageCodecs, codecId)))
                         || filterKey == Proc::IFilterResize::CLASS_ID || filterKey == Proc::IFilterFrameRate::CLASS_ID;
    if (!isKnown)
        BOOST_THROW_EXCEPTION(Conf::HelperException() << Conf::HelperException::TagTypeIsNotFound(codecId));
    return new UiHelperFilter(filterKey, codecId, localizationDomain);
}

UiHelperFilter::UiHelperFilter(const std::string& filterKey, const std::string& codecId,
                               const std::string& localizationDomain)
    : m_filterKey(filterKey)
    , m_codecId(codecId)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{}

unsigned UiHelperFilter::LevelCount() const
{
    return m_levelCount;
}

bool UiHelperFilter::HasLevel(unsigned level) const
{
    // Levels count from 1, and yet the preset dialog asks for level 0: both stand for the first level.
    return m_levelCount != 0 && level <= m_levelCount;
}

SettingsWidgetPtr UiHelperFilter::GetSettingsWidget(unsigned level) const
{
    return GetSettingsWidget(level, nullptr);
}

SettingsWidgetPtr UiHelperFilter::GetSettingsWidget(unsigned level, QWidget* parent) const
{
    if (!HasLevel(level))
        return nullptr;

    for (const WidgetChoice& choice : WidgetChoices()) {
        if (choice.filterKey == m_filterKey && (choice.codecs.empty() || Contains(choice.codecs, m_codecId)))
            return choice.make ? choice.make(m_localization.domain, parent) : nullptr;
    }
    return nullptr;
}

Core::Property UiHelperFilter::GetSettingsWidgetDescription(unsigned level) const
{
    Core::Property description("");
    if (!HasLevel(level))
        return description;

    const std::string name = m_filterKey + '.' + m_codecId + '.' + std::to_string(level) + ".json";
    // The identifiers come from presets: they may name a file in the current directory, and nothing else.
    const ioPath path(name);
    if (path != path.filename()) {
        LOG(WARNING) << "No widget description is read from '" << name << "', which is no plain file name.";
        return description;
    }
    if (!Core::FileExists(path))
        return description;

    try {
        Core::PropertySerializer::Deserialize(description, Core::DataInputFile::Create(path), true);
    } catch (const Core::IOException& error) {
        LOG(ERROR) << boost::diagnostic_information(error);
    } catch (const Core::PropertyException& error) {
        LOG(ERROR) << boost::diagnostic_information(error);
    }
    return description;
}

} // namespace Zelnor::Gui

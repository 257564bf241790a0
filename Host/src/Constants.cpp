/*
 * Gives the shared constants their values: the names of nodes in preset trees, the identifiers
 * stored in them, and the vocabulary of widget descriptions. The same texts tie the code to its
 * data files, since presets.json is read by the preset keys and encoders.json by the codec
 * identifiers. The strings are objects at namespace scope, so a static initialiser in another
 * source file may run before they are constructed; reading them from a function-local static, as
 * BuiltInPresets() does, avoids that.
 */
#include <ClientAPI/PresetStorage.h>
#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>
#include <Gui/ISettingsWidget.h>
#include <Proc/Filters.h>

// Users' preset files hold these texts: changing one makes stored settings unreadable.

namespace Zelnor {

const std::string Core::Property::SEPARATOR = "/";

namespace Conf {

// The two prefixes are plain character pointers, unlike the strings below. Joining one to a
// literal with + does not compile; one side has to be a std::string.
const char* const IPreset::FORMAT_TAG_PREFIX = "format_";
const char* const IPreset::DEVICE_TAG_PREFIX = "device_";
const std::string IPreset::KEY_USER_PRESET = "user_preset";
const std::string IPreset::KEY_DEFAULT_PRESET = "default_preset";
// Has two uses in ToPreset(): the key of the format settings in a presets.json entry, and the kind
// of data helper that is asked for the container's defaults.
const std::string IPreset::KEY_FORMAT = "format";
// This node sits inside the format node, and AddStream() names its children by position, from "0".
const std::string IPreset::KEY_STREAMS = "streams";
const std::string IPreset::INDEX = ":";
const std::string IPreset::KEY_TYPE_ID = "type";
// Each stream type is both a key in a preset entry, whose presence decides whether AddStream()
// makes the stream, and the value of that stream's "type" child.
const std::string IPreset::STREAM_TYPE_AUDIO = "audio";
const std::string IPreset::STREAM_TYPE_VIDEO = "video";
// The two codec keys select the kind of data helper, while the codec identifier selects the helper
// within it: "videoCodec" with "h264", for instance.
const std::string IPreset::KEY_FILTER_AUDIO_CODEC = "audioCodec";
const std::string IPreset::KEY_FILTER_VIDEO_CODEC = "videoCodec";

// ToPreset() requires this key to choose the defaults, then applies it again as an ordinary
// setting, so those defaults must contain a node of this name.
const std::string IFormatFile::TAG_CONTAINER = "container";
const std::string IFormatFile::FORMAT_AVI = "avi";
const std::string IFormatFile::FORMAT_DVD = "dvd";
const std::string IFormatFile::FORMAT_IMAGE2 = "image2";
const std::string IFormatFile::FORMAT_MP3 = "mp3";
const std::string IFormatFile::FORMAT_MP4 = "mp4";
const std::string IFormatFile::TAG_DVD_STANDARD = "dvdStandard";
const std::string IFormatFile::DVD_STANDARD_PAL = "pal";
const std::string IFormatFile::TAG_DISK_SIZE = "diskSize";
const std::string IFormatFile::TAG_PROGRESSIVE_READ = "progressiveRead";
const std::string IFormatFile::TAG_PSP_MODE = "pspMode";

// The value is set here and not in the class, so other source files cannot use it as a constant
// expression, such as an array size or a case label.
const int IFormatCodec::MAX_QUALITY = 10;
// Required in every stream entry of presets.json, because AddStream() picks the codec's defaults
// by it.
const std::string IFormatCodec::TAG_CODEC_ID = "codec";
// The resize mode has the same text "auto"; only the node that holds it tells the two apart.
const std::string IFormatCodec::CODEC_ID_AUTO = "auto";
const std::string IFormatCodec::TAG_BITRATE_MODE = "bitrateMode";
// "cbr" is also the beginning of "cbrAuto", so modes must be compared as whole texts.
const std::string IFormatCodec::TAG_BITRATE_MODE_CBR = "cbr";
const std::string IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO = "cbrAuto";
const std::string IFormatCodec::TAG_BITRATE_MODE_VBR = "vbr";
const std::string IFormatCodec::TAG_BITRATE = "bitrate";
const std::string IFormatCodec::TAG_QUALITY = "quality";
const std::string IFormatCodec::TAG_CODEC_OPTIONS_ENCODE = "options";
const std::string IFormatCodec::TAG_PROFILE = "profile";
const std::string IFormatCodec::TAG_PRESET = "preset";
// The stored text is "passes"; search data files for the text, not for the constant's name.
const std::string IFormatCodec::TAG_MULTIPASS_ENCODING = "passes";

const std::string IFormatCodecAudio::TAG_SAMPLE_RATE = "sampleRate";
const std::string IFormatCodecAudio::TAG_LAYOUT = "layout";
// Also the name in the record that LayoutRecord::Find() returns for a layout it does not list.
const std::string IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN = "unknown";
// CodecFact() looks codec identifiers up in encoders.json by exact text. Changing one here alone
// raises no error: the codec merely appears to have no encoders and not to be external.
const std::string IFormatCodecAudio::CODEC_ID_AAC = "aac";
const std::string IFormatCodecAudio::CODEC_ID_AC3 = "ac3";
const std::string IFormatCodecAudio::CODEC_ID_ALAC = "alac";
const std::string IFormatCodecAudio::CODEC_ID_AMR_NB = "amr_nb";
const std::string IFormatCodecAudio::CODEC_ID_FLAC = "flac";
const std::string IFormatCodecAudio::CODEC_ID_MP2 = "mp2";
const std::string IFormatCodecAudio::CODEC_ID_MP3 = "mp3";
const std::string IFormatCodecAudio::CODEC_ID_VORBIS = "vorbis";
const std::string IFormatCodecAudio::CODEC_ID_WMAV2 = "wmav2";
// In the PCM identifiers, s or u means signed or unsigned, the number is the bits per sample, and
// le or be is the byte order. The 8-bit ones have no such ending, as a single byte has no order.
const std::string IFormatCodecAudio::CODEC_ID_PCM_S8 = "pcm_s8";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S16LE = "pcm_s16le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S16BE = "pcm_s16be";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S24LE = "pcm_s24le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S24BE = "pcm_s24be";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S32LE = "pcm_s32le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S32BE = "pcm_s32be";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U8 = "pcm_u8";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U16LE = "pcm_u16le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U16BE = "pcm_u16be";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U24LE = "pcm_u24le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U24BE = "pcm_u24be";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U32LE = "pcm_u32le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U32BE = "pcm_u32be";

const std::string IFormatCodecVideo::TAG_WIDTH = "width";
const std::string IFormatCodecVideo::TAG_HEIGHT = "height";
const std::string IFormatCodecVideo::TAG_FPS = "fps";
// The ratio is spread over two settings, so they belong together: changing 4:3 to 16:9 by aspectX
// alone would leave 16:3.
const std::string IFormatCodecVideo::TAG_ASPECTX = "aspectX";
const std::string IFormatCodecVideo::TAG_ASPECTY = "aspectY";
const std::string IFormatCodecVideo::TAG_X264_TUNE = "x264Tune";
const std::string IFormatCodecVideo::TAG_X265_TUNE = "x265Tune";
const std::string IFormatCodecVideo::CODEC_ID_FLV1 = "flv1";
const std::string IFormatCodecVideo::CODEC_ID_H263 = "h263";
const std::string IFormatCodecVideo::CODEC_ID_H264 = "h264";
// The text is "hevc" although the constant says H265, so a lookup for "h265" would not match this
// identifier.
const std::string IFormatCodecVideo::CODEC_ID_H265 = "hevc";
// "jpeg", "mjpeg", "jpeg2000" and "jpegls" are four separate identifiers; a substring test would
// mix them up.
const std::string IFormatCodecVideo::CODEC_ID_JPEG = "jpeg";
const std::string IFormatCodecVideo::CODEC_ID_MJPEG = "mjpeg";
const std::string IFormatCodecVideo::CODEC_ID_MPEG1VIDEO = "mpeg1video";
const std::string IFormatCodecVideo::CODEC_ID_MPEG2VIDEO = "mpeg2video";
const std::string IFormatCodecVideo::CODEC_ID_MPEG4 = "mpeg4";
const std::string IFormatCodecVideo::CODEC_ID_PRORES = "prores";
const std::string IFormatCodecVideo::CODEC_ID_THEORA = "theora";
const std::string IFormatCodecVideo::CODEC_ID_VP8 = "vp8";
const std::string IFormatCodecVideo::CODEC_ID_VP9 = "vp9";
const std::string IFormatCodecVideo::CODEC_ID_WMV2 = "wmv2";
const std::string IFormatCodecVideo::CODEC_ID_WMV3 = "wmv3";
// A picture codec also needs an "extension" in encoders.json; without it ImageExtension() returns
// empty text, just as for a codec that is not for pictures.
const std::string IFormatCodecVideo::CODEC_ID_BMP = "bmp";
const std::string IFormatCodecVideo::CODEC_ID_DPX = "dpx";
const std::string IFormatCodecVideo::CODEC_ID_GIF = "gif";
const std::string IFormatCodecVideo::CODEC_ID_JPEG2000 = "jpeg2000";
const std::string IFormatCodecVideo::CODEC_ID_JPEGLS = "jpegls";
const std::string IFormatCodecVideo::CODEC_ID_PAM = "pam";
const std::string IFormatCodecVideo::CODEC_ID_PBM = "pbm";
const std::string IFormatCodecVideo::CODEC_ID_PCX = "pcx";
const std::string IFormatCodecVideo::CODEC_ID_PGM = "pgm";
const std::string IFormatCodecVideo::CODEC_ID_PGMYUV = "pgmyuv";
const std::string IFormatCodecVideo::CODEC_ID_PNG = "png";
const std::string IFormatCodecVideo::CODEC_ID_PPM = "ppm";
const std::string IFormatCodecVideo::CODEC_ID_SGI = "sgi";
const std::string IFormatCodecVideo::CODEC_ID_TARGA = "targa";
const std::string IFormatCodecVideo::CODEC_ID_TIFF = "tiff";
const std::string IFormatCodecVideo::CODEC_ID_XBM = "xbm";
const std::string IFormatCodecVideo::CODEC_ID_XWD = "xwd";

} // namespace Conf

namespace Proc {

// AddStream() fetches filter defaults under these keys, resize and frame rate for video, resample
// for audio. If no helper answers to one of them, building the catalogue fails.
const std::string IFilterResize::CLASS_ID = "resizeFilter";
const std::string IFilterFrameRate::CLASS_ID = "frameRateFilter";
const std::string IFilterResample::CLASS_ID = "resampleFilter";
const std::string IResample::CLASS_ID = "resampler";

// Differs from "resizeFilter", the node around it, so a search by bare name can reach either one.
const std::string IResize::CLASS_ID = "resizer";
const std::string IResize::FRAME_SIZE_MODE = "frameSizeMode";
const std::string IResize::FRAME_SIZE_ORIGINAL = "original";
const std::string IResize::FRAME_SIZE_HALF_ORIGINAL = "halfOriginal";
const std::string IResize::FRAME_SIZE_QUARTER_ORIGINAL = "quarterOriginal";
const std::string IResize::FRAME_SIZE_CUSTOM = "custom";
const std::string IResize::METHOD = "resizeMethod";
// The prefix keeps this apart from "bitrateMode" and "frameSizeMode". WithSettings() goes by bare
// name and takes the first match, so a new key must not repeat one that is already in the same
// stream.
const std::string IResize::MODE = "resizeMode";
const std::string IResize::MODE_AUTO = "auto";
const std::string IResize::MODE_CROP = "crop";
const std::string IResize::MODE_LETTERBOX = "letterbox";
const std::string IResize::MODE_STRETCH = "stretch";
const std::string IResize::MODE_SMART_FIT = "smartFit";
const std::string IResize::MODE_UP_TO = "upToSize";

// Zero is free to serve as a mark because no real frame rate has that value. Test for it before
// dividing by a rate: boost::rational throws on division by zero.
const boost::rational<long long> SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE(0);

} // namespace Proc

namespace ClientAPI {

// The catalogue's groups are keyed by the texts in presets.json, so these group kinds must match
// the keys there.
const std::string PresetStorage::PresetGroupFormat = "formats";
const std::string PresetStorage::PresetGroupDevice = "devices";
const std::string PresetStorage::PresetGroupImages = "images";

} // namespace ClientAPI

namespace Gui {

// A character pointer suits QObject::property() and setProperty(), which take the property name in
// that form.
const char* const ISettingsWidget::HAS_ADVANCED_SETTINGS = "hasAdvancedSettings";
const std::string ISettingsWidget::KEY_PARAMETER_ID = "parameter";
const std::string ISettingsWidget::KEY_CONTROL_TYPE_ID = "control";
const std::string ISettingsWidget::KEY_LABEL_LID = "label";
// The control types are values for the "control" key, whereas the three strings before them are
// keys.
const std::string ISettingsWidget::CONTROL_TYPE_COMBO = "combo";
const std::string ISettingsWidget::CONTROL_TYPE_EDIT = "edit";
const std::string ISettingsWidget::CONTROL_TYPE_SLIDER = "slider";
const std::string ISettingsWidget::CONTROL_TYPE_SPIN = "spin";
const std::string ISettingsWidget::CONTROL_TYPE_CHECKBOX = "checkbox";
const std::string ISettingsWidget::CONTROL_SLIDER_LABEL_RIGHT = "showValue";

} // namespace Gui

} // namespace Zelnor

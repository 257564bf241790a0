#include "SettingsWidgetFormatDvd.h"
#include "ui_SettingsWidgetFormatDvd.h"

#include "Logging.h"
#include "PropertyComboBox.h"
#include "PropertyUtils.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>
#include <Proc/Filters.h>

#include <QSignalBlocker>

#include <cstdint>

namespace Zelnor::Gui {

using Conf::IFormatCodec;
using Conf::IFormatCodecAudio;
using Conf::IFormatCodecVideo;
using Conf::IFormatFile;
using Conf::IPreset;
using Core::Property;
using Proc::IFilterFrameRate;
using Proc::IFilterResample;
using Proc::IFilterResize;
using Proc::IResample;
using Proc::IResize;

namespace {

// Paths below the format node.
const std::string TAG_ASPECT = "tag_aspect";
const std::string FRAME_ASPECT_16_9 = "16:9";
const std::string FRAME_ASPECT_4_3 = "4:3";
const std::string videoStreamPath = JoinPath(IPreset::KEY_STREAMS, "0");
const std::string audioStreamPath = JoinPath(IPreset::KEY_STREAMS, "1");
const std::string sampleratePath =
    JoinPath(audioStreamPath, IFilterResample::CLASS_ID, IResample::CLASS_ID, IFormatCodecAudio::TAG_SAMPLE_RATE);
const std::string layoutPath =
    JoinPath(audioStreamPath, IFilterResample::CLASS_ID, IResample::CLASS_ID, IFormatCodecAudio::TAG_LAYOUT);
const std::string videoBitrateModePath =
    JoinPath(videoStreamPath, IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodec::TAG_BITRATE_MODE);
const std::string videoBitratePath =
    JoinPath(videoStreamPath, IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodec::TAG_BITRATE);
const std::string framesizePath =
    JoinPath(videoStreamPath, IFilterResize::CLASS_ID, IResize::CLASS_ID, IResize::FRAME_SIZE_MODE);
const std::string widthPath =
    JoinPath(videoStreamPath, IFilterResize::CLASS_ID, IResize::CLASS_ID, IFormatCodecVideo::TAG_WIDTH);
const std::string heightPath =
    JoinPath(videoStreamPath, IFilterResize::CLASS_ID, IResize::CLASS_ID, IFormatCodecVideo::TAG_HEIGHT);
const std::string fpsPath = JoinPath(videoStreamPath, IFilterFrameRate::CLASS_ID, IFormatCodecVideo::TAG_FPS);
const std::string pixelAspectXPath =
    JoinPath(videoStreamPath, IFilterResize::CLASS_ID, IResize::CLASS_ID, IFormatCodecVideo::TAG_ASPECTX);
const std::string pixelAspectYPath =
    JoinPath(videoStreamPath, IFilterResize::CLASS_ID, IResize::CLASS_ID, IFormatCodecVideo::TAG_ASPECTY);

bool HasAll(const Property& data, std::initializer_list<const std::string*> paths)
{
    return std::all_of(paths.begin(), paths.end(),
                       [&data](const std::string* path) { return data.ChildExistsByPath(*path); });
}

/// The host's aspect conversions take 32-bit numbers: a stored number keeps its low 32 bits.
unsigned NumberAt(const Property& data, const std::string& path)
{
    // Any value but a whole number throws the host's exception for a missing value or one of another kind.
    const std::optional<long long> number = WholeNumberAt(data, path);
    return static_cast<std::uint32_t>(number ? *number : data.ChildByPath(path).GetInt64());
}

} // namespace

SettingsWidgetFormatDvd::SettingsWidgetFormatDvd(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidgetFormat(IPreset::KEY_FORMAT, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetFormatDvd>())
    , m_bitrateWidget(false, localizationDomain, this)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);
    m_ui->dvdTypeFrame->hide();
    m_ui->bitrateLayout->addWidget(&m_bitrateWidget);
    m_bitrateWidget.Bind(this, *this, *this, {videoBitrateModePath, videoBitratePath, {}});

    connect(m_ui->tvStandardBox, SIGNAL(currentIndexChanged(int)), this, SLOT(onTVStandardChanged()));
    connect(m_ui->aspectRatioBox, SIGNAL(currentIndexChanged(int)), this, SLOT(onAspectChanged()));
    connect(m_ui->dvdTypeBox, SIGNAL(currentIndexChanged(int)), this, SLOT(onDVDTypeChanged()));

    const std::string& domain = m_localization.domain;
    m_consumers[IFormatFile::TAG_DVD_STANDARD] = PropertyComboBox::Create(m_ui->tvStandardBox, domain);
    m_consumers[IFormatFile::TAG_DISK_SIZE] = PropertyComboBox::Create(m_ui->dvdTypeBox, domain);
    RegisterControl(IFormatFile::TAG_DVD_STANDARD, m_consumers[IFormatFile::TAG_DVD_STANDARD]);
    RegisterControl(IFormatFile::TAG_DISK_SIZE, m_consumers[IFormatFile::TAG_DISK_SIZE]);

    // The aspect is no setting of its own but a view of the pixel aspect, so nothing resets or
    // constrains its two entries.
    const Conf::ConsumerPtr aspect = m_consumers[TAG_ASPECT] = PropertyComboBox::Create(m_ui->aspectRatioBox, domain);
    aspect->AddValue(tr("16:9 HDTV").toStdString(), Property("", FRAME_ASPECT_16_9));
    aspect->AddValue(tr("4:3 Standard TV").toStdString(), Property("", FRAME_ASPECT_4_3));
    aspect->Commit();
}

SettingsWidgetFormatDvd::~SettingsWidgetFormatDvd() = default;

Property SettingsWidgetFormatDvd::Prescribed(Property format)
{
    if (format.ChildExistsByPath(sampleratePath))
        format.ChildByPath(sampleratePath) = -1LL;
    if (format.ChildExistsByPath(layoutPath))
        format.ChildByPath(layoutPath) = IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN;
    return format;
}

void SettingsWidgetFormatDvd::ResetControls()
{
    m_reloading = true;
    SettingsWidgetFormat::ResetControls();
}

void SettingsWidgetFormatDvd::SetData(const Property& data)
{
    m_reloading = false;
    const Property prescribed = Prescribed(data);
    // A box whose setting the tree lacks shows none, as on the first load: a sink that reads the widget while
    // it loads must not find the last tree's value there.
    if (!prescribed.ChildExists(IFormatFile::TAG_DISK_SIZE))
        m_ui->dvdTypeBox->setCurrentIndex(-1);
    {
        // The standard's frame is brought in below, once the box shows the whole tree, on every load alike.
        const QSignalBlocker quiet(m_ui->tvStandardBox);
        if (!prescribed.ChildExists(IFormatFile::TAG_DVD_STANDARD))
            m_ui->tvStandardBox->setCurrentIndex(-1);
        SettingsWidgetImpl::SetData(prescribed);
    }

    if (m_consumers[IFormatFile::TAG_DVD_STANDARD]->GetValue().GetType() == PropertyTypes::String) {
        try {
            BringFrameOfStandard();
        } catch (const Core::PropertyException& error) {
            VLOG(VERBOSE_EXCEPTION) << boost::diagnostic_information(error);
        }
        Notify(IFormatFile::TAG_DVD_STANDARD);
    }
    ShowAspect();
}

/// Selects the aspect that the frame size and the pixel aspect that the widget holds give, and leaves them as
/// they are.
void SettingsWidgetFormatDvd::ShowAspect()
{
    // The owner goes on to load the streams: a format node without a whole frame size and pixel aspect
    // leaves the aspect box as it is.
    const Property data = SettingsWidgetImpl::GetData();
    const auto isNumber = [&data](const std::string* path) { return WholeNumberAt(data, *path).has_value(); };
    const std::initializer_list<const std::string*> sizeAndAspect{&pixelAspectXPath, &pixelAspectYPath, &widthPath,
                                                                  &heightPath};
    if (!std::all_of(sizeAndAspect.begin(), sizeAndAspect.end(), isNumber)) {
        LOG(WARNING) << "The DVD settings hold no whole frame size and pixel aspect; the aspect stays as it is.";
        return;
    }
    unsigned frameX = 0;
    unsigned frameY = 0;
    IFormatCodecVideo::PixelToFrameAspect(NumberAt(data, widthPath), NumberAt(data, heightPath),
                                          NumberAt(data, pixelAspectXPath), NumberAt(data, pixelAspectYPath), frameX,
                                          frameY);
    const bool isStandard = frameX == 4 && frameY == 3;
    // Showing the aspect that the tree holds derives nothing from it.
    const QSignalBlocker quiet(m_ui->aspectRatioBox);
    m_consumers[TAG_ASPECT]->SetValue(Property("", isStandard ? FRAME_ASPECT_4_3 : FRAME_ASPECT_16_9));
}

unsigned SettingsWidgetFormatDvd::GetStreamCount()
{
    return m_streamCount;
}

void SettingsWidgetFormatDvd::Retranslate()
{
    m_ui->retranslateUi(this);
}

void SettingsWidgetFormatDvd::onTVStandardChanged()
{
    if (m_reloading)
        return;
    // Slots run inside Qt's signals, which no exception may leave.
    try {
        ForceTVStandard();
    } catch (const Core::PropertyException& error) {
        VLOG(VERBOSE_EXCEPTION) << boost::diagnostic_information(error);
    }
}

void SettingsWidgetFormatDvd::ForceTVStandard()
{
    BringFrameOfStandard();
    Notify(IFormatFile::TAG_DVD_STANDARD);
    onAspectChanged();
}

/// The frame size and rate of the TV standard shown. A tree without the video's frame size or rate keeps what
/// it holds, but the standard still changes.
void SettingsWidgetFormatDvd::BringFrameOfStandard()
{
    Property data = SettingsWidgetImpl::GetData();
    if (HasAll(data, {&framesizePath, &widthPath, &heightPath, &fpsPath})) {
        const bool isPal = data[IFormatFile::TAG_DVD_STANDARD].GetString() == IFormatFile::DVD_STANDARD_PAL;
        data.ChildByPath(framesizePath) = IResize::FRAME_SIZE_CUSTOM;
        data.ChildByPath(widthPath) = 720LL;
        data.ChildByPath(heightPath) = isPal ? 576LL : 480LL;
        data.ChildByPath(fpsPath) = isPal ? Property::Ratio(25, 1) : Property::Ratio(30000, 1001);
        SettingsWidgetImpl::SetData(data);
    }
}

void SettingsWidgetFormatDvd::onAspectChanged()
{
    if (m_reloading)
        return;
    try {
        DerivePixelAspect();
    } catch (const Core::PropertyException& error) {
        VLOG(VERBOSE_EXCEPTION) << boost::diagnostic_information(error);
    }
}

void SettingsWidgetFormatDvd::DerivePixelAspect()
{
    Property data = SettingsWidgetImpl::GetData();
    if (!HasAll(data, {&widthPath, &heightPath, &pixelAspectXPath, &pixelAspectYPath}))
        return;
    const Property aspect = m_consumers[TAG_ASPECT]->GetValue();
    if (aspect.GetType() != PropertyTypes::String)
        return;

    const bool isWide = aspect.GetString() == FRAME_ASPECT_16_9;
    unsigned pixelX = 0;
    unsigned pixelY = 0;
    IFormatCodecVideo::FrameToPixelAspect(NumberAt(data, widthPath), NumberAt(data, heightPath), isWide ? 16 : 4,
                                          isWide ? 9 : 3, pixelX, pixelY);
    data.ChildByPath(pixelAspectXPath) = static_cast<long long>(pixelX);
    data.ChildByPath(pixelAspectYPath) = static_cast<long long>(pixelY);
    SettingsWidgetImpl::SetData(data);

    Notify(std::string());
}

void SettingsWidgetFormatDvd::onDVDTypeChanged()
{
    Notify(IFormatFile::TAG_DISK_SIZE);
}

void SettingsWidgetFormatDvd::onBitrateModeChanged()
{
    Notify(videoBitrateModePath);
}

void SettingsWidgetFormatDvd::onBitrateValueChanged()
{
    Notify(videoBitratePath);
}

} // namespace Zelnor::Gui

// The rows of the browser: preset rows and their descriptions, the group tabs, the icons, and the
// texts that the rows show.

#include "PresetItemDelegate.h"
#include "PresetRow.h"
#include "PresetSearchRow.h"
#include "PresetTreeWidget.h"
#include "PropertyUtils.h"
#include "ui_PresetTreeWidget.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatCodecAudio.h>
#include <Conf/IFormatCodecVideo.h>
#include <Proc/Filters.h>

#include <QDir>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QStringBuilder>
#include <QStyle>
#include <QTreeWidgetItem>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Zelnor::Gui {

using Conf::IPreset;

namespace {

const QString DEVICE_DEFAULT_IMAGE = QStringLiteral(":/presets/group/device_default.png");
const QString FORMAT_DEFAULT_IMAGE = QStringLiteral(":/presets/group/format_default.png");

bool StartsWith(const std::string& tag, const char* prefix)
{
    return tag.compare(0, std::strlen(prefix), prefix) == 0;
}

/// Rows that are not yet in a tree, deleted unless they get there.
class PendingRows
{
public:
    PendingRows() = default;
    PendingRows(const PendingRows&) = delete;
    PendingRows& operator=(const PendingRows&) = delete;
    ~PendingRows() { qDeleteAll(m_rows); }

    QTreeWidgetItem* Add(QTreeWidgetItem* row)
    {
        m_rows << row;
        return row;
    }

    /// Leaves the rows to the caller, who puts them into a tree.
    QList<QTreeWidgetItem*> Release() { return std::exchange(m_rows, {}); }

private:
    QList<QTreeWidgetItem*> m_rows;
};

} // namespace

// The tag is taken by value: that is the signature that hosts call.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool IsFormatGroup(std::string tag)
{
    return StartsWith(tag, IPreset::FORMAT_TAG_PREFIX);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool IsDeviceGroup(std::string tag)
{
    return StartsWith(tag, IPreset::DEVICE_TAG_PREFIX);
}

/// What one group tab is made of.
struct PresetTreeWidget::GroupTab
{
    QTreeWidget* tree;
    const std::string& groupKind;
    QList<QTreeWidgetItem*>& groupRows;
    PresetList& presets;
};

/// What the rows of one refill share. Each tab shows every preset once more: a preset's row is made once
/// and copied, and the rows of one image share its icon.
struct PresetTreeWidget::RefillMemo
{
    /// A preset's first row, kept with the preset so that its address names no other.
    struct Prototype
    {
        boost::intrusive_ptr<const IPreset> preset;
        /// Made for the Search tab, which takes it.
        std::unique_ptr<PresetSearchRow> row;
        /// The preset could not be read: no tab of this refill shows it.
        bool unreadable = false;
    };

    std::unordered_map<const IPreset*, Prototype> rows;
    QHash<QString, QIcon> icons;
    /// The file names of the presets' own images, once a row asks for one.
    std::optional<QSet<QString>> presetImages;
    /// Whether the rows are elided as they are made, before they enter their trees.
    bool elideAhead = false;
};

PresetTreeWidget::RefillScope::RefillScope(const PresetTreeWidget& browser, Eliding eliding)
    : m_browser(browser)
{
    if (!m_browser.m_refill) {
        m_own = std::make_unique<RefillMemo>();
        m_own->elideAhead = eliding == Eliding::AsRowsAreMade;
        m_browser.m_refill = m_own.get();
    }
}

PresetTreeWidget::RefillScope::~RefillScope()
{
    if (m_own)
        m_browser.m_refill = nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
QTreeWidgetItem* PresetTreeWidget::CreatePresetWidgetItem(boost::intrusive_ptr<const Conf::IPreset> preset)
{
    if (!preset)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Preset can't be NULL")));

    auto row = std::make_unique<PresetRow>();
    WritePresetRow(*row, preset);
    return row.release();
}

void PresetTreeWidget::WritePresetRow(QTreeWidgetItem& row, const boost::intrusive_ptr<const IPreset>& preset)
{
    const QString name = QString::fromStdString(m_presetStorage->LocalizedName(preset));
    const QString extension = QString::fromStdString(preset->GetExtension());

    QString videoCodec;
    QString frameSize;
    QString audioCodec;
    QString sampleRate;
    QString channels;
    bool hasVideo = false;
    try {
        // The preset holds its streams as long as the row is being made.
        const Core::Property* video = nullptr;
        const Core::Property* audio = nullptr;
        for (unsigned i = 0; i < preset->GetStreamCount(); ++i) {
            const Core::Property& stream = preset->GetStream(i);
            const std::string type = TextAt(stream, IPreset::KEY_TYPE_ID);
            if (type == IPreset::STREAM_TYPE_VIDEO) {
                video = &stream;
                hasVideo = true;
            } else if (type == IPreset::STREAM_TYPE_AUDIO) {
                audio = &stream;
            }
        }
        if (audio)
            GetAudioStreamDescription(*audio, audioCodec, sampleRate, channels);
        if (video)
            GetVideoStreamDescription(*video, videoCodec, frameSize);
    } catch (const Core::PropertyException& error) {
        LOG(ERROR) << "Exception has been caught while processing preset with name " << preset->GetName()
                   << ". Details: " << boost::diagnostic_information(error);
    }

    QStringList parts;
    if (hasVideo) {
        parts << (videoCodec.isEmpty() ? tr("Original codec") : videoCodec);
        if (!audioCodec.isEmpty())
            parts << audioCodec;
        if (!frameSize.isEmpty())
            parts << frameSize;
    } else {
        parts << (audioCodec.isEmpty() ? tr("Original codec") : audioCodec);
        if (!sampleRate.isEmpty())
            parts << sampleRate;
        // "Same as input" once, not twice.
        if (!channels.isEmpty() && channels != sampleRate)
            parts << channels;
    }

    row.setData(0, PresetIdRole, QString::fromStdString(preset->GetId()));
    row.setData(0, PresetNameRole, name);
    row.setData(0, PresetExtensionRole, extension);
    // The name and the extension are the preset's: neither changes how the rest of the row reads.
    const QString title = Isolated(name) % QLatin1String(" (*.") % Isolated(extension) % QLatin1Char(')');
    row.setData(0, TitleTextRole, title);
    row.setData(0, DescriptionTextRole, parts.join(QStringLiteral(", ")));
    row.setData(0, LosslessBadgeRole, m_losslessIcon);
    row.setData(0, IntelHwBadgeRole, m_intelHwIcon);
    row.setData(0, IntelSwBadgeRole, m_intelSwIcon);
    row.setData(0, CudaBadgeRole, m_cudaIcon);
    row.setData(0, NvencBadgeRole, m_nvencIcon);
    row.setData(0, BadgeRole, static_cast<int>(NoBadgeRole));
    row.setData(0, NeedsElideRole, true);
}

namespace {

/// The node at \a path of \a data; none where there is none.
const Core::Property* NodeAt(const Core::Property& data, const std::string& path)
{
    return data.ChildExistsByPath(path) ? &data.ChildByPath(path) : nullptr;
}

/// The translated name of the codec under \a codecKey of \a stream; empty where the stream names none.
QString CodecText(const Core::LocalizationHandle& localization, const Core::Property& stream,
                  const std::string& codecKey)
{
    const Core::Property* codec = NodeAt(stream, codecKey);
    const std::string id = codec ? TextAt(*codec, Conf::IFormatCodec::TAG_CODEC_ID) : std::string();
    return id.empty() ? QString() : QString::fromStdString(localization.Translate(id));
}

} // namespace

// A description reads each setting as a load of the preset does, also in another kind that stands for the
// same value; a setting that it cannot read leaves out its own part alone.

void PresetTreeWidget::GetAudioStreamDescription(const Core::Property& stream, QString& codec, QString& sampleRate,
                                                 QString& channels)
{
    using Conf::IFormatCodecAudio;
    codec = CodecText(m_localization, stream, IPreset::KEY_FILTER_AUDIO_CODEC);
    sampleRate.clear();
    channels.clear();

    const Core::Property* resampler =
        NodeAt(stream, JoinPath(Proc::IFilterResample::CLASS_ID, Proc::IResample::CLASS_ID));
    if (!resampler)
        return;
    if (const std::optional<long long> rate = WholeNumberAt(*resampler, IFormatCodecAudio::TAG_SAMPLE_RATE))
        sampleRate = *rate == -1 ? tr("Same as input") : QString::number(*rate);

    const std::string layout = TextAt(*resampler, IFormatCodecAudio::TAG_LAYOUT);
    if (layout == IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN)
        channels = tr("Same as input");
    else if (!layout.empty())
        channels = QString::fromStdString(m_localization.Translate(layout));
}

void PresetTreeWidget::GetVideoStreamDescription(const Core::Property& stream, QString& codec, QString& frameSize)
{
    using Proc::IResize;
    codec = CodecText(m_localization, stream, IPreset::KEY_FILTER_VIDEO_CODEC);
    frameSize.clear();

    const Core::Property* resizer = NodeAt(stream, JoinPath(Proc::IFilterResize::CLASS_ID, IResize::CLASS_ID));
    const std::string mode = resizer ? TextAt(*resizer, IResize::FRAME_SIZE_MODE) : std::string();
    if (mode.empty())
        return;
    if (mode != IResize::FRAME_SIZE_CUSTOM) {
        frameSize = QString::fromStdString(m_localization.Translate(mode));
        return;
    }

    const std::optional<long long> width = WholeNumberAt(*resizer, Conf::IFormatCodecVideo::TAG_WIDTH);
    const std::optional<long long> height = WholeNumberAt(*resizer, Conf::IFormatCodecVideo::TAG_HEIGHT);
    if (!width || !height) {
        LOG(ERROR) << "Exception has been caught while getting frame sizes with custom resolution. Details: the "
                   << (width ? "height" : "width") << " is no whole number";
        frameSize = QString::fromStdString(m_localization.Translate(IResize::FRAME_SIZE_CUSTOM));
        return;
    }
    const std::string resizeMode = TextAt(*resizer, IResize::MODE);
    const QString prefix = resizeMode == IResize::MODE_SMART_FIT ? tr("fit to")
                           : resizeMode == IResize::MODE_UP_TO   ? tr("up to")
                                                                 : QString();
    const QString size = QString::number(*width) % QLatin1Char('x') % QString::number(*height);
    frameSize = prefix.isEmpty() ? size : prefix % QLatin1Char(' ') % size;
}

QTreeWidgetItem* PresetTreeWidget::NewPresetRow(const boost::intrusive_ptr<const IPreset>& preset, RowKind kind)
{
    // No preset fails as CreatePresetWidgetItem() does.
    if ((kind == RowKind::Plain && !m_refill) || !preset)
        return CreatePresetWidgetItem(preset);
    if (!m_refill) {
        auto row = std::make_unique<PresetSearchRow>();
        WritePresetRow(*row, preset);
        return row.release();
    }

    if (m_refill->rows.empty())
        m_refill->rows.reserve(m_presets.size());
    RefillMemo::Prototype& prototype = m_refill->rows[preset.get()];
    if (!prototype.row) {
        // Only a row that was written whole may be copied.
        auto row = std::make_unique<PresetSearchRow>();
        WritePresetRow(*row, preset);
        prototype.row = std::move(row);
        prototype.preset = preset;
    }
    // The Search tab is the last that a refill fills: its row is the first one itself.
    if (kind == RowKind::Search)
        return prototype.row.release();
    return new PresetRow(*prototype.row);
}

QTreeWidgetItem* PresetTreeWidget::ShownPresetRow(const boost::intrusive_ptr<const IPreset>& preset,
                                                  const std::string& groupTag, RowKind kind)
{
    // One preset that cannot be read must not cost the others their rows; it is left out of every tab alike,
    // and logged once.
    if (m_refill) {
        const auto known = m_refill->rows.find(preset.get());
        if (known != m_refill->rows.end() && known->second.unreadable)
            return nullptr;
    }
    try {
        std::unique_ptr<QTreeWidgetItem> row(NewPresetRow(preset, kind));
        row->setData(0, Qt::DecorationRole, RowIcon(preset, groupTag));
        return row.release();
    } catch (const std::exception& error) {
        const std::optional<std::string> id = ReadableId(preset);
        LOG(ERROR) << (!preset ? std::string("A preset of the storage is null")
                       : id    ? "The preset " + *id + " cannot be shown"
                               : std::string("A preset whose id cannot be read cannot be shown"))
                   << ". Details: " << boost::diagnostic_information(error);
        if (m_refill)
            m_refill->rows[preset.get()] = {preset, nullptr, true};
        return nullptr;
    }
}

std::optional<std::string> PresetTreeWidget::ReadableId(const boost::intrusive_ptr<const IPreset>& preset)
{
    if (!preset)
        return std::nullopt;
    try {
        return preset->GetId();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

PresetTreeWidget::PresetRows PresetTreeWidget::BuildPresetRows(const PresetList& presets, RowKind kind)
{
    PendingRows rows;
    PresetList shown;
    for (const boost::intrusive_ptr<const IPreset>& preset : presets) {
        QTreeWidgetItem* row = ShownPresetRow(preset, {}, kind);
        if (!row)
            continue;
        ElideAhead(rows.Add(row));
        shown.push_back(preset);
    }
    return {rows.Release(), std::move(shown)};
}

void PresetTreeWidget::ElideAhead(QTreeWidgetItem* row)
{
    if (m_refill && m_refill->elideAhead)
        ElideTextInItem(row);
}

void PresetTreeWidget::FillPresetsSearch()
{
    m_ui->searchTree->clear();
    m_searchItems.clear();
    // The first lookup by id indexes the new rows.
    m_searchIndexWrites.reset();

    m_searchItems = BuildPresetRows(m_presets, RowKind::Search).rows;
    m_ui->searchTree->addTopLevelItems(m_searchItems);
    // New rows are shown, as the empty text shows them.
    m_searchFilterText.clear();
}

void PresetTreeWidget::FillPresetsFormats()
{
    FillGroupTab({m_ui->formatsTree, ClientAPI::PresetStorage::PresetGroupFormat, m_formatGroupItems, m_formatPresets});
}

void PresetTreeWidget::FillPresetsDevices()
{
    FillGroupTab({m_ui->devicesTree, ClientAPI::PresetStorage::PresetGroupDevice, m_deviceGroupItems, m_devicePresets});
}

void PresetTreeWidget::FillPresetImages()
{
    FillGroupTab({m_ui->imagesTree, ClientAPI::PresetStorage::PresetGroupImages, m_imageGroupItems, m_imagePresets});

    // Only the tab in the bar: the page stays enabled, for the keys and the host to reach.
    SetTabEnabled(m_ui->imagesTab, !m_imagePresets.empty());
}

void PresetTreeWidget::FillGroupTab(const GroupTab& tab)
{
    tab.tree->clear();
    tab.groupRows.clear();
    tab.presets.clear();

    // What cannot be read is left out, as small as it comes: the tab, a group, a preset.
    std::vector<std::string> tags;
    try {
        tags = m_presetStorage->GetGroupTags(tab.groupKind);
    } catch (const std::exception& error) {
        LOG(ERROR) << "The groups of the kind " << tab.groupKind
                   << " cannot be read. Details: " << boost::diagnostic_information(error);
        return;
    }

    PendingRows groups;
    PresetList tabPresets;
    PresetList members;
    for (const std::string& tag : tags) {
        std::unique_ptr<QTreeWidgetItem> group;
        try {
            group.reset(CreatePresetGroupItem(tag));
            group->setData(0, Qt::DecorationRole, PresetGroupIcon(tag));
            group->setData(0, GroupTagRole, QString::fromStdString(tag));
            members.clear();
            m_presetStorage->GetPresetsByTag(tag, members);
        } catch (const std::exception& error) {
            LOG(ERROR) << "The group " << tag << " cannot be shown. Details: " << boost::diagnostic_information(error);
            continue;
        }
        QTreeWidgetItem* groupRow = groups.Add(group.release());
        ElideAhead(groupRow);
        for (const boost::intrusive_ptr<const IPreset>& preset : members) {
            QTreeWidgetItem* row = ShownPresetRow(preset, tag);
            if (!row)
                continue;
            // The group owns the row from here on; the row is elided as a child, for its indentation.
            groupRow->addChild(row);
            ElideAhead(row);
            tabPresets.push_back(preset);
        }
    }

    tab.groupRows = groups.Release();
    tab.tree->addTopLevelItems(tab.groupRows);
    tab.presets = std::move(tabPresets);
}

QTreeWidgetItem* PresetTreeWidget::CreatePresetGroupItem(const std::string& groupTag)
{
    auto row = std::make_unique<QTreeWidgetItem>();
    row->setData(0, TitleTextRole, Isolated(QString::fromStdString(m_presetStorage->LocalizedName(groupTag))));
    row->setData(0, BadgeRole, static_cast<int>(NoBadgeRole));
    row->setData(0, NeedsElideRole, true);
    return row.release();
}

QIcon PresetTreeWidget::IconFromImage(const QString& path) const
{
    if (m_refill) {
        const auto shared = m_refill->icons.constFind(path);
        if (shared != m_refill->icons.constEnd())
            return *shared;
    }

    QIcon icon;
    const QPixmap image(path);
    if (!image.isNull()) {
        icon.addPixmap(image, QIcon::Normal, QIcon::Off);
        icon.addPixmap(image.scaled(m_ui->lastUsedTree->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation),
                       QIcon::Normal, QIcon::Off);
    }
    if (m_refill)
        m_refill->icons.insert(path, icon);
    return icon;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
QIcon PresetTreeWidget::PresetIcon(boost::intrusive_ptr<const Conf::IPreset> preset, const std::string& groupTag) const
{
    if (!preset)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Preset can't be NULL")));

    const QString id = QString::fromStdString(preset->GetId());
    if (MayHaveOwnImage(id)) {
        QIcon own = IconFromImage(QStringLiteral(":/presets/preset/%1.png").arg(id));
        if (!own.isNull())
            return own;
    }
    if (!groupTag.empty())
        return PresetGroupIcon(groupTag);

    std::list<std::string> tags;
    preset->GetTags(tags);
    for (const std::string& tag : tags) {
        if (IsFormatGroup(tag) || IsDeviceGroup(tag))
            return PresetGroupIcon(tag);
    }
    BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Found invalid preset without groups")));
}

bool PresetTreeWidget::MayHaveOwnImage(const QString& presetId) const
{
    // Most presets have no image of their own, and looking for a missing file costs more than the rest of
    // the row; a refill looks in the list of the images once. An id with a path separator may name a file
    // elsewhere, and is looked for.
    if (!m_refill || presetId.contains(QLatin1Char('/')) || presetId.contains(QLatin1Char('\\')))
        return true;
    if (!m_refill->presetImages) {
        const QStringList files = QDir(QStringLiteral(":/presets/preset")).entryList(QDir::Files);
        m_refill->presetImages.emplace(files.begin(), files.end());
    }
    return m_refill->presetImages->contains(presetId + QStringLiteral(".png"));
}

QIcon PresetTreeWidget::PresetGroupIcon(const std::string& groupTag) const
{
    if (groupTag.empty())
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Preset group name can't be empty")));

    QIcon own = IconFromImage(QStringLiteral(":/presets/group/%1.png").arg(QString::fromStdString(groupTag)));
    if (!own.isNull())
        return own;
    return IconFromImage(IsDeviceGroup(groupTag) ? DEVICE_DEFAULT_IMAGE : FORMAT_DEFAULT_IMAGE);
}

QIcon PresetTreeWidget::RowIcon(const boost::intrusive_ptr<const Conf::IPreset>& preset,
                                const std::string& groupTag) const
{
    // A preset that the user stored with tags of no group, or whose tags cannot be read, must not keep the
    // browser from filling.
    try {
        return PresetIcon(preset, groupTag);
    } catch (const std::exception& error) {
        LOG(ERROR) << "The preset " << ReadableId(preset).value_or("whose id cannot be read")
                   << " gets the default icon. Details: " << boost::diagnostic_information(error);
        return IconFromImage(FORMAT_DEFAULT_IMAGE);
    }
}

// The texts that the rows show

void PresetTreeWidget::ElideTextInAllItems()
{
    for (const QList<QTreeWidgetItem*>* rows :
         {&m_lastUsedItems, &m_formatGroupItems, &m_imageGroupItems, &m_deviceGroupItems, &m_searchItems})
        ElideTextInItems(*rows);
}

void PresetTreeWidget::ElideTextInItems(QList<QTreeWidgetItem*> rows)
{
    for (QTreeWidgetItem* row : std::as_const(rows)) {
        ElideTextInItem(row);
        for (int i = 0; i < row->childCount(); ++i)
            ElideTextInItem(row->child(i));
    }
}

QExplicitlySharedDataPointer<const PresetRowLook> PresetTreeWidget::CurrentRowLook(const QFont& font) const
{
    // The look keeps the texts that it made, as many as a few refills make; the texts of deleted presets go
    // with it.
    const int enough = 4 * static_cast<int>(m_presets.size()) + 1024;
    if (!m_rowLook || m_rowLook->rowTexts.size() > enough
        || !m_rowLook->IsFor(font, m_presetTitleColor, m_presetDescriptionColor, m_presetDescriptionFontSize,
                             layoutDirection()))
        m_rowLook = new PresetRowLook(font, m_presetTitleColor, m_presetDescriptionColor, m_presetDescriptionFontSize,
                                      layoutDirection());
    return m_rowLook;
}

void PresetTreeWidget::ElideTextInItem(QTreeWidgetItem* row)
{
    if (!row->data(0, NeedsElideRole).toBool())
        return;

    const QTreeWidget* tree = m_ui->lastUsedTree;
    int width = this->width() - tree->iconSize().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                - 2 * tree->lineWidth();
    if (row->parent())
        width -= m_presetNestedSpacing;
    const QVariant badge = row->data(0, BadgeRole);
    if (badge.isValid() && badge.toInt() != NoBadgeRole) {
        const QPixmap pixmap = row->data(0, badge.toInt()).value<QIcon>().pixmap(QSize(100, 100));
        width -= pixmap.width() + 2 * m_presetAdditionalIconSpacing;
    }

    const QFont font = tree->font();
    const PresetRowTexts texts = MakeRowTexts(*CurrentRowLook(font), row->data(0, TitleTextRole).toString(),
                                              row->data(0, DescriptionTextRole).toString(), width);
    row->setData(0, Qt::ToolTipRole, texts.toolTip);
    row->setData(0, Qt::DisplayRole, texts.display);
    m_itemDelegate->SetDefaultFont(font);
    row->setData(0, NeedsElideRole, false);
}

} // namespace Zelnor::Gui

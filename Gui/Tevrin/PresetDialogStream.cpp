#include "PresetDialog.h"

#include "Logging.h"
#include "PresetDialogCommon.h"
#include "UiHelperFilter.h"
#include "ui_PresetDialog.h"

#include <Conf/Exception.h>
#include <Conf/IFormatCodecVideo.h>
#include <Conf/IFormatFile.h>
#include <Proc/Filters.h>

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace Zelnor::Gui {

using Conf::IPreset;
using Core::Property;
using PresetPaths::SplitPath;

namespace {

/// A place in the form for the settings widget of one filter.
struct FilterRow
{
    QLayout* layout;
    const std::string& key;
};

/// The filters of a stream type, in the order in which they are loaded.
std::vector<FilterRow> FilterRows(const std::string& type, const Ui_PresetDialog& ui)
{
    if (type == IPreset::STREAM_TYPE_VIDEO) {
        return {{ui.videoResizeLayout, Proc::IFilterResize::CLASS_ID},
                {ui.videoCodecLayout, IPreset::KEY_FILTER_VIDEO_CODEC},
                {ui.videoFrameRateLayout, Proc::IFilterFrameRate::CLASS_ID}};
    }
    if (type == IPreset::STREAM_TYPE_AUDIO) {
        return {{ui.audioCodecLayout, IPreset::KEY_FILTER_AUDIO_CODEC},
                {ui.audioResampleLayout, Proc::IFilterResample::CLASS_ID}};
    }
    return {};
}

} // namespace

PresetDialog::Stream::Stream()
    : m_data("")
{}

PresetDialog::Stream::~Stream() = default;

void PresetDialog::Stream::Bind(const std::string& type, ISettingsWidgetNotificationSink* owner, Ui_PresetDialog* ui,
                                QLayout* codecLayout, QToolButton* advancedButton, ISettingsWidget& codecChooser)
{
    m_type = type;
    m_owner = owner;
    m_ui = ui;
    m_codecLayout = codecLayout;
    m_advancedButton = advancedButton;
    codecChooser.AddNotificationSink(this);
    m_codecControl = codecChooser.GetControl(Conf::IFormatCodec::TAG_CODEC_ID);
}

void PresetDialog::Stream::Reset()
{
    // Emptying and refilling the chooser for the next preset is no choice of the user's.
    m_notificationsEnabled = false;
    m_codecControl->Reset();
    m_rules.clear();
    m_filters.clear();
}

void PresetDialog::Stream::SetDataHelperFormat(Conf::DataHelperPtr helper)
{
    m_formatDataHelper = std::move(helper);
    if (const Conf::ConstraintPtr codecs = FormatCodecConstraint(PresetPaths::CodecKeyOfType(m_type))) {
        QScopedValueRollback quiet(m_notificationsEnabled, false);
        codecs->Apply(m_codecControl);
    }
    ReloadRules();
}

void PresetDialog::Stream::ResetUI(const Property& stream)
{
    // Nothing is settled before every filter holds its data and the rules have been applied.
    m_notificationsEnabled = false;
    const auto listen = qScopeGuard([this] { m_notificationsEnabled = true; });

    m_data = stream;
    const std::string typeId = TextAt(m_data, IPreset::KEY_TYPE_ID);
    if (typeId == IPreset::STREAM_TYPE_AUDIO || typeId == IPreset::STREAM_TYPE_VIDEO) {
        const bool isAudio = typeId == IPreset::STREAM_TYPE_AUDIO;
        m_separators[isAudio ? m_ui->audioCodecLayout : m_ui->videoCodecLayout] = isAudio ? m_ui->line_3 : m_ui->line;
        ShowCodec(PresetPaths::CodecKeyOfType(typeId));
    }

    for (const FilterRow& row : FilterRows(typeId, *m_ui)) {
        const auto node = m_data.FindChild(row.key);
        if (node == m_data.end())
            continue;
        // A filter that cannot be shown is left out, and its node stays as the preset has it.
        try {
            ResetFilter(row.layout, row.key, TypeId(*node), *node);
        } catch (const Exception& error) {
            LOG(ERROR) << boost::diagnostic_information(error);
        }
    }

    ReloadRules();
    ApplyRules("");
}

/// The chooser shows the stream's codec, which the load has made one that the chooser offers.
void PresetDialog::Stream::ShowCodec(const std::string& codecKey)
{
    const std::string codecPath = PresetPaths::CodecIdPath(codecKey);
    if (m_data.ChildExistsByPath(codecPath))
        m_codecControl->SetValue(m_data.ChildByPath(codecPath));
}

void PresetDialog::Stream::ResetFilter(QLayout* layout, const std::string& key, const std::string& id,
                                       const Property& data)
{
    Filter filter = MakeFilter(layout, key, id);
    if (!filter.dataHelper)
        return;
    // A value that the widget cannot take leaves its control as it was, and the widget still shows the rest.
    try {
        ResetFilterData(&filter, data);
    } catch (const Exception& error) {
        LOG(ERROR) << boost::diagnostic_information(error);
    }
    InstallFilter(layout, std::move(filter));
}

PresetDialog::Stream::Filter PresetDialog::Stream::MakeFilter(QLayout* layout, const std::string& key,
                                                              const std::string& id) const
{
    const std::string container =
        m_formatDataHelper ? TextAt(m_formatDataHelper->GetDefaultData(), Conf::IFormatFile::TAG_CONTAINER) : "";

    // The frames of an image sequence are single pictures, whose settings are JPEG's.
    std::string widgetId = id;
    if (id == Conf::IFormatCodecVideo::CODEC_ID_MJPEG && container == Conf::IFormatFile::FORMAT_IMAGE2)
        widgetId = Conf::IFormatCodecVideo::CODEC_ID_JPEG;

    // The widget that CreateUiHelper() would hand out, built under the page that shows it.
    const boost::intrusive_ptr<UiHelperFilter> helper = UiHelperFilter::Create(key, widgetId, MESSAGE_DOMAIN);
    return {key, CreateDataHelperAuto(key, id), helper->GetSettingsWidget(0, layout->parentWidget())};
}

void PresetDialog::Stream::InstallFilter(QLayout* layout, Filter filter)
{
    // The slot holds the only reference to its widget, so the widget it replaces leaves the layout here.
    Filter& slot = m_filters[layout] = std::move(filter);

    const auto separator = m_separators.find(layout);
    QWidget* line = separator != m_separators.end() ? separator->second : nullptr;
    if (!slot.widget) {
        if (line)
            line->hide();
        return;
    }

    slot.widget->AddNotificationSink(this);
    QWidget* widget = slot.widget->GetWidgetPtr();
    layout->addWidget(widget);
    if (line)
        line->show();
    FollowAdvancedToggle(m_advancedButton, widget);
}

void PresetDialog::Stream::ResetFilterData(Filter* filter, const Property& data)
{
    if (!filter || !filter->dataHelper)
        return;

    QScopedValueRollback quiet(m_notificationsEnabled, false);
    Conf::ConstraintMap constraints;
    filter->dataHelper->GetConstraints(constraints);
    const Property defaults = filter->dataHelper->GetDefaultData();
    if (filter->widget) {
        filter->widget->ResetControls();
        filter->widget->SetConstraints(constraints);
        // A loaded node is well formed already: it holds every setting that the defaults name.
        filter->widget->SetData(data.IsEmpty() ? defaults : data);
    } else if (!filter->key.empty()) {
        m_data.SetChild(filter->key, data.IsEmpty() ? defaults : data);
    }
}

std::string PresetDialog::Stream::CodecInEffect()
{
    const std::string key = PresetPaths::CodecKeyOfType(m_type);
    if (Filter* codec = FilterByClass(key); codec && codec->widget)
        return TypeId(codec->widget->GetData());
    const auto node = m_data.FindChild(key);
    return node != m_data.end() ? TypeId(*node) : std::string();
}

Property PresetDialog::Stream::GetData()
{
    Property stream("stream");
    stream.SetChildT(IPreset::KEY_TYPE_ID, m_type);
    for (const auto& [layout, filter] : m_filters) {
        if (filter.key.empty())
            continue;
        if (filter.widget)
            stream.SetChild(filter.key, filter.widget->GetData());
        else if (const auto node = m_data.FindChild(filter.key); node != m_data.end())
            stream.SetChild(filter.key, *node);
    }
    return stream;
}

Conf::ConsumerPtr PresetDialog::Stream::ControlByPath(const std::string& path)
{
    if (!PresetPaths::CodecKeyOf(path).empty())
        return m_codecControl;

    const Filter* filter = FilterByPath(path);
    if (!filter || !filter->widget)
        return nullptr;
    return filter->widget->GetControl(SplitPath(path).second);
}

PresetDialog::Stream::Filter* PresetDialog::Stream::FilterByPath(const std::string& path)
{
    const std::string key = SplitPath(path).first;
    return key.empty() ? nullptr : FilterByClass(key);
}

PresetDialog::Stream::Filter* PresetDialog::Stream::FilterByClass(const std::string& key)
{
    for (auto& [layout, filter] : m_filters) {
        if (filter.key == key)
            return &filter;
    }
    return nullptr;
}

Conf::ConstraintPtr PresetDialog::Stream::FormatCodecConstraint(const std::string& codecKey) const
{
    if (!m_formatDataHelper)
        return nullptr;
    Conf::ConstraintMap constraints;
    m_formatDataHelper->GetConstraints(constraints);
    const std::string type =
        codecKey == IPreset::KEY_FILTER_AUDIO_CODEC ? IPreset::STREAM_TYPE_AUDIO : IPreset::STREAM_TYPE_VIDEO;
    const auto codecs = constraints.find(PresetPaths::CodecConstraintKey(type));
    return codecs != constraints.end() ? codecs->second : nullptr;
}

bool PresetDialog::Stream::AdvancedSettingsExists() const
{
    return std::any_of(m_filters.begin(), m_filters.end(), [](const auto& slot) {
        return slot.second.widget && HasAdvancedSettings(slot.second.widget->GetWidgetPtr());
    });
}

} // namespace Zelnor::Gui

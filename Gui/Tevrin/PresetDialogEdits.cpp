// What the preset dialog does when a setting changes: the Stream applies the rules that depend on it,
// rebuilds the codec's widget when the codec itself changed, and the dialog writes the edit into its
// editable copy of the preset.

#include "PresetDialog.h"

#include "Logging.h"
#include "PresetDialogCommon.h"
#include "PropertyUtils.h"
#include "ui_PresetDialog.h"

#include <Conf/Exception.h>

#include <QScopedValueRollback>

namespace Zelnor::Gui {

using Conf::IPreset;
using Core::Property;

void PresetDialog::Stream::OnSettingChanged(const std::string& fullPath)
{
    if (!m_notificationsEnabled)
        return;
    Paths handled;
    try {
        React(fullPath, handled);
    } catch (const Exception& error) {
        LOG(ERROR) << boost::diagnostic_information(error);
    }
    // A rule may have changed the codec on the way: the dialog hears of that as of the user's own choice.
    const std::string codecPath = PresetPaths::CodecIdPath(PresetPaths::CodecKeyOfType(m_type));
    if (codecPath != fullPath && handled.count(codecPath))
        m_owner->OnSettingChanged(codecPath);
    m_owner->OnSettingChanged(fullPath);
}

/// Carries on from a setting that has changed, unless it has been dealt with in this round already.
void PresetDialog::Stream::React(const std::string& path, Paths& handled)
{
    if (!handled.insert(path).second)
        return;

    if (const std::string codecKey = PresetPaths::CodecKeyOf(path); !codecKey.empty()) {
        const Property chosen = m_codecControl->GetValue();
        if (!chosen.IsEmpty()) {
            const std::string id = chosen.GetType() == PropertyTypes::String ? chosen.GetString() : std::string();
            if (id.empty())
                return;
            // The new codec's controls offer only what every rule in force allows, whatever its master.
            if (id != CodecInEffect() && ChangeCodec(codecKey, id)) {
                ApplyRules(path, Settle::Edit, handled);
                ApplyRules("", Settle::Edit, handled);
                return;
            }
        }
    }
    ApplyRules(path, Settle::Edit, handled);
}

/// Gives the stream the settings widget of another codec, which starts from the codec's defaults but for
/// the bitrate mode, the bitrate and the quality. A codec that cannot be set up is not taken: the chooser
/// returns to the codec in effect, whose settings stay.
bool PresetDialog::Stream::ChangeCodec(const std::string& codecKey, const std::string& id)
{
    QScopedValueRollback quiet(m_notificationsEnabled, false);
    const std::string previous = CodecInEffect();

    Filter filter;
    try {
        filter = MakeFilter(m_codecLayout, codecKey, id);
    } catch (const Conf::HelperException& error) {
        LOG(ERROR) << boost::diagnostic_information(error);
    }
    if (!filter.dataHelper) {
        LOG(ERROR) << "The codec [" << id << "] cannot be set up; [" << previous << "] stays.";
        m_codecControl->SetValue(Property("", previous));
        return false;
    }

    std::map<std::string, Property> carried;
    for (const std::string* tag : PresetPaths::CarriedOverTags()) {
        const std::string path = JoinPath(codecKey, *tag);
        if (const Conf::ConsumerPtr control = ControlByPath(path))
            carried.emplace(path, control->GetValue());
    }

    const std::string codecPath = PresetPaths::CodecIdPath(codecKey);
    ResetSlaves(codecPath);
    InstallFilter(m_codecLayout, std::move(filter));
    ReloadRules();
    ResetFilterData(&m_filters[m_codecLayout], Property(""));

    for (const auto& [path, value] : carried) {
        const Conf::ConsumerPtr control = ControlByPath(path);
        if (control && !value.IsEmpty())
            control->SetValue(value);
    }
    return true;
}

void PresetDialog::OnSettingChanged(const std::string& fullPath)
{
    if (m_loading)
        return;
    if (!PresetPaths::CodecKeyOf(fullPath).empty()) {
        UpdateAdvancedButton();
        FitHeight();
    }
    try {
        UpdateCurrentPreset();
    } catch (const Exception& error) {
        LOG(ERROR) << boost::diagnostic_information(error);
    }
}

/// Writes what the format widget and the two Streams show into the editable copy. Streams are matched by
/// type, so that every stream node of a type takes the settings of that type's Stream.
void PresetDialog::UpdateCurrentPreset()
{
    if (!m_editPreset)
        return;

    if (m_formatWidget) {
        Property format = m_editPreset->GetFormat();
        const Property edited = m_formatWidget->GetData();
        if (edited.GetType() == PropertyTypes::Array) {
            for (const Property& setting : edited)
                format.SetChild(setting.GetName(), setting);
        }
        m_editPreset->SetFormat(format);
    }

    for (unsigned i = 0; i < m_editPreset->GetStreamCount(); ++i) {
        Property stream = m_editPreset->GetStream(i);
        const std::string typeId = TextAt(stream, IPreset::KEY_TYPE_ID);
        Stream* editor = typeId == IPreset::STREAM_TYPE_AUDIO   ? &m_audio
                         : typeId == IPreset::STREAM_TYPE_VIDEO ? &m_video
                                                                : nullptr;
        if (!editor)
            continue;

        for (const Property& filter : editor->GetData()) {
            if (filter.GetType() == PropertyTypes::Array && !filter.IsEmpty())
                stream.SetChild(filter.GetName(), filter);
        }
        m_editPreset->SetStream(i, stream);
    }

    m_modified = true;
    if (m_debugMode)
        m_ui->json->setPlainText(QString::fromStdString(Serialized(m_editPreset->GetData())));
}

} // namespace Zelnor::Gui

// The last-used history of the browser: the ids of the presets that the host reported as used, kept in
// the application settings between runs, and the Last Used tab that shows them after default presets.

#include "PresetTreeWidget.h"
#include "Settings.h"
#include "ui_PresetTreeWidget.h"

#include <App/Application.h>
#include <Core/PropertySerializer.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>

namespace Zelnor::Gui {

namespace {

App::ApplicationSettings& Store()
{
    return *App::Application::Instance().GetSettings();
}

int HistoryLength()
{
    return Store().GetInt(Settings::lastUsedPresetsHistoryLength, Settings::lastUsedPresetsHistoryLengthDefault);
}

} // namespace

void PresetTreeWidget::AddPresetToLastUsedHistory(std::string presetId)
{
    // Before the first fill the history in memory is not yet the stored one.
    LoadLastUsed();

    m_lastUsedHistory.erase(std::remove(m_lastUsedHistory.begin(), m_lastUsedHistory.end(), presetId),
                            m_lastUsedHistory.end());
    m_lastUsedHistory.push_back(std::move(presetId));
    const std::size_t length = std::max(HistoryLength(), 0);
    while (m_lastUsedHistory.size() > length)
        m_lastUsedHistory.pop_front();
    SaveLastUsed();

    if (m_presetStorage)
        Refresh(Refill::LastUsed);
}

void PresetTreeWidget::RefillLastUsed()
{
    const RefillScope refill(*this);
    FillPresetsLastUsed();
    // A badge that the host gave a preset's Search row shows on its Last Used row too.
    for (QTreeWidgetItem* row : std::as_const(m_lastUsedItems)) {
        if (const QTreeWidgetItem* searchRow = SearchRowByPresetId(row->data(0, PresetIdRole).toString().toStdString()))
            row->setData(0, BadgeRole, searchRow->data(0, BadgeRole));
    }
    ElideTextInItems(m_lastUsedItems);
}

void PresetTreeWidget::SaveLastUsed()
{
    Core::Property history(Settings::lastUsedPresetsHistory);
    history.SetArrayType();
    for (const std::string& id : m_lastUsedHistory)
        history.Add(Core::Property("", id));

    std::string text;
    Core::PropertySerializer::Serialize(history, Core::DataOutputString::Create(&text), true);
    Store().SetString(Settings::lastUsedPresetsHistory, text);
}

void PresetTreeWidget::LoadLastUsed()
{
    const std::string text = Store().GetString(Settings::lastUsedPresetsHistory, "");
    if (text.empty())
        return;

    m_lastUsedHistory.clear();
    try {
        Core::Property history("");
        Core::PropertySerializer::Deserialize(history, Core::DataInputString::Create(&text), true);
        if (history.GetType() != PropertyTypes::Array) {
            LOG(WARNING) << "Can not parse last used presets history";
            return;
        }
        for (const Core::Property& id : history) {
            if (id.GetType() == PropertyTypes::String)
                m_lastUsedHistory.push_back(id.GetString());
        }
    } catch (const std::exception& error) {
        LOG(ERROR) << "Exception caught while reading last used presets history. Details: "
                   << boost::diagnostic_information(error);
    }
}

void PresetTreeWidget::FillPresetsLastUsed()
{
    m_ui->lastUsedTree->clear();
    m_lastUsedItems.clear();
    m_lastUsedPresets.clear();

    LoadLastUsed();
    PresetList presets;
    // The host may record a use from inside the storage's answer.
    const std::deque<std::string> history = m_lastUsedHistory;
    for (const std::string& id : history) {
        Conf::PresetPtr preset;
        try {
            preset = m_presetStorage->GetPreset(id);
        } catch (const std::exception& error) {
            LOG(ERROR) << "The last used preset " << id
                       << " cannot be read. Details: " << boost::diagnostic_information(error);
            continue;
        }
        if (preset)
            presets.push_back(preset);
        else
            LOG(WARNING) << "Can not load one of last used presets by id: " << id;
    }
    AppendDefaultPresets(presets);

    PresetRows rows = BuildPresetRows(presets);
    m_lastUsedItems = std::move(rows.rows);
    m_lastUsedPresets = std::move(rows.presets);
    m_ui->lastUsedTree->addTopLevelItems(m_lastUsedItems);
}

void PresetTreeWidget::AppendDefaultPresets(PresetList& presets)
{
    const long long free = static_cast<long long>(HistoryLength()) - static_cast<long long>(presets.size());
    if (free <= 0)
        return;

    PresetList defaults;
    try {
        m_presetStorage->GetPresetsByTag(Conf::IPreset::KEY_DEFAULT_PRESET, defaults);
    } catch (const std::exception& error) {
        LOG(ERROR) << "The default presets cannot be read. Details: " << boost::diagnostic_information(error);
        return;
    }
    // A preset without a readable id is listed by no id: the tab leaves it out when it makes the rows.
    std::vector<std::string> listed;
    for (const Conf::PresetPtr& preset : presets) {
        if (std::optional<std::string> id = ReadableId(preset))
            listed.push_back(std::move(*id));
    }
    const auto isListed = [&listed](const Conf::PresetPtr& candidate) {
        const std::optional<std::string> id = ReadableId(candidate);
        return id && std::find(listed.begin(), listed.end(), *id) != listed.end();
    };
    defaults.erase(std::remove_if(defaults.begin(), defaults.end(), isListed), defaults.end());
    if (static_cast<long long>(defaults.size()) > free)
        defaults.erase(defaults.begin(), defaults.end() - free);
    presets.insert(presets.begin(), defaults.begin(), defaults.end());
}

} // namespace Zelnor::Gui

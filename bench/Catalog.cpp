/*
 * Builds the synthetic presets that the benchmarks run on. SyntheticCatalog takes one built-in
 * preset as a model and makes each new preset from its data, with a name from SyntheticNames, an
 * id of its own and the same two groups. SearchText supplies texts that occur in these names, so a
 * change to the wording of one affects the other.
 */
#include "Catalog.h"

#include <ClientAPI/PresetStorage.h>

#include <stdexcept>

namespace Zelnor::Bench {

namespace {

const std::string FORMAT_GROUP = "format_mp4";
const std::string DEVICE_GROUP = "device_phone";

Conf::PresetPtr Template()
{
    for (const Conf::PresetPtr& preset : StandIn::BuiltInPresets().presets) {
        if (preset->HasTag(FORMAT_GROUP) && preset->GetStreamCount() == 2)
            return preset;
    }
    throw std::logic_error("The built-in presets hold no MP4 preset with two streams.");
}

} // namespace

std::vector<std::string> SyntheticNames(int count)
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        names.push_back("Preset " + std::to_string(i) + ", H.264 at a bitrate that makes the name long");
    return names;
}

QString SearchText(std::size_t keystroke)
{
    // Ignoring case, "preset 12" finds 12, 120 to 129 and 1200 to 1299 among 10,000 names: 1 + 10
    // + 100 = 111. "preset 1" finds 1 + 10 + 100 + 1,000 and number 10,000 itself: 1,112.
    return keystroke % 2 == 0 ? QStringLiteral("preset 12") : QStringLiteral("preset 1");
}

StandIn::PresetCatalog SyntheticCatalog(int count)
{
    const Conf::PresetPtr model = Template();
    StandIn::PresetCatalog catalog;
    catalog.groups[ClientAPI::PresetStorage::PresetGroupFormat] = {FORMAT_GROUP};
    catalog.groups[ClientAPI::PresetStorage::PresetGroupDevice] = {DEVICE_GROUP};
    catalog.groups[ClientAPI::PresetStorage::PresetGroupImages] = {};

    int number = 0;
    for (const std::string& name : SyntheticNames(count)) {
        const Conf::EditablePresetPtr preset = Conf::Preset::Create(model->GetData());
        // The number is raised before use, so synthetic-1 is the preset whose name starts with
        // "Preset 1,".
        preset->SetId("synthetic-" + std::to_string(++number));
        preset->SetName(name);
        // The tags are gathered in a separate list, so the loop does not walk what RemoveTag
        // changes. Clearing them keeps each preset out of any other group the model belongs to.
        std::list<std::string> tags;
        preset->GetTags(tags);
        for (const std::string& tag : tags)
            preset->RemoveTag(tag);
        preset->AddTag(FORMAT_GROUP);
        preset->AddTag(DEVICE_GROUP);
        catalog.presets.push_back(preset);
    }
    return catalog;
}

} // namespace Zelnor::Bench

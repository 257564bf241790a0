/*
 * Builds the preset catalogue from presets.json at the first call of BuiltInPresets(). Each entry
 * becomes a property tree: the data helpers supply defaults for the container, codecs and filters,
 * and the entry's own settings then overwrite them. The format is completed first, then its
 * streams are added, video before audio. An unknown identifier or setting name raises a
 * ConfException.
 */
#include <StandIn/Storage.h>

#include "Json.h"
#include "Preset.h"

#include <Conf/Exception.h>
#include <Conf/IDataHelper.h>
#include <Conf/IFormatCodec.h>
#include <Conf/IFormatFile.h>
#include <Proc/Filters.h>

namespace Zelnor::StandIn {

using Conf::IPreset;
using Core::Property;

namespace {

[[noreturn]] void Refuse(const std::string& reason)
{
    BOOST_THROW_EXCEPTION(Conf::ConfException() << TagDescription(reason));
}

Property Defaults(const std::string& key, const std::string& id)
{
    const Conf::DataHelperPtr helper = CreateDataHelperAuto(key, id);
    if (!helper)
        Refuse("A built-in preset names the unknown '" + id + "'.");
    return helper->GetDefaultData();
}

// Searches depth first and does not test the node itself. The first match wins, so a name that
// occurs twice is reachable only at its first place. The result points into the tree that was
// passed in.
Property* FindAtAnyDepth(Property& node, const std::string& name)
{
    for (Property& child : node) {
        if (Property* found = child.GetName() == name ? &child : FindAtAnyDepth(child, name))
            return found;
    }
    return nullptr;
}

/// A built-in preset lists only the settings that differ from the defaults, each by its bare name.
Property WithSettings(Property defaults, const Json& settings)
{
    for (const Property& setting : ToProperty("", settings)) {
        Property* node = FindAtAnyDepth(defaults, setting.GetName());
        if (!node)
            Refuse("A built-in preset sets the unknown '" + setting.GetName() + "'.");
        node->CopyDataFrom(setting);
    }
    return defaults;
}

void AddStream(Property& streams, const Json& entry, const std::string& type, const std::string& codecKey,
               const std::vector<std::string>& filters)
{
    if (!entry.contains(type))
        return;

    // The count before the insertion is the name: video is "0" and audio "1", but audio alone is
    // "0".
    Property stream(std::to_string(streams.Count()));
    stream.SetChildT(IPreset::KEY_TYPE_ID, type);
    stream.Add(Defaults(codecKey, entry[type].at(Conf::IFormatCodec::TAG_CODEC_ID)));
    for (const std::string& filter : filters)
        stream.Add(Defaults(filter, ""));
    // Settings go in last, because WithSettings() refuses a name that is not yet in the tree; a
    // resize setting is found only once the resize filter's defaults are there.
    streams.Add(WithSettings(std::move(stream), entry[type]));
}

Conf::PresetPtr ToPreset(const Json& entry)
{
    const Json& settings = entry.at(IPreset::KEY_FORMAT);
    // Applied before the streams exist, so a format setting cannot land on a node of the same name
    // inside a stream.
    Property format =
        WithSettings(Defaults(IPreset::KEY_FORMAT, settings.at(Conf::IFormatFile::TAG_CONTAINER)), settings);

    Property& streams = format.SetChild(IPreset::KEY_STREAMS);
    AddStream(streams, entry, IPreset::STREAM_TYPE_VIDEO, IPreset::KEY_FILTER_VIDEO_CODEC,
              {Proc::IFilterResize::CLASS_ID, Proc::IFilterFrameRate::CLASS_ID});
    AddStream(streams, entry, IPreset::STREAM_TYPE_AUDIO, IPreset::KEY_FILTER_AUDIO_CODEC,
              {Proc::IFilterResample::CLASS_ID});

    return Conf::MakePreset(entry.at("id"), entry.at("name"), entry.at("extension"), entry.at("tags"),
                            std::move(format));
}

} // namespace

const PresetCatalog& BuiltInPresets()
{
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const PresetCatalog catalog = [] {
        const Json file = ReadDataFile("presets.json");
        PresetCatalog read{{}, file.at("groups")};
        for (const Json& entry : file.at("presets"))
            read.presets.push_back(ToPreset(entry));
        return read;
    }();
    return catalog;
}

} // namespace Zelnor::StandIn

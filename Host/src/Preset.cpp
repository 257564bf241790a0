/*
 * Keeps a preset in memory as an identifier, a name, an extension, tags and a format property
 * tree, and converts it to and from a single property. GetData writes the tree that Preset::Create
 * reads back, so both sides must agree on the keys and on the kind of each value. The streams live
 * inside the format tree, and the stream methods reach them there by index.
 */
#include "Preset.h"

#include "Codecs.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatFile.h>
#include <Core/RefCounted.h>

#include <algorithm>

namespace Zelnor::Conf {

using Core::Property;

namespace {

constexpr const char* KEY_ID = "id";
constexpr const char* KEY_NAME = "name";
constexpr const char* KEY_EXTENSION = "extension";
constexpr const char* KEY_TAGS = "tags";

// A missing node gives an empty string instead of the exception that ChildByPath throws;
// GetExtension relies on this when a stream names no codec.
std::string TextAt(const Property& node, const std::string& path)
{
    return node.ChildExistsByPath(path) ? Core::PropertyValueToString(node.ChildByPath(path)) : std::string();
}

class PresetImpl final : public RefCounted<IPreset>
{
public:
    PresetImpl(std::string id, std::string name, std::string extension, std::vector<std::string> tags, Property format)
        : m_id(std::move(id))
        , m_name(std::move(name))
        , m_extension(std::move(extension))
        , m_tags(std::move(tags))
    {
        // Only the data is taken over. m_format keeps the name KEY_FORMAT whatever the argument is
        // called, and Create later looks it up by that name.
        m_format.CopyDataFrom(std::move(format));
    }

    std::string GetId() const override { return m_id; }
    void SetId(const std::string& id) override { m_id = id; }
    std::string GetName() const override { return m_name; }
    void SetName(const std::string& name) override { m_name = name; }
    const Property& GetFormat() const override { return m_format; }
    void SetFormat(const Property& format) override { m_format.CopyDataFrom(format); }

    Property GetData() const override
    {
        Property data("preset");
        data.SetChildT(KEY_ID, m_id);
        data.SetChildT(KEY_NAME, m_name);
        data.SetChildT(KEY_EXTENSION, m_extension);
        Property& tags = data.SetChild(KEY_TAGS);
        for (const std::string& tag : m_tags)
            tags.CreateChildT("", tag);
        data.Add(m_format);
        return data;
    }

    std::string GetExtension() const override
    {
        // The files of an image sequence are named after its codec, which the user may have changed.
        if (GetStreamCount() == 0 || TextAt(m_format, IFormatFile::TAG_CONTAINER) != IFormatFile::FORMAT_IMAGE2)
            return m_extension;
        // Stream 0 exists here because the count was checked above; indexing an absent stream
        // throws.
        const std::string extension = ImageExtension(
            TextAt(GetStream(0), KEY_FILTER_VIDEO_CODEC + Property::SEPARATOR + IFormatCodec::TAG_CODEC_ID));
        // A codec for which ImageExtension gives nothing falls back to the stored extension.
        return extension.empty() ? m_extension : extension;
    }

    unsigned GetStreamCount() const override
    {
        const auto streams = m_format.FindChild(KEY_STREAMS);
        return streams != m_format.end() ? static_cast<unsigned>(streams->Count()) : 0;
    }

    // The reference points into m_format and does not survive a SetFormat call.
    const Property& GetStream(unsigned index) const override { return m_format[KEY_STREAMS][index]; }

    void SetStream(unsigned index, const Property& stream) override
    {
        // Replaces an existing stream's data but keeps its node name; an index at or past
        // GetStreamCount throws, so streams cannot be added this way.
        m_format[KEY_STREAMS][index].CopyDataFrom(stream);
    }

    void AddTag(const std::string& tag) override
    {
        if (!HasTag(tag))
            m_tags.push_back(tag);
    }

    void GetTags(std::list<std::string>& tags) const override { tags.insert(tags.end(), m_tags.begin(), m_tags.end()); }

    bool HasTag(const std::string& tag) const override
    {
        return std::find(m_tags.begin(), m_tags.end(), tag) != m_tags.end();
    }

    void RemoveTag(const std::string& tag) override
    {
        // Removes every copy, because tags given to the constructor are not checked for duplicates
        // as AddTag does.
        m_tags.erase(std::remove(m_tags.begin(), m_tags.end(), tag), m_tags.end());
    }

private:
    std::string m_id;
    std::string m_name;
    std::string m_extension;
    std::vector<std::string> m_tags;
    Property m_format{KEY_FORMAT};
};

} // namespace

EditablePresetPtr MakePreset(std::string id, std::string name, std::string extension, std::vector<std::string> tags,
                             Property format)
{
    return new PresetImpl(std::move(id), std::move(name), std::move(extension), std::move(tags), std::move(format));
}

// Throws when one of the keys is missing, or when a text value, a tag included, is of another
// kind.
EditablePresetPtr Preset::Create(const Property& data)
{
    std::vector<std::string> tags;
    for (const Property& tag : data[KEY_TAGS])
        tags.push_back(tag.GetString());
    return MakePreset(data[KEY_ID].GetString(), data[KEY_NAME].GetString(), data[KEY_EXTENSION].GetString(),
                      std::move(tags), data[IPreset::KEY_FORMAT]);
}

} // namespace Zelnor::Conf

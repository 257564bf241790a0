#pragma once

#include <Core/Interfaces/IRefCountable.h>
#include <Core/Interfaces/Property.h>

#include <list>
#include <vector>

namespace Zelnor::Conf {

class ZELNOR_HOST_EXPORT ITagged
{
public:
    virtual ~ITagged() = default;

    /// A tag that is already there stays once.
    virtual void AddTag(const std::string& tag) = 0;
    /// Appends every tag.
    virtual void GetTags(std::list<std::string>& tags) const = 0;
    virtual bool HasTag(const std::string& tag) const = 0;
    virtual void RemoveTag(const std::string& tag) = 0;
};

/// An export preset: a container format and its streams, under a name.
class ZELNOR_HOST_EXPORT IPreset : public virtual IRefCountable, public virtual ITagged
{
public:
    static const std::string KEY_USER_PRESET;
    static const std::string KEY_DEFAULT_PRESET;
    static const char* const FORMAT_TAG_PREFIX;
    static const char* const DEVICE_TAG_PREFIX;

    static const std::string KEY_FORMAT;
    /// The array of stream nodes, which are named "0", "1" and so on.
    static const std::string KEY_STREAMS;
    /// Stands between KEY_STREAMS and a stream type in the keys of a format's constraints.
    static const std::string INDEX;
    static const std::string KEY_TYPE_ID;
    static const std::string STREAM_TYPE_AUDIO;
    static const std::string STREAM_TYPE_VIDEO;
    static const std::string KEY_FILTER_AUDIO_CODEC;
    static const std::string KEY_FILTER_VIDEO_CODEC;

    virtual std::string GetId() const = 0;
    /// For the storage, which decides the identifier of a user preset.
    virtual void SetId(const std::string& id) = 0;
    /// The whole tree, from which Preset::Create() rebuilds an equal preset.
    virtual Core::Property GetData() const = 0;
    virtual const Core::Property& GetFormat() const = 0;
    virtual std::string GetExtension() const = 0;
    virtual std::string GetName() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual const Core::Property& GetStream(unsigned index) const = 0;
    virtual unsigned GetStreamCount() const = 0;
    virtual void SetStream(unsigned index, const Core::Property& stream) = 0;
    virtual void SetFormat(const Core::Property& format) = 0;
};

using PresetPtr = boost::intrusive_ptr<const IPreset>;
using EditablePresetPtr = boost::intrusive_ptr<IPreset>;
using PresetList = std::vector<PresetPtr>;

struct ZELNOR_HOST_EXPORT Preset
{
    /// An editable preset from the IPreset::GetData() of another, identifier included.
    /// Throws Core::PropertyException for a tree that is no preset.
    static EditablePresetPtr Create(const Core::Property& data);
};

} // namespace Zelnor::Conf

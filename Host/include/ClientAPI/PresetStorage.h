#pragma once

#include <Conf/IPreset.h>

namespace Zelnor::ClientAPI {

/// Hears of changes to a PresetStorage, after they were made.
class ZELNOR_HOST_EXPORT IPresetStorageEvent
{
public:
    virtual void OnNewPreset() = 0;
    virtual void OnDeleteUserPreset() = 0;

protected:
    ~IPresetStorageEvent() = default;
};

/// The built-in presets and the user's own. A preset that the storage hands out never changes.
class ZELNOR_HOST_EXPORT PresetStorage : public virtual IRefCountable
{
public:
    static const std::string PresetGroupFormat;
    static const std::string PresetGroupDevice;
    static const std::string PresetGroupImages;

    virtual const Conf::PresetList& GetPresets() const = 0;

    /// Both may be called from inside an event.
    virtual void Subscribe(IPresetStorageEvent* subscriber) = 0;
    virtual void Unsubscribe(IPresetStorageEvent* subscriber) = 0;

    /// The tags of the groups of one kind, in display order.
    virtual std::vector<std::string> GetGroupTags(const std::string& groupKind) const = 0;
    /// Replaces the content of \a presets.
    virtual void GetPresetsByTag(const std::string& tag, Conf::PresetList& presets) const = 0;
    /// Null for an unknown identifier.
    virtual Conf::PresetPtr GetPreset(const std::string& id) const = 0;

    virtual std::string LocalizedName(const Conf::PresetPtr& preset) const = 0;
    virtual std::string LocalizedName(const std::string& groupTag) const = 0;
    /// The name that an editable copy of \a preset starts with.
    virtual std::string UserPresetName(const Conf::PresetPtr& preset) const = 0;

    /// Stores a snapshot of \a preset as a user preset, in place of the user preset of the same name,
    /// and gives \a preset the identifier of what was stored. A failure throws and changes nothing.
    virtual void SetPreset(const Conf::EditablePresetPtr& preset) = 0;
    /// Throws, and changes nothing, when \a preset is no stored user preset or cannot be removed.
    virtual void DeletePreset(const Conf::PresetPtr& preset) = 0;
};

using PresetStoragePtr = boost::intrusive_ptr<PresetStorage>;

} // namespace Zelnor::ClientAPI

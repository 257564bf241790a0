#pragma once

#include <ClientAPI/PresetStorage.h>
#include <Core/RefCounted.h>

#include <functional>

namespace Zelnor::Test {

/// A host's storage as the library may meet it: it wraps another storage and answers with it, but each of
/// its methods first calls `before` with the method and its argument (a preset's id, a tag, a group kind),
/// which may announce an event, throw, or change nothing. Events of the wrapped storage reach the
/// wrapper's subscribers, and Announce() sends them one of its own.
class WrappedStorage final : public RefCounted<ClientAPI::PresetStorage>, private ClientAPI::IPresetStorageEvent
{
public:
    enum class Method {
        GetPresets,
        GetGroupTags,
        GetPresetsByTag,
        GetPreset,
        LocalizedName,
        GroupName,
        UserPresetName,
        SetPreset,
        DeletePreset,
    };

    explicit WrappedStorage(ClientAPI::PresetStoragePtr inner);
    ~WrappedStorage() override;

    /// Called before each method answers; the argument is empty where the method takes none.
    std::function<void(Method, const std::string& argument)> before;
    /// Turns the wrapped storage's list into the one GetPresets() answers with.
    std::function<void(Conf::PresetList&)> distortPresets;
    /// Turns each preset that GetPresets(), GetPresetsByTag() and GetPreset() would hand out into the one that
    /// they answer with: itself, another, a null, or one that fails.
    std::function<Conf::PresetPtr(const Conf::PresetPtr&)> distortPreset;
    /// Turns a group's name into the one LocalizedName() answers with.
    std::function<void(std::string&)> distortGroupName;

    const ClientAPI::PresetStoragePtr inner;

    /// Tells every subscriber that a preset was added (true) or deleted (false).
    void Announce(bool added);
    int Subscribers() const { return static_cast<int>(m_subscribers.size()); }

    const Conf::PresetList& GetPresets() const override;
    void Subscribe(ClientAPI::IPresetStorageEvent* subscriber) override;
    void Unsubscribe(ClientAPI::IPresetStorageEvent* subscriber) override;
    std::vector<std::string> GetGroupTags(const std::string& groupKind) const override;
    void GetPresetsByTag(const std::string& tag, Conf::PresetList& presets) const override;
    Conf::PresetPtr GetPreset(const std::string& id) const override;
    std::string LocalizedName(const Conf::PresetPtr& preset) const override;
    std::string LocalizedName(const std::string& groupTag) const override;
    std::string UserPresetName(const Conf::PresetPtr& preset) const override;
    void SetPreset(const Conf::EditablePresetPtr& preset) override;
    void DeletePreset(const Conf::PresetPtr& preset) override;

private:
    void OnNewPreset() override { Announce(true); }
    void OnDeleteUserPreset() override { Announce(false); }
    void Before(Method method, const std::string& argument) const;
    void Distort(Conf::PresetList& presets) const;

    std::vector<ClientAPI::IPresetStorageEvent*> m_subscribers;
    /// What GetPresets() answered last; an answer stays valid until the next call.
    mutable Conf::PresetList m_presets;
};

} // namespace Zelnor::Test

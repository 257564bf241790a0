/*
 * Passes calls on to a wrapped storage, with hooks that can interrupt a call or alter its answer.
 * Each forwarded call runs Before() first, then the inner storage, then the distortion that
 * applies. Subscribers are kept here and not handed to the inner storage: the wrapper subscribes
 * itself there and relays events through Announce().
 */
#include "WrappedStorage.h"

#include <algorithm>

namespace Zelnor::Test {

WrappedStorage::WrappedStorage(ClientAPI::PresetStoragePtr inner)
    : inner(std::move(inner))
{
    // `this->` is needed: the bare name is the parameter, which has just been moved from.
    this->inner->Subscribe(this);
}

WrappedStorage::~WrappedStorage()
{
    // The inner storage may live on through other owners and would otherwise keep a pointer to a
    // destroyed subscriber.
    inner->Unsubscribe(this);
}

void WrappedStorage::Announce(bool added)
{
    // A subscriber may come or go inside its event.
    const std::vector<ClientAPI::IPresetStorageEvent*> subscribers = m_subscribers;
    for (ClientAPI::IPresetStorageEvent* subscriber : subscribers) {
        // Skips those that left during this round. If A's handler unsubscribes B and subscribes C,
        // B is not called any more and C first hears the next event.
        if (std::find(m_subscribers.begin(), m_subscribers.end(), subscriber) == m_subscribers.end())
            continue;
        if (added)
            subscriber->OnNewPreset();
        else
            subscriber->OnDeleteUserPreset();
    }
}

void WrappedStorage::Before(Method method, const std::string& argument) const
{
    // An exception from the hook leaves before the inner storage is asked, so a failed SetPreset()
    // or DeletePreset() changes nothing there.
    if (before)
        before(method, argument);
}

const Conf::PresetList& WrappedStorage::GetPresets() const
{
    Before(Method::GetPresets, {});
    // A copy, so the distortions never reach the inner storage's own list. Single presets are
    // turned first, then the list as a whole.
    Conf::PresetList presets = inner->GetPresets();
    Distort(presets);
    if (distortPresets)
        distortPresets(presets);
    m_presets = std::move(presets);
    return m_presets;
}

void WrappedStorage::Subscribe(ClientAPI::IPresetStorageEvent* subscriber)
{
    // A repeated subscription is ignored, so each subscriber hears an event once and one
    // Unsubscribe() is enough.
    if (std::find(m_subscribers.begin(), m_subscribers.end(), subscriber) == m_subscribers.end())
        m_subscribers.push_back(subscriber);
}

void WrappedStorage::Unsubscribe(ClientAPI::IPresetStorageEvent* subscriber)
{
    m_subscribers.erase(std::remove(m_subscribers.begin(), m_subscribers.end(), subscriber), m_subscribers.end());
}

std::vector<std::string> WrappedStorage::GetGroupTags(const std::string& groupKind) const
{
    Before(Method::GetGroupTags, groupKind);
    return inner->GetGroupTags(groupKind);
}

void WrappedStorage::GetPresetsByTag(const std::string& tag, Conf::PresetList& presets) const
{
    Before(Method::GetPresetsByTag, tag);
    inner->GetPresetsByTag(tag, presets);
    Distort(presets);
}

Conf::PresetPtr WrappedStorage::GetPreset(const std::string& id) const
{
    Before(Method::GetPreset, id);
    const Conf::PresetPtr preset = inner->GetPreset(id);
    // A null from the inner storage is returned as it is, whereas Distort() hands nulls in a list
    // to the hook too.
    return distortPreset && preset ? distortPreset(preset) : preset;
}

void WrappedStorage::Distort(Conf::PresetList& presets) const
{
    // Calling an empty std::function would throw. The list keeps its length and order, even where
    // the hook answers with a null.
    if (distortPreset)
        std::transform(presets.begin(), presets.end(), presets.begin(), distortPreset);
}

std::string WrappedStorage::LocalizedName(const Conf::PresetPtr& preset) const
{
    // The id is read before the hook runs, so a preset whose id throws fails here without the hook
    // hearing of the call.
    Before(Method::LocalizedName, preset ? preset->GetId() : std::string());
    return inner->LocalizedName(preset);
}

std::string WrappedStorage::LocalizedName(const std::string& groupTag) const
{
    // Reported as GroupName, which lets a hook tell this overload from the one for presets.
    Before(Method::GroupName, groupTag);
    std::string name = inner->LocalizedName(groupTag);
    if (distortGroupName)
        distortGroupName(name);
    return name;
}

std::string WrappedStorage::UserPresetName(const Conf::PresetPtr& preset) const
{
    Before(Method::UserPresetName, preset ? preset->GetId() : std::string());
    return inner->UserPresetName(preset);
}

void WrappedStorage::SetPreset(const Conf::EditablePresetPtr& preset)
{
    Before(Method::SetPreset, preset ? preset->GetId() : std::string());
    inner->SetPreset(preset);
}

void WrappedStorage::DeletePreset(const Conf::PresetPtr& preset)
{
    Before(Method::DeletePreset, preset ? preset->GetId() : std::string());
    inner->DeletePreset(preset);
}

} // namespace Zelnor::Test

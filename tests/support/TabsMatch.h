#pragma once

#include <support/WrappedStorage.h>

#include <Gui/Tevrin/PresetTreeWidget.h>

#include <set>
#include <string>

namespace Zelnor::Test {

/// What the browser's last refill could not read from a storage that reads well now: the answers that failed
/// once. What fails every time, the check finds itself.
struct Unreadable
{
    /// Presets whose name could not be read, by id.
    std::set<std::string> presets;
    /// Groups whose members or name could not be read, by tag.
    std::set<std::string> groups;
    /// Group kinds whose tags could not be read.
    std::set<std::string> groupKinds;
    /// Ids of the history that could not be looked up.
    std::set<std::string> history;
    bool defaults = false;
    /// Whether the refill rebuilt the Last Used tab alone, after a use: the others show what they showed.
    bool lastUsedOnly = false;

    /// Notes that a call of this method with this argument failed.
    void Note(WrappedStorage::Method method, const std::string& argument);
};

/// Where the five tabs differ from what the storage's presets give, in a line each; empty where they match.
///
/// The group tabs hold a group for each tag of their kind and, in it, a row for each preset of the tag; the
/// Search tab a row for each preset of the storage; the Last Used tab the stored history after default
/// presets. A tab, group or preset that the storage cannot answer for, or that was \a unreadable, is left
/// out; so is a null, and a preset whose id, extension or streams cannot be read. The preset list of the shown
/// tab must follow its rows. A storage without presets leaves the tabs as they were, and nothing is compared.
/// The storage must answer without reporting changes while it is asked.
std::string TabsMismatch(Gui::PresetTreeWidget& browser, const ClientAPI::PresetStorage& storage,
                         const Unreadable& unreadable = {});

} // namespace Zelnor::Test

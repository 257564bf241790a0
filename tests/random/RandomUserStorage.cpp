// The random user's odd storage, and the check that the browser's tabs show what the storage holds.

#include "RandomUser.h"

#include <Conf/IPreset.h>
#include <Core/Interfaces/Exception.h>
#include <Gui/Tevrin/Settings.h>

#include <QTreeWidget>

#include <algorithm>

namespace Zelnor::Test {

using Conf::IPreset;
using Method = WrappedStorage::Method;

namespace {

const std::vector<Method>& Reads()
{
    // Event and Grow quirks are drawn from this list alone, so only a Throw can land on SetPreset
    // or DeletePreset.
    static const std::vector<Method> reads = {Method::GetPresets,    Method::GetGroupTags,  Method::GetPresetsByTag,
                                              Method::GetPreset,     Method::LocalizedName, Method::GroupName,
                                              Method::UserPresetName};
    return reads;
}

bool IsRead(Method method)
{
    // Whatever is not one of the two writes counts as a read; OnStorageCall uses this to tell
    // failures that may shorten the tabs from failed writes.
    return method != Method::SetPreset && method != Method::DeletePreset;
}

const char* NameOf(Method method)
{
    switch (method) {
    case Method::GetPresets:
        return "GetPresets";
    case Method::GetGroupTags:
        return "GetGroupTags";
    case Method::GetPresetsByTag:
        return "GetPresetsByTag";
    case Method::GetPreset:
        return "GetPreset";
    case Method::LocalizedName:
        return "LocalizedName of a preset";
    case Method::GroupName:
        return "LocalizedName of a group";
    case Method::UserPresetName:
        return "UserPresetName";
    case Method::SetPreset:
        return "SetPreset";
    case Method::DeletePreset:
        return "DeletePreset";
    }
    return "?";
}

const std::vector<std::string>& GroupKinds()
{
    static const std::vector<std::string> kinds = {ClientAPI::PresetStorage::PresetGroupFormat,
                                                   ClientAPI::PresetStorage::PresetGroupDevice,
                                                   ClientAPI::PresetStorage::PresetGroupImages};
    return kinds;
}

/// Names that other presets are likely to have, and that a Save as is likely to meet.
const std::vector<std::string>& Namesakes()
{
    // "Mine" and "MINE" differ only in case and " padded " has outer spaces, so a comparison that
    // ignores either one sees these names differently from an exact one.
    static const std::vector<std::string> names = {"Mine", "MINE", "Holiday", " padded ", "Custom *", "mp4-720p"};
    return names;
}

std::vector<std::string> IdsOf(const Conf::PresetList& presets)
{
    std::vector<std::string> ids;
    for (const Conf::PresetPtr& preset : presets) {
        // A null entry has no id and is skipped, so the result can be shorter than the list.
        if (preset)
            ids.push_back(preset->GetId());
    }
    return ids;
}

/// A tab as lines: a group row by its tag, a preset row by its id, indented under its group.
std::vector<std::string> Lines(const QTreeWidget& tree)
{
    std::vector<std::string> lines;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree.topLevelItem(i);
        const QString tag = row->data(0, Gui::GroupTagRole).toString();
        // A top-level row without a group tag is itself a preset row, as in a flat tab, and gets
        // no indent. A group x with presets a and b becomes "group x", "  a", "  b"; Counted and
        // CheckTabs tell the lines apart by these prefixes.
        lines.push_back(tag.isEmpty() ? row->data(0, Gui::PresetIdRole).toString().toStdString()
                                      : "group " + tag.toStdString());
        for (int child = 0; child < row->childCount(); ++child)
            lines.push_back("  " + row->child(child)->data(0, Gui::PresetIdRole).toString().toStdString());
    }
    return lines;
}

std::string Counted(const std::vector<std::string>& lines)
{
    const auto groups =
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("group ", 0) == 0; });
    // The lines "group x", "  a", "  b" give "1 groups and 2 rows".
    return std::to_string(groups) + " groups and " + std::to_string(lines.size() - groups) + " rows";
}

/// The first line in which two tabs differ, with its neighbourhood.
std::string FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& shown)
{
    std::size_t at = 0;
    while (at < expected.size() && at < shown.size() && expected[at] == shown[at])
        ++at;
    // The search stops at the end of the shorter list at the latest, so one list may have no line
    // at this index.
    const auto line = [at](const std::vector<std::string>& lines) {
        return at < lines.size() ? "'" + lines[at] + "'" : std::string("the end");
    };
    return "line " + std::to_string(at + 1) + " should be " + line(expected) + ", and is " + line(shown)
           + (at > 0 ? " (after '" + expected[at - 1] + "')" : std::string());
}

} // namespace

/// A user preset under that name, a copy of a random built-in one.
Conf::EditablePresetPtr RandomUser::UserCopy(const std::string& name)
{
    const Conf::PresetList builtIns = StandIn::BuiltInPresets().presets;
    const Conf::PresetPtr& original = builtIns[Random(static_cast<int>(builtIns.size()))];
    Conf::EditablePresetPtr preset = CopyOf(original);
    preset->SetName(name);
    // The copy must swap both tags: CheckTabs fetches the presets that fill up Last Used by
    // KEY_DEFAULT_PRESET, and a user preset that kept it could be taken for one of them.
    preset->AddTag(IPreset::KEY_USER_PRESET);
    preset->RemoveTag(IPreset::KEY_DEFAULT_PRESET);
    return preset;
}

/// Stores user presets under names that a Save as meets.
void RandomUser::AddUserPresets(int count)
{
    // The presets go straight to the host's storage, past the odd wrapper, so no quirk fires here.
    // The same name may be drawn more than once.
    for (int i = 0; i < count; ++i)
        m_host->SetPreset(UserCopy(Namesakes()[Random(static_cast<int>(Namesakes().size()))]));
}

void RandomUser::DrawQuirks()
{
    std::string drawn;
    // Draws one to three quirks. Every draw comes from the seeded run, so adding, dropping or
    // reordering one changes what an existing seed replays.
    for (int i = 0, count = 1 + Random(3); i < count; ++i) {
        Quirk quirk;
        // Of 100 values, 30 give an event, the next 15 a found preset and the remaining 55 a
        // throw, which needs no assignment because it is the default kind.
        const int dice = Random(100);
        if (dice < 30) {
            quirk.kind = Quirk::Kind::Event;
            quirk.method = Reads()[Random(static_cast<int>(Reads().size()))];
            quirk.flag = Chance(50);
            drawn += std::string(", announces a ") + (quirk.flag ? "new" : "deleted") + " preset from inside "
                     + NameOf(quirk.method);
        } else if (dice < 45) {
            quirk.kind = Quirk::Kind::Grow;
            quirk.method = Reads()[Random(static_cast<int>(Reads().size()))];
            drawn += std::string(", finds a preset inside ") + NameOf(quirk.method);
        } else {
            // The cast takes DeletePreset to be the last value of Method; one added after it would
            // not be drawn. Unlike the other kinds, a throw may hit reads and writes.
            quirk.method = static_cast<Method>(Random(static_cast<int>(Method::DeletePreset) + 1));
            quirk.flag = Chance(50);
            // A storage whose list can never be read has nothing to show.
            quirk.always = Chance(40) && quirk.method != Method::GetPresets;
            // A write that always fails keeps an empty argument, which matches every call.
            if (quirk.always && IsRead(quirk.method)) {
                // A read fails for one argument only: one preset, one tag, one group kind.
                const Conf::PresetList& presets = m_host->GetPresets();
                // The kind is the argument itself for GetGroupTags; for a tag or a group name it
                // only supplies the tags to choose from.
                const std::string& kind = GroupKinds()[Random(static_cast<int>(GroupKinds().size()))];
                const std::vector<std::string> tags = m_host->GetGroupTags(kind);
                switch (quirk.method) {
                case Method::GetGroupTags:
                    quirk.argument = kind;
                    break;
                case Method::GetPresetsByTag:
                case Method::GroupName:
                    // The default tag stands in when the kind has no tags. For GetPresetsByTag it
                    // is also taken in one case of five, which makes the read that fills up Last
                    // Used fail.
                    quirk.argument = tags.empty() || (quirk.method == Method::GetPresetsByTag && Chance(20))
                                         ? IPreset::KEY_DEFAULT_PRESET
                                         : tags[Random(static_cast<int>(tags.size()))];
                    break;
                default:
                    quirk.argument = presets[Random(static_cast<int>(presets.size()))]->GetId();
                    break;
                }
                // This name will never be readable, so the preset is noted now instead of at its
                // first failed read.
                if (quirk.method == Method::LocalizedName)
                    m_unnamed.insert(quirk.argument);
            }
            drawn += std::string(", throws ") + (quirk.flag ? "the host's exception" : "a plain exception") + " from "
                     + NameOf(quirk.method)
                     + (quirk.always ? (quirk.argument.empty() ? " always" : " always for " + quirk.argument)
                                     : " now and then");
        }
        m_quirks.push_back(quirk);
    }
    if (Chance(30)) {
        m_nullAt = Random(5);
        drawn += ", lists a null preset";
    }
    if (Chance(40)) {
        m_builtInsOnly = true;
        drawn += ", the dialog is given the built-ins only";
    }
    // Each part of the text starts with a comma and a space, so cutting one character turns ",
    // throws" into " throws". At least one quirk is drawn, so the text is not empty here.
    m_actions.push_back("a storage that" + drawn.substr(1));
}

void RandomUser::WrapStorage()
{
    m_odd = new WrappedStorage(m_host);
    m_odd->before = [this](Method method, const std::string& argument) { OnStorageCall(method, argument); };
    // The null position is looked at now, so DrawQuirks must have run before. The quirks
    // themselves are looked up at each call.
    if (m_nullAt >= 0) {
        const auto builtIns = static_cast<std::ptrdiff_t>(StandIn::BuiltInPresets().presets.size());
        m_odd->distortPresets = [this, builtIns](Conf::PresetList& presets) {
            // The position counts from the number of built-ins and is capped at the end of the
            // list: with 10 built-ins, an offset of 3 and 11 presets, the null goes to index 11,
            // behind the last one.
            const std::ptrdiff_t at =
                std::min<std::ptrdiff_t>(builtIns + m_nullAt, static_cast<std::ptrdiff_t>(presets.size()));
            presets.insert(presets.begin() + at, nullptr);
        };
    }
    // From here on the dialog and the browser are to be given the wrapper, while m_host still
    // leads to the plain storage for the checks.
    m_storage = m_odd;
}

void RandomUser::ArmQuirks()
{
    // These records cover one action. They must be cleared before it starts and not again until
    // its checks have read them.
    m_hostNames.clear();
    m_failedReads = 0;
    m_refills = 0;
    m_writeFailed = false;
    // Quirks that always apply are left unarmed, since OnStorageCall matches them by argument
    // alone. Each of the others gets a one in four chance per action.
    for (Quirk& quirk : m_quirks)
        quirk.armed = !quirk.always && Chance(25);
}

bool RandomUser::AlwaysFails(Method method, const std::string& argument) const
{
    // This only looks through the drawn quirks and calls no storage, so the checks can predict a
    // lasting failure without causing it. Throws that come now and then are not reported here.
    return std::any_of(m_quirks.begin(), m_quirks.end(), [&](const Quirk& quirk) {
        return quirk.kind == Quirk::Kind::Throw && quirk.always && quirk.method == method
               && (quirk.argument.empty() || quirk.argument == argument);
    });
}

void RandomUser::OnStorageCall(Method method, const std::string& argument)
{
    if (m_quiet)
        return;
    for (Quirk& quirk : m_quirks) {
        // A lasting quirk fires on every matching call, even while another quirk is at work. An
        // armed one waits until no other is running.
        const bool fires =
            quirk.method == method
            && (quirk.always ? quirk.argument.empty() || quirk.argument == argument : quirk.armed && !m_inQuirk);
        if (!fires)
            continue;
        // Disarming comes before the deed because a throw leaves the function at once; otherwise
        // the quirk would throw again at each further call of the action.
        quirk.armed = false;
        ++m_quirksDone;
        if (quirk.kind == Quirk::Kind::Throw) {
            // Only a passing failure is counted. CheckTabs works out the lasting ones through
            // AlwaysFails and expects their rows to be missing.
            if (IsRead(method) && !quirk.always)
                ++m_failedReads;
            if (method == Method::LocalizedName)
                m_unnamed.insert(argument);
            if (!IsRead(method))
                m_writeFailed = true;
            // A throw also ends the loop, so armed quirks further down the list stay armed for a
            // later call.
            if (quirk.flag)
                BOOST_THROW_EXCEPTION(Core::IOException() << TagDescription("The presets cannot be read just now"));
            throw std::runtime_error("the disk is full");
        }
        // What the storage does inside its read may bring it back here; it does nothing odd then.
        m_inQuirk = true;
        // A shared_ptr runs its deleter even for a null pointer, so the flag is cleared on leaving
        // the scope, also when Announce or SetPreset throws.
        const std::shared_ptr<void> done(nullptr, [this](void*) { m_inQuirk = false; });
        if (quirk.kind == Quirk::Kind::Event) {
            m_odd->Announce(quirk.flag);
        } else {
            // The counter runs through the whole run, giving "Found 1", "Found 2" and so on, so no
            // two finds share a name. Storing in m_host keeps the write itself out of this
            // callback.
            const Conf::EditablePresetPtr found = UserCopy("Found " + std::to_string(++m_found));
            m_hostNames.insert(found->GetName());
            m_host->SetPreset(found);
        }
    }
}

Conf::PresetList RandomUser::HostList() const
{
    if (!m_odd)
        return m_host->GetPresets();
    // Being quiet silences OnStorageCall only. The null entry is put in by distortPresets, so it
    // still appears in this list.
    m_quiet = true;
    Conf::PresetList presets = m_odd->GetPresets();
    m_quiet = false;
    return presets;
}

RandomUser::Allowed RandomUser::HostStores()
{
    const Conf::EditablePresetPtr preset = UserCopy(Namesakes()[Random(static_cast<int>(Namesakes().size()))]);
    // Extends the line of the current action, so the caller must have added one already.
    m_actions.back() += " '" + preset->GetName() + "', a copy of " + preset->GetId();
    m_hostNames.insert(preset->GetName());
    m_host->SetPreset(preset);
    // Nothing is allowed on the user's account; the host's own store is recorded by its name in
    // m_hostNames instead.
    return {};
}

void RandomUser::CheckTabs()
{
    // A read that failed during the action may leave rows out until the next refill.
    if (m_failedReads > 0)
        m_tabsShort = true;
    else if (m_refills > 0)
        m_tabsShort = false;

    // Drops the ids whose name can never be read and keeps the order of the others.
    const auto readable = [this](const std::vector<std::string>& ids) {
        std::vector<std::string> lines;
        for (const std::string& id : ids) {
            if (!AlwaysFails(Method::LocalizedName, id))
                lines.push_back(id);
        }
        return lines;
    };
    /// Each tab with the ways in which it may show the storage.
    using Ways = std::vector<std::vector<std::string>>;
    std::vector<std::pair<std::string, Ways>> tabs;

    // Last Used: the default presets in the free places, then the used ones, oldest first. A preset whose name
    // cannot be read may be left out before or after the free places are counted.
    const auto lastUsed = [&](bool countsUnreadable) {
        // Suppose the history length were 5, with two readable used presets and one unreadable.
        // Counted, it leaves 2 free places and, once dropped, 4 rows; not counted, it leaves 3
        // free places and 5 rows. Used presets that the host no longer has take no place either
        // way.
        std::vector<std::string> used;
        for (const std::string& id : m_history) {
            if (m_host->GetPreset(id) && !AlwaysFails(Method::GetPreset, id)
                && (countsUnreadable || !AlwaysFails(Method::LocalizedName, id)))
                used.push_back(id);
        }
        const auto free = Gui::Settings::lastUsedPresetsHistoryLengthDefault - static_cast<int>(used.size());
        if (free > 0 && !AlwaysFails(Method::GetPresetsByTag, IPreset::KEY_DEFAULT_PRESET)) {
            Conf::PresetList defaults;
            m_host->GetPresetsByTag(IPreset::KEY_DEFAULT_PRESET, defaults);
            std::vector<std::string> fill;
            for (const std::string& id : IdsOf(defaults)) {
                if (std::find(used.begin(), used.end(), id) == used.end()
                    && (countsUnreadable || !AlwaysFails(Method::LocalizedName, id)))
                    fill.push_back(id);
            }
            // The surplus goes from the front: defaults a, b, c, d with 2 free places leave c, d,
            // which then stand before the used presets.
            if (static_cast<int>(fill.size()) > free)
                fill.erase(fill.begin(), fill.end() - free);
            used.insert(used.begin(), fill.begin(), fill.end());
        }
        return readable(used);
    };
    tabs.emplace_back("lastUsedTree", Ways{lastUsed(true), lastUsed(false)});

    // The group tabs leave out a group whose name cannot be read, and the rows of one whose presets cannot.
    const std::vector<std::pair<const char*, std::string>> groupTabs = {
        {"formatsTree", ClientAPI::PresetStorage::PresetGroupFormat},
        {"devicesTree", ClientAPI::PresetStorage::PresetGroupDevice},
        {"imagesTree", ClientAPI::PresetStorage::PresetGroupImages}};
    std::vector<std::string> leftOut;
    std::vector<std::string> emptyOrLeftOut;
    for (const auto& [tree, kind] : groupTabs) {
        std::vector<std::string> lines;
        // If the tags of this kind can never be read, the tab is expected to be empty.
        if (!AlwaysFails(Method::GetGroupTags, kind)) {
            for (const std::string& tag : m_host->GetGroupTags(kind)) {
                // The name is tested first, so a group that fails on both counts lands in leftOut
                // alone, and rows shown under it are not held against the browser.
                if (AlwaysFails(Method::GroupName, tag)) {
                    leftOut.push_back("group " + tag);
                    continue;
                }
                if (AlwaysFails(Method::GetPresetsByTag, tag)) {
                    emptyOrLeftOut.push_back("group " + tag);
                    continue;
                }
                lines.push_back("group " + tag);
                Conf::PresetList members;
                m_host->GetPresetsByTag(tag, members);
                for (const std::string& id : readable(IdsOf(members)))
                    lines.push_back("  " + id);
            }
        }
        tabs.emplace_back(tree, Ways{lines});
    }
    tabs.emplace_back("searchTree", Ways{readable(IdsOf(m_host->GetPresets()))});

    for (const auto& [name, ways] : tabs) {
        std::vector<std::string> shown = Lines(*Find<QTreeWidget>(m_browser.get(), QString::fromStdString(name)));
        // Whether a group whose name cannot be read is left out or shown some other way is the browser's choice;
        // so is whether a group whose presets cannot be read is left out or shown empty.
        const auto takeOut = [&shown](const std::string& group) {
            // Removes the group's line and the indented rows below it, and returns the number of
            // rows. From "group x", "  a", "  b", "group y", taking out "group x" returns 2 and
            // leaves "group y". An absent group and an empty one both give 0.
            const auto at = std::find(shown.begin(), shown.end(), group);
            if (at == shown.end())
                return 0L;
            const auto end = std::find_if(std::next(at), shown.end(),
                                          [](const std::string& line) { return line.rfind("  ", 0) != 0; });
            const auto rows = std::distance(at, end) - 1;
            shown.erase(at, end);
            return rows;
        };
        for (const std::string& group : leftOut)
            takeOut(group);
        // The search changes the shown lines as it goes: each group it tests is taken out, and it
        // stops at the first one that had rows.
        const auto filled = std::find_if(emptyOrLeftOut.begin(), emptyOrLeftOut.end(),
                                         [&takeOut](const std::string& group) { return takeOut(group) > 0; });
        if (filled != emptyOrLeftOut.end())
            Fail("the tab " + name + " shows rows in the " + *filled + ", whose presets cannot be read");
        if (!m_tabsShort) {
            // Any of the ways is accepted, but the message compares with the first one only.
            const std::vector<std::string>& expected = ways.front();
            if (std::find(ways.begin(), ways.end(), shown) == ways.end())
                Fail("the tab " + name + " shows " + Counted(shown) + ", the storage gives " + Counted(expected) + ": "
                     + FirstDifference(expected, shown));
            continue;
        }
        // Short by a failed read, a tab still shows no group or row twice.
        std::string group;
        // A row is remembered together with its group, so a preset may appear under two groups but
        // not twice under one. In a flat tab no line is indented and each is remembered by itself.
        std::set<std::string> seen;
        const auto twice = std::find_if(shown.begin(), shown.end(), [&group, &seen](const std::string& line) {
            const bool isRow = line.rfind("  ", 0) == 0;
            if (!isRow)
                group = line;
            return !seen.insert(isRow ? group + line : line).second;
        });
        if (twice != shown.end())
            Fail("after a failed read, the tab " + name + " shows '" + *twice + "' twice");
    }
}

} // namespace Zelnor::Test

/*
 * Works out from a storage which rows the preset browser should hold, reads the rows it does hold,
 * and puts the first difference of each list into words. TabsMismatch() drives the check:
 * Expectation asks the storage again for ordered ids, the ids of the tree rows come from their
 * item data, and Compare() sets the two side by side. Failures that happened only during the
 * browser's refill arrive through Unreadable, which Note() fills one failed call at a time. Order
 * and repeats count in these comparisons, not just membership.
 */
#include "TabsMatch.h"

#include <Gui/Tevrin/Settings.h>

#include <App/Application.h>
#include <Core/PropertySerializer.h>

#include <QTreeWidget>

#include <algorithm>
#include <sstream>

namespace Zelnor::Test {

// Files a failed call under what it costs the browser. The sets keep a repeated failure once and
// nothing here removes an entry, so notes add up until the object is replaced.
void Unreadable::Note(WrappedStorage::Method method, const std::string& argument)
{
    using Method = WrappedStorage::Method;
    switch (method) {
    case Method::GetGroupTags:
        groupKinds.insert(argument);
        break;
    case Method::GetPresetsByTag:
        // Default presets are fetched by tag like a group but feed the Last Used tab, so their
        // failure sets a flag and leaves `groups` alone.
        if (argument == Conf::IPreset::KEY_DEFAULT_PRESET)
            defaults = true;
        else
            groups.insert(argument);
        break;
    case Method::GroupName:
        // Shares the set with a failed member list, because Groups() drops the whole group in
        // either case.
        groups.insert(argument);
        break;
    case Method::LocalizedName:
        presets.insert(argument);
        break;
    case Method::GetPreset:
        history.insert(argument);
        break;
    // GetPresets, UserPresetName, SetPreset and DeletePreset end here and leave no note.
    default:
        break;
    }
}

namespace {

using Ids = std::vector<std::string>;

// Answers what each tab should list, asking the storage anew on each call. It keeps references
// only, so the storage and the Unreadable must outlive it.
class Expectation
{
public:
    Expectation(const ClientAPI::PresetStorage& storage, const Unreadable& unreadable)
        : m_storage(storage)
        , m_unreadable(unreadable)
    {}

    /// The preset's id, when a row can be made of it.
    std::optional<std::string> Shown(const Conf::PresetPtr& preset) const
    {
        if (!preset)
            return std::nullopt;
        // Apart from the id, the results are dropped: the calls matter for whether they throw.
        // With three streams of which the last throws, the answer is nullopt although the id was
        // read.
        try {
            std::string id = preset->GetId();
            preset->GetExtension();
            for (unsigned i = 0; i < preset->GetStreamCount(); ++i)
                preset->GetStream(i);
            m_storage.LocalizedName(preset);
            // A name that failed once may read well now, so the call above passes and only the
            // note keeps the row out.
            if (m_unreadable.presets.count(id))
                return std::nullopt;
            return id;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // Keeps the order and repeats of the input and drops what has no row: a, null, b, a gives a,
    // b, a.
    Ids ShownOf(const Conf::PresetList& presets) const
    {
        Ids ids;
        for (const Conf::PresetPtr& preset : presets) {
            if (std::optional<std::string> id = Shown(preset))
                ids.push_back(*id);
        }
        return ids;
    }

    /// Each group of the kind with the ids of its rows.
    std::vector<std::pair<std::string, Ids>> Groups(const std::string& kind) const
    {
        std::vector<std::pair<std::string, Ids>> groups;
        std::vector<std::string> tags;
        try {
            // A kind whose tags cannot be had ends up like a kind without tags: no groups, and no
            // error for the caller.
            if (!m_unreadable.groupKinds.count(kind))
                tags = m_storage.GetGroupTags(kind);
        } catch (const std::exception&) {
        }
        for (const std::string& tag : tags) {
            Conf::PresetList members;
            try {
                if (tag.empty() || m_unreadable.groups.count(tag))
                    continue;
                // The name is asked for only to see whether it throws. A failure here or in the
                // next call drops the group, while a group that answers but has no showable preset
                // stays with an empty id list.
                m_storage.LocalizedName(tag);
                m_storage.GetPresetsByTag(tag, members);
            } catch (const std::exception&) {
                continue;
            }
            groups.emplace_back(tag, ShownOf(members));
        }
        return groups;
    }

    // Puts default presets for the unused places first, then the history in its stored order.
    // Presets without a row are sorted out only at the end, so they still use up a place: with a
    // length of 3 and two history presets, one of them with a broken stream, one default is let in
    // and two rows result.
    Ids LastUsed() const
    {
        App::ApplicationSettings& store = *App::Application::Instance().GetSettings();
        const std::string text = store.GetString(Gui::Settings::lastUsedPresetsHistory, "");
        Ids history;
        try {
            Core::Property stored("");
            Core::PropertySerializer::Deserialize(stored, Core::DataInputString::Create(&text), true);
            // Anything but an array counts as an empty history, and entries that are not strings
            // are passed over.
            if (stored.GetType() == PropertyTypes::Array) {
                for (const Core::Property& id : stored) {
                    if (id.GetType() == PropertyTypes::String)
                        history.push_back(id.GetString());
                }
            }
        } catch (const std::exception&) {
        }

        Conf::PresetList presets;
        for (const std::string& id : history) {
            try {
                // An id that cannot be looked up drops out before the places are counted, so a
                // default may take its place. The try block sits inside the loop so that one
                // failure does not lose the ids after it.
                if (Conf::PresetPtr preset = m_unreadable.history.count(id) ? nullptr : m_storage.GetPreset(id))
                    presets.push_back(preset);
            } catch (const std::exception&) {
            }
        }

        const long long free = store.GetInt(Gui::Settings::lastUsedPresetsHistoryLength,
                                            Gui::Settings::lastUsedPresetsHistoryLengthDefault)
                               - static_cast<long long>(presets.size());
        Conf::PresetList defaults;
        try {
            if (free > 0 && !m_unreadable.defaults)
                m_storage.GetPresetsByTag(Conf::IPreset::KEY_DEFAULT_PRESET, defaults);
        } catch (const std::exception&) {
        }
        // Ids that the history already covers, so that a default preset is not listed a second
        // time.
        Ids listed;
        for (const Conf::PresetPtr& preset : presets) {
            if (std::optional<std::string> id = IdOf(preset))
                listed.push_back(*id);
        }
        Conf::PresetList chosen;
        for (const Conf::PresetPtr& preset : defaults) {
            const std::optional<std::string> id = IdOf(preset);
            // A null or a default without a readable id passes this filter and holds a place until
            // ShownOf() removes it.
            if (!id || std::find(listed.begin(), listed.end(), *id) == listed.end())
                chosen.push_back(preset);
        }
        if (static_cast<long long>(chosen.size()) > free)
            chosen.erase(chosen.begin(), chosen.end() - free);
        chosen.insert(chosen.end(), presets.begin(), presets.end());
        return ShownOf(chosen);
    }

private:
    // Turns a null or a throwing preset into nullopt, so that LastUsed() can compare ids without
    // guarding each one.
    static std::optional<std::string> IdOf(const Conf::PresetPtr& preset)
    {
        try {
            return preset ? std::optional(preset->GetId()) : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    const ClientAPI::PresetStorage& m_storage;
    const Unreadable& m_unreadable;
};

std::string IdOf(const QTreeWidgetItem* row)
{
    return row->data(0, Gui::PresetIdRole).toString().toStdString();
}

/// A line that tells where \a shown and \a expected part, or nothing.
std::string Compare(const std::string& what, const Ids& shown, const Ids& expected)
{
    if (shown == expected)
        return {};
    // The four-iterator form stops at the shorter list, so lists of unequal length are fine. Shown
    // a, b against expected a, c, d reports 2 rows against 3 and, at row 1, 'b' against 'c'; shown
    // a against a, b reports '(none)' against 'b'.
    const auto [first, second] = std::mismatch(shown.begin(), shown.end(), expected.begin(), expected.end());
    const std::size_t at = first - shown.begin();
    std::ostringstream line;
    line << what << ": " << shown.size() << " rows where the storage gives " << expected.size() << "; at row " << at
         << " '" << (first != shown.end() ? *first : "(none)") << "' where it gives '"
         << (second != expected.end() ? *second : "(none)") << "'\n";
    return line.str();
}

} // namespace

std::string TabsMismatch(Gui::PresetTreeWidget& browser, const ClientAPI::PresetStorage& storage,
                         const Unreadable& unreadable)
{
    const Unreadable none;
    // After a refill of the Last Used tab alone, its failures say nothing about the other tabs, so
    // those are checked against no notes. `none` is a named local because Expectation keeps a
    // reference to it.
    const Expectation expectation(storage, unreadable.lastUsedOnly ? none : unreadable);
    Conf::PresetList all;
    try {
        all = storage.GetPresets();
    } catch (const std::exception&) {
        return {};
    }
    if (all.empty())
        return {};

    std::string mismatch;
    // The browser must have trees under the names used below, since the results are dereferenced
    // unchecked.
    const auto tree = [&browser](const char* name) { return browser.findChild<QTreeWidget*>(name); };
    Ids rows;

    const QTreeWidget* search = tree("searchTree");
    for (int i = 0; i < search->topLevelItemCount(); ++i)
        rows.push_back(IdOf(search->topLevelItem(i)));
    mismatch += Compare("Search", rows, expectation.ShownOf(all));

    rows.clear();
    const QTreeWidget* lastUsed = tree("lastUsedTree");
    for (int i = 0; i < lastUsed->topLevelItemCount(); ++i)
        rows.push_back(IdOf(lastUsed->topLevelItem(i)));
    // Takes the real notes even when the other tabs are checked without them.
    mismatch += Compare("Last Used", rows, Expectation(storage, unreadable).LastUsed());

    using Mode = Gui::PresetTreeWidget::DisplayMode;
    const struct
    {
        const char* name;
        const char* tree;
        const std::string& kind;
    } groupTabs[] = {{"Formats", "formatsTree", ClientAPI::PresetStorage::PresetGroupFormat},
                     {"Devices", "devicesTree", ClientAPI::PresetStorage::PresetGroupDevice},
                     {"Images", "imagesTree", ClientAPI::PresetStorage::PresetGroupImages}};
    for (const auto& tab : groupTabs) {
        const QTreeWidget* groups = tree(tab.tree);
        Ids tags;
        Ids expectedTags;
        const auto expected = expectation.Groups(tab.kind);
        for (int i = 0; i < groups->topLevelItemCount(); ++i)
            tags.push_back(groups->topLevelItem(i)->data(0, Gui::GroupTagRole).toString().toStdString());
        for (const auto& group : expected)
            expectedTags.push_back(group.first);
        const std::string groupMismatch = Compare(std::string(tab.name) + " groups", tags, expectedTags);
        mismatch += groupMismatch;
        // Rows are compared only when the groups agree, because `expected[i]` is looked up by the
        // position of the group in the tree; with differing groups it could be another group or
        // lie past the end.
        for (int i = 0; groupMismatch.empty() && i < groups->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* group = groups->topLevelItem(i);
            rows.clear();
            for (int child = 0; child < group->childCount(); ++child)
                rows.push_back(IdOf(group->child(child)));
            mismatch += Compare(std::string(tab.name) + " group " + tags[i], rows, expected[i].second);
        }
    }

    // The preset list of the shown tab goes with its preset numbers.
    const Mode mode = browser.GetCurrentDisplayMode();
    // A null in the list becomes a visible "(null)" entry, so it shows up as a difference at its
    // own position.
    Ids listed;
    for (const Conf::PresetPtr& preset : browser.GetPresetsSortedList())
        listed.push_back(preset ? preset->GetId() : "(null)");
    rows.clear();
    for (int i = 0; QTreeWidgetItem* row = browser.PresetItemByIndex(i, mode); ++i)
        rows.push_back(IdOf(row));
    // Here the rows stand on the expected side, so "the storage gives" in the message means what
    // the tab's rows hold.
    mismatch += Compare("The preset list of the shown tab", listed, rows);
    return mismatch;
}

} // namespace Zelnor::Test

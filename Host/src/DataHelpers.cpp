/*
 * Builds the default data, constraints and rules of formats, codecs and filters from the JSON data
 * files and hands them out by key and identifier. Entries loads the files once, Entry resolves
 * what an entry inherits, and SharedHelper keeps the built helpers in a static map.
 * PatchedDataHelper swaps one slot of that map for its own lifetime, so CreateDataHelperAuto
 * returns the patched helper in the meantime.
 */
#include <StandIn/DataHelpers.h>

#include "Constraints.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>
#include <Core/RefCounted.h>

#include <utility>

namespace Zelnor {

namespace {

/// Every format, codec and filter is this one class over its own entry of the data files.
class DataHelper final : public RefCounted<Conf::IDataHelper>
{
public:
    DataHelper(const std::string& key, const std::string& id, const Json& entry)
        : m_defaults(key)
    {
        if (key == Conf::IPreset::KEY_FORMAT)
            m_defaults.SetChildT(Conf::IFormatFile::TAG_CONTAINER, id);
        else if (!id.empty())
            m_defaults.SetChildT(Conf::IFormatCodec::TAG_CODEC_ID, id);
        // Add appends without looking for the name. The identifier was set first, so it stays the
        // one FindChild returns even if the defaults repeat its name.
        for (const Core::Property& setting : ToProperty(key, entry.value("defaults", Json::object())))
            m_defaults.Add(setting);

        // Needs a name of its own: items() refers to the object it iterates over, and a temporary
        // could be gone before the loop body runs.
        const Json constraints = entry.value("constraints", Json::object());
        for (const auto& constraint : constraints.items())
            m_constraints[constraint.key()] = Conf::MakeConstraint(constraint.value());

        for (const Json& rule : entry.value("rules", Json::array()))
            m_rules.emplace_back(id, Conf::MakeRule(rule));
    }

    Core::Property GetDefaultData() const override { return m_defaults; }

    void GetRules(Conf::RuleList& rules) const override { rules.insert(rules.end(), m_rules.begin(), m_rules.end()); }

    void GetConstraints(Conf::ConstraintMap& constraints) const override
    {
        // A path that an earlier helper has filled in the same map is overwritten, so the last
        // helper asked wins.
        for (const auto& [path, constraint] : m_constraints)
            constraints[path] = constraint;
    }

private:
    Core::Property m_defaults;
    Conf::ConstraintMap m_constraints;
    Conf::RuleList m_rules;
};

/// The entries by key, then by identifier.
const Json& Entries()
{
    static const Json entries = [] {
        Json all = ReadDataFile("formats.json");
        all.update(ReadDataFile("codecs.json"));
        all.update(ReadDataFile("filters.json"));
        return all;
    }();
    return entries;
}

/// An entry that is "like" another states only its differences, as a merge patch.
Json Entry(const std::string& key, const std::string& id)
{
    if (!Entries().contains(key) || !Entries()[key].contains(id))
        return nullptr;
    const Json& own = Entries()[key][id];
    if (!own.contains("like"))
        return own;
    // The base may itself be "like" another, and the chain must end at an entry that is not.
    // Objects merge member by member, arrays are replaced whole and a null removes the member.
    Json entry = Entry(key, own["like"]);
    entry.merge_patch(own);
    return entry;
}

Conf::DataHelperPtr MakeHelper(const std::string& key, const std::string& id, const Json& entry)
{
    return entry.is_null() ? nullptr : new DataHelper(key, id, entry);
}

/// Helpers never change, so each is made once and shared.
Conf::DataHelperPtr& SharedHelper(const std::string& key, const std::string& id)
{
    static std::map<std::pair<std::string, std::string>, Conf::DataHelperPtr> helpers;
    auto helper = helpers.find({key, id});
    // An unknown pair is stored as a null helper, so it is not looked up in the data again.
    if (helper == helpers.end())
        helper = helpers.emplace(std::pair(key, id), MakeHelper(key, id, Entry(key, id))).first;
    return helper->second;
}

} // namespace

namespace StandIn {

Conf::ConstraintPtr ParseConstraint(const std::string& json)
{
    return Conf::MakeConstraint(Json::parse(json));
}

std::vector<std::string> DataHelperIds(const std::string& key)
{
    std::vector<std::string> ids;
    if (Entries().contains(key)) {
        for (const auto& entry : Entries()[key].items())
            ids.push_back(entry.key());
    }
    return ids;
}

PatchedDataHelper::PatchedDataHelper(std::string key, std::string id, const std::string& patch)
    : m_key(std::move(key))
    , m_id(std::move(id))
{
    // Starts from the data files, not from a patch already in the slot. Patches on the same pair
    // thus do not add up, and have to be destroyed in reverse order to bring the first helper
    // back.
    Json entry = Entry(m_key, m_id);
    entry.merge_patch(Json::parse(patch));
    // The new helper is built before the swap, so a patch that throws leaves the slot as it was.
    m_replaced = std::exchange(SharedHelper(m_key, m_id), MakeHelper(m_key, m_id, entry));
}

PatchedDataHelper::~PatchedDataHelper()
{
    SharedHelper(m_key, m_id) = m_replaced;
}

} // namespace StandIn

} // namespace Zelnor

Zelnor::Conf::DataHelperPtr CreateDataHelperAuto(const std::string& key, const std::string& id)
{
    return Zelnor::SharedHelper(key, id);
}

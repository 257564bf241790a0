/*
 * Collects sets of values and forwards only those values that all the sets share. AddValue() fills
 * the open set, Commit() closes it, and no value reaches the target until ApplyConstraints()
 * intersects the closed sets. The sets stay in place afterwards, so sets committed later narrow
 * the same result until Reset() drops them.
 */
#include "ConstraintMerger.h"

#include "Logging.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Zelnor::Gui {

namespace {

/// Agrees with the equality of properties.
std::size_t HashOf(const Core::Property& property)
{
    // Type and name take part along with the value. Whatever is hashed here must also count in the
    // equality of properties, or two equal values could get different hashes and the lookup would
    // miss them.
    std::size_t seed = boost::hash_value(static_cast<int>(property.GetType()));
    boost::hash_combine(seed, property.GetName());
    switch (property.GetType()) {
    case PropertyTypes::Bool:
        boost::hash_combine(seed, property.GetBool());
        break;
    case PropertyTypes::Double:
        // -0 equals 0.
        boost::hash_combine(seed, property.GetDouble() == 0 ? 0.0 : property.GetDouble());
        break;
    case PropertyTypes::Int64:
        boost::hash_combine(seed, property.GetInt64());
        break;
    case PropertyTypes::String:
        boost::hash_combine(seed, property.GetString());
        break;
    case PropertyTypes::Ratio:
        boost::hash_combine(seed, property.GetRatio().numerator());
        boost::hash_combine(seed, property.GetRatio().denominator());
        break;
    case PropertyTypes::Array:
        for (std::size_t i = 0; i < property.Count(); ++i)
            boost::hash_combine(seed, HashOf(property[i]));
        break;
    case PropertyTypes::None:
        break;
    }
    return seed;
}

/// The values of one set, found by hash without being copied.
struct ByValue
{
    std::size_t operator()(const NamedValue* value) const
    {
        std::size_t seed = boost::hash_value(value->first);
        boost::hash_combine(seed, HashOf(value->second));
        return seed;
    }
    // Compares the values and not the addresses, because a value of one set is looked up in
    // another.
    bool operator()(const NamedValue* a, const NamedValue* b) const { return *a == *b; }
};
using ValueLookup = std::unordered_set<const NamedValue*, ByValue, ByValue>;

ValueLookup LookupOf(const std::vector<NamedValue>& set)
{
    ValueLookup lookup(set.size());
    // The lookup points into the set, which must stay unchanged for as long as the lookup is used.
    for (const NamedValue& value : set)
        lookup.insert(&value);
    return lookup;
}

} // namespace

boost::intrusive_ptr<ConstraintMerger> ConstraintMerger::Create(Conf::ConsumerPtr target)
{
    return new ConstraintMerger(std::move(target));
}

void ConstraintMerger::Reset()
{
    ForwardingConsumer::Reset();
    m_currentSet.clear();
    m_committedSets.clear();
}

void ConstraintMerger::AddValue(const std::string& name, const Core::Property& value)
{
    m_currentSet.emplace_back(name, value);
}

void ConstraintMerger::Commit()
{
    // An empty set is not stored, since it would leave the intersection empty; a Commit() without
    // values therefore restricts nothing.
    if (!m_currentSet.empty())
        m_committedSets.push_back(std::exchange(m_currentSet, {}));
}

void ConstraintMerger::ApplyConstraints()
{
    // Without a closed set the target is left alone and gets no Commit() either.
    if (m_committedSets.empty() || !Target())
        return;

    // The earliest of the smallest sets gives the order; each of the others is looked up by hash, so that
    // the merge stays linear in the values offered.
    const auto chosen = std::min_element(m_committedSets.begin(), m_committedSets.end(),
                                         [](const ValueSet& a, const ValueSet& b) { return a.size() < b.size(); });
    std::vector<ValueLookup> others;
    for (auto set = m_committedSets.begin(); set != m_committedSets.end(); ++set) {
        if (set != chosen)
            others.push_back(LookupOf(*set));
    }

    bool anyPassed = false;
    for (const NamedValue& value : *chosen) {
        // With a single set there are no others, all_of is true and the set passes unchanged. The
        // sets {A, B, C} and {C, A} give C, A, in the order of the smaller one.
        const bool inEverySet = std::all_of(others.begin(), others.end(),
                                            [&value](const ValueLookup& set) { return set.count(&value) != 0; });
        if (inEverySet) {
            Target()->AddValue(value.first, value.second);
            anyPassed = true;
        }
    }
    // Called even when nothing passed; the target then gets a commit without values, and the error
    // is logged.
    Target()->Commit();
    LOG_IF(ERROR, !anyPassed) << "ConstraintMerger::ApplyConstraints: Constraints values does not have intersection.";
}

} // namespace Zelnor::Gui

#include "ConstraintMerger.h"

#include "Logging.h"

#include <algorithm>
#include <utility>

namespace Zelnor::Gui {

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
    if (!m_currentSet.empty())
        m_committedSets.push_back(std::exchange(m_currentSet, {}));
}

void ConstraintMerger::ApplyConstraints()
{
    if (m_committedSets.empty() || !Target())
        return;

    const auto isInEverySet = [this](const NamedValue& value) {
        return std::all_of(m_committedSets.begin(), m_committedSets.end(), [&value](const ValueSet& set) {
            return std::find(set.begin(), set.end(), value) != set.end();
        });
    };
    const ValueSet& smallest =
        *std::min_element(m_committedSets.begin(), m_committedSets.end(),
                          [](const ValueSet& a, const ValueSet& b) { return a.size() < b.size(); });
    ValueSet common;
    std::copy_if(smallest.begin(), smallest.end(), std::back_inserter(common), isInEverySet);

    for (const auto& [name, value] : common)
        Target()->AddValue(name, value);
    Target()->Commit();
    LOG_IF(ERROR, common.empty())
        << "ConstraintMerger::ApplyConstraints: Constraints values does not have intersection.";
}

} // namespace Zelnor::Gui

#pragma once

#include <Gui/Tevrin/ForwardingConsumer.h>

#include <vector>

namespace Zelnor::Gui {

/// Lets several constraints act on one control: it records the values that each of them offers and
/// gives the control those that all of them allow. Ranges are not merged; the last one stands.
class TEVRIN_EXPORT ConstraintMerger final : public ForwardingConsumer
{
public:
    /// \a target may be null.
    static boost::intrusive_ptr<ConstraintMerger> Create(Conf::ConsumerPtr target);

    void Reset() override;
    void AddValue(const std::string& name, const Core::Property& value) override;
    void Commit() override;

    Conf::ConsumerPtr GetControl() const { return Target(); }

    /// Offers the common values to the control, in the order of the smallest set, and commits it.
    /// It does not reset the control, and does nothing when no constraint offered a value.
    void ApplyConstraints();

private:
    using ValueSet = std::vector<NamedValue>;
    using ForwardingConsumer::ForwardingConsumer;

    std::vector<ValueSet> m_committedSets;
    ValueSet m_currentSet;
};

} // namespace Zelnor::Gui

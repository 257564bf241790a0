#pragma once

#include <Conf/IConstraintConsumer.h>
#include <Core/RefCounted.h>
#include <Gui/Tevrin/TevrinExport.h>

namespace Zelnor::Gui {

/// A value that a constraint offers, with the name under which it is shown.
using NamedValue = std::pair<std::string, Core::Property>;

/// The base of the consumers that stand in front of a control and deal with its list of values.
/// Everything else goes straight to that control, where there is one.
class TEVRIN_EXPORT ForwardingConsumer : public RefCounted<Conf::IConstraintConsumer>
{
public:
    void Reset() override { Forward(&IConstraintConsumer::Reset); }
    void SetMaxValue(double value) override { Forward<double>(&IConstraintConsumer::SetMaxValue, value); }
    void SetMaxValue(long long value) override { Forward<long long>(&IConstraintConsumer::SetMaxValue, value); }
    void SetMinValue(double value) override { Forward<double>(&IConstraintConsumer::SetMinValue, value); }
    void SetMinValue(long long value) override { Forward<long long>(&IConstraintConsumer::SetMinValue, value); }
    void SetStep(double value) override { Forward<double>(&IConstraintConsumer::SetStep, value); }
    void SetStep(long long value) override { Forward<long long>(&IConstraintConsumer::SetStep, value); }

    Core::Property GetValue() const override { return m_target ? m_target->GetValue() : Core::Property(""); }

    void SetValue(const Core::Property& value) override
    {
        if (m_target)
            m_target->SetValue(value);
    }

protected:
    explicit ForwardingConsumer(Conf::ConsumerPtr target)
        : m_target(std::move(target))
    {}

    const Conf::ConsumerPtr& Target() const { return m_target; }

private:
    void Forward(void (IConstraintConsumer::*operation)())
    {
        if (m_target)
            (*m_target.*operation)();
    }

    template <class Number>
    void Forward(void (IConstraintConsumer::*operation)(Number), Number value)
    {
        if (m_target)
            (*m_target.*operation)(value);
    }

    Conf::ConsumerPtr m_target;
};

} // namespace Zelnor::Gui

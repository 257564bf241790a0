#pragma once

#include <Core/Interfaces/IRefCountable.h>
#include <Core/Interfaces/Property.h>

namespace Zelnor::Conf {

/// A control as a constraint sees it: it is offered values or a range, and holds one value.
class ZELNOR_HOST_EXPORT IConstraintConsumer : public IRefCountable
{
public:
    /// Forgets the values offered so far.
    virtual void Reset() = 0;
    /// Offers one value; \a name is the text or the message identifier under which it is shown.
    virtual void AddValue(const std::string& name, const Core::Property& value) = 0;
    /// Ends the offer of one constraint.
    virtual void Commit() = 0;

    virtual void SetMaxValue(double value) = 0;
    virtual void SetMaxValue(long long value) = 0;
    virtual void SetMinValue(double value) = 0;
    virtual void SetMinValue(long long value) = 0;
    virtual void SetStep(double value) = 0;
    virtual void SetStep(long long value) = 0;

    /// An empty property when the control holds no value.
    virtual Core::Property GetValue() const = 0;
    virtual void SetValue(const Core::Property& value) = 0;
};

using ConsumerPtr = boost::intrusive_ptr<IConstraintConsumer>;

/// Makes a consumer that only records: its GetValue() is an array of the offered values, in order.
struct ZELNOR_HOST_EXPORT FakeConstraintConsumer
{
    static ConsumerPtr Create();
};

} // namespace Zelnor::Conf

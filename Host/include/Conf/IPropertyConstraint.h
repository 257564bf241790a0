#pragma once

#include <Conf/IConstraintConsumer.h>

#include <map>

namespace Zelnor::Conf {

/// The values that one setting may take.
class ZELNOR_HOST_EXPORT IPropertyConstraint : public virtual IRefCountable
{
public:
    /// Offers the allowed values or the range, then commits. It never resets \a consumer.
    virtual void Apply(const ConsumerPtr& consumer) const = 0;
    virtual bool Test(const Core::Property& value) const = 0;
    /// The message identifier of the text that explains a violation at \a path.
    virtual std::string GetDescription(const std::string& path) const = 0;
};

using ConstraintPtr = boost::intrusive_ptr<const IPropertyConstraint>;
using ConstraintMap = std::map<std::string, ConstraintPtr>;

} // namespace Zelnor::Conf

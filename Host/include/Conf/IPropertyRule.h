#pragma once

#include <Conf/IPropertyConstraint.h>

#include <utility>
#include <vector>

namespace Zelnor::Conf {

/// While the master setting passes the condition, the slave setting must satisfy the constraint.
/// Paths are relative to the stream. A rule without a master always holds.
class ZELNOR_HOST_EXPORT IPropertyRule : public virtual IRefCountable
{
public:
    virtual const std::string& GetMasterPath() const = 0;
    virtual const std::string& GetSlavePath() const = 0;
    virtual ConstraintPtr GetCondition() const = 0;
    virtual ConstraintPtr GetConstraint() const = 0;
};

using RulePtr = boost::intrusive_ptr<const IPropertyRule>;
using RuleList = std::vector<std::pair<std::string, RulePtr>>;

} // namespace Zelnor::Conf

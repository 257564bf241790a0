#pragma once

#include <Conf/IPropertyRule.h>

namespace Zelnor::Conf {

/// The default data, the rules and the constraints of one format or one filter.
class ZELNOR_HOST_EXPORT IDataHelper : public virtual IRefCountable
{
public:
    /// A tree named by the helper's key.
    virtual Core::Property GetDefaultData() const = 0;
    /// Appends the helper's rules.
    virtual void GetRules(RuleList& rules) const = 0;
    /// Adds the helper's constraints, under paths relative to its key.
    virtual void GetConstraints(ConstraintMap& constraints) const = 0;
};

using DataHelperPtr = boost::intrusive_ptr<const IDataHelper>;

} // namespace Zelnor::Conf

/// The helper of IPreset::KEY_FORMAT and a container, of a codec filter key and a codec, or of a filter
/// class and the empty identifier. Null when there is none.
ZELNOR_HOST_EXPORT Zelnor::Conf::DataHelperPtr CreateDataHelperAuto(const std::string& key, const std::string& id);

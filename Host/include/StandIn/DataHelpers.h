#pragma once

#include <Conf/IDataHelper.h>

#include <boost/core/noncopyable.hpp>

namespace Zelnor::StandIn {

/// A constraint from its JSON form: `{"values": [1, 2]}` or `{"min": 0, "max": 9, "step": 1}`.
ZELNOR_HOST_EXPORT Conf::ConstraintPtr ParseConstraint(const std::string& json);

/// The identifiers for which CreateDataHelperAuto() has a helper under \a key.
ZELNOR_HOST_EXPORT std::vector<std::string> DataHelperIds(const std::string& key);

/// While it lives, CreateDataHelperAuto(key, id) answers with the helper that a JSON merge patch makes
/// of the built-in one, or of nothing. The patch `null` takes the helper away.
class ZELNOR_HOST_EXPORT PatchedDataHelper : private boost::noncopyable
{
public:
    PatchedDataHelper(std::string key, std::string id, const std::string& patch);
    ~PatchedDataHelper();

private:
    std::string m_key;
    std::string m_id;
    Conf::DataHelperPtr m_replaced;
};

} // namespace Zelnor::StandIn

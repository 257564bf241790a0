#pragma once

#include <Core/Interfaces/IRefCountable.h>

#include <string>
#include <vector>

namespace Zelnor::Core {

class ZELNOR_HOST_EXPORT ICodecFactory : public virtual IRefCountable
{
public:
    /// The names of the software and hardware encoders of a codec; none when it cannot be encoded.
    virtual std::vector<std::string> FindCodecs(const std::string& codecId, bool software, bool hardware) const = 0;
};

class ZELNOR_HOST_EXPORT CoreManager
{
public:
    static CoreManager& Instance();

    /// Empty in a host that runs without codecs.
    boost::intrusive_ptr<ICodecFactory> GetCodecFactory() const { return m_codecFactory; }
    void SetCodecFactory(boost::intrusive_ptr<ICodecFactory> factory) { m_codecFactory = std::move(factory); }

private:
    CoreManager();

    boost::intrusive_ptr<ICodecFactory> m_codecFactory;
};

} // namespace Zelnor::Core

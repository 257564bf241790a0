#pragma once

#include <ZelnorHostExport.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Zelnor {

/// An object that lives for as long as it is referred to. Hold it by boost::intrusive_ptr.
class ZELNOR_HOST_EXPORT IRefCountable
{
public:
    virtual ~IRefCountable() = default;

    virtual void AddRef() const = 0;
    virtual std::uint32_t GetRefCount() const = 0;
    /// Returns the count left. The object deletes itself when that is 0.
    virtual std::uint32_t Release() const = 0;
};

inline void intrusive_ptr_add_ref(const IRefCountable* object)
{
    object->AddRef();
}

inline void intrusive_ptr_release(const IRefCountable* object)
{
    object->Release();
}

} // namespace Zelnor

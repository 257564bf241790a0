#pragma once

#include <Core/Interfaces/IRefCountable.h>

#include <boost/core/noncopyable.hpp>

namespace Zelnor {

/// The counter of a counted object. It starts at 0 and belongs to the user-interface thread.
class RefCountImpl
{
public:
    void AddRefImpl() const { ++m_count; }
    std::uint32_t GetRefCountImpl() const { return m_count; }
    std::uint32_t ReleaseImpl() const { return --m_count; }

private:
    mutable std::uint32_t m_count = 0;
};

/// Implements the IRefCountable operations of \a Interface.
template <class Interface>
class RefCounted : public virtual Interface, private boost::noncopyable
{
public:
    void AddRef() const override { m_refCount.AddRefImpl(); }
    std::uint32_t GetRefCount() const override { return m_refCount.GetRefCountImpl(); }

    std::uint32_t Release() const override
    {
        const std::uint32_t left = ReleaseWithoutDeleting();
        if (left == 0)
            delete this;
        return left;
    }

protected:
    /// For a class that cannot be deleted on the spot and sees to it itself.
    std::uint32_t ReleaseWithoutDeleting() const { return m_refCount.ReleaseImpl(); }

private:
    RefCountImpl m_refCount;
};

} // namespace Zelnor

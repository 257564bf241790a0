#pragma once

#include <set>
#include <vector>

namespace Zelnor::Gui {

/// Observers, not owned, each held once. They may add and remove any of them while they are called.
template <class Sink>
class SinkSet
{
public:
    void Add(Sink* sink)
    {
        if (sink)
            m_sinks.insert(sink);
    }

    void Remove(Sink* sink) { m_sinks.erase(sink); }
    void Clear() { m_sinks.clear(); }

    /// Calls \a method on every sink, in ascending order of their addresses.
    template <class Method, class... Args>
    void Call(Method method, const Args&... args) const
    {
        const std::vector<Sink*> sinks(m_sinks.begin(), m_sinks.end());
        for (Sink* sink : sinks) {
            if (m_sinks.count(sink) != 0)
                (sink->*method)(args...);
        }
    }

private:
    std::set<Sink*> m_sinks;
};

} // namespace Zelnor::Gui

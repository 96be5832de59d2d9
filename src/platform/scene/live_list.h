#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/scene_object.h"

/// A system's enabled components, in the order in which they were enabled. They add themselves in `OnEnable` and
/// remove themselves in `OnDisable`; the system reaches the list as `Global<LiveList<T>>()`.
template <class T>
class LiveList {
public:
    void Add(T* component) { m_items.push_back(component); }

    void Remove(T* component) {
        const auto found = std::find(m_items.begin(), m_items.end(), component);
        if (found == m_items.end()) return;
        if (m_walks > 0) {
            *found = nullptr;
        } else {
            m_items.erase(found);
        }
    }

    /// Calls `visit(component)`, guarded. It may enable, disable and destroy anything; newcomers wait for the next
    /// walk.
    template <class F>
    void ForEach(F&& visit) {
        ++m_walks;
        for (size_t i = 0, count = m_items.size(); i < count; ++i) {
            if (T* component = m_items[i]) Guarded(component, [&] { visit(*component); });
        }
        if (--m_walks == 0) std::erase(m_items, nullptr);
    }

private:
    std::vector<T*> m_items;
    int m_walks = 0;
};

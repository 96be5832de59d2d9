#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

class Tracked;

namespace detail {

struct Slot {
    Tracked* target;
    uint32_t generation;
};
extern Slot* g_slots;  // slot 0 is never handed out, so a zeroed handle is empty

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// Where a tracked thing is found, and which occupant of that place is meant.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    Tracked* Resolve() const {
        const Slot& entry = g_slots[slot];
        return entry.generation == generation ? entry.target : nullptr;
    }
};

}  // namespace detail

/// Base of everything that a `Ref` can point to and that can own a callback. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// Never used twice in one game, and the same in every replay of it.
    int id() const { return m_id; }
    bool alive() const { return m_handle.Resolve() != nullptr; }
    detail::Handle handle() const { return m_handle; }

protected:
    /// Empties every `Ref` to this, ahead of the destructor.
    void Expire();

private:
    detail::Handle m_handle;
    int m_id;
};

/// A weak handle: it tests false once its target is destroyed, and throws when it is used while empty.
/// `T` may be incomplete wherever the handle is only stored, copied, compared or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* target) {
        if (target) m_handle = static_cast<const Tracked*>(target)->handle();
    }
    template <class U>
        requires(!std::same_as<U, T> && (std::same_as<T, Tracked> || std::convertible_to<U*, T*>))
    Ref(const Ref<U>& other) : m_handle(other.handle()) {}

    explicit operator bool() const { return m_handle.Resolve() != nullptr; }
    /// Null when empty. Use the pointer at once; never store it.
    T* get() const { return static_cast<T*>(m_handle.Resolve()); }
    T* operator->() const {
        T* target = get();
        if (!target) detail::ThrowEmptyRef(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(m_handle.Resolve());
    }

    /// Whether this was ever given a target, even one that is gone by now.
    bool assigned() const { return m_handle.slot != 0; }
    detail::Handle handle() const { return m_handle; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_handle.Resolve() == other.handle().Resolve();
    }
    bool operator==(const Tracked* other) const { return m_handle.Resolve() == other; }

private:
    detail::Handle m_handle;
};

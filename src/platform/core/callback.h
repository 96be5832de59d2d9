#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"

/// A function together with its owner, on its way into a `Callback` or an `Event`.
template <class F>
struct Bound {
    Ref<Tracked> owner;
    bool owned;
    F function;
};

/// `Bind(this, [this] { ... })`: the function is skipped once the owner is gone.
template <class F>
    requires(!std::is_member_function_pointer_v<F>)
Bound<F> Bind(Ref<Tracked> owner, F function) {
    return {owner, true, std::move(function)};
}

/// `Bind(this, &Door::Open)`
template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
auto Bind(T* owner, Method method) {
    return Bind(Ref<Tracked>(owner), [owner, method](auto&&... arguments) {
        (owner->*method)(std::forward<decltype(arguments)>(arguments)...);
    });
}

template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
auto Bind(Ref<T> owner, Method method) {
    return Bind(&*owner, method);
}

/// For static code and tests: the function must capture nothing that can die before it is called.
template <class F>
Bound<F> Unowned(F function) {
    return {nullptr, false, std::move(function)};
}

/// One function slot. Calling it does nothing while it is unset or its owner is gone.
/// The function may clear or replace the slot that it is called through.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    Callback(Bound<F> bound)
        : m_owner(bound.owner),
          m_owned(bound.owned),
          m_function(std::make_shared<const Function>(Function(std::move(bound.function)))) {}

    explicit operator bool() const { return m_function && (!m_owned || m_owner); }
    Ref<Tracked> owner() const { return m_owner; }

    void operator()(Args... arguments) const {
        if (!*this) return;
        const std::shared_ptr<const Function> running = m_function;
        (*running)(std::forward<Args>(arguments)...);
    }

private:
    using Function = std::function<void(Args...)>;

    Ref<Tracked> m_owner;
    bool m_owned = false;
    std::shared_ptr<const Function> m_function;
};

/// Any number of callbacks, called in the order in which they joined. One that joins during a call waits for the
/// next; one that leaves during a call is not called any more. A subscriber may destroy the event itself.
template <class... Args>
class Event {
public:
    void Subscribe(Callback<Args...> callback) {
        auto next = std::make_shared<List>();
        if (m_list) {
            for (const auto& entry : *m_list) {
                if (*entry) next->push_back(entry);
            }
        }
        next->push_back(std::make_shared<Callback<Args...>>(std::move(callback)));
        m_list = std::move(next);
    }

    /// Removes every subscription of the owner.
    void Unsubscribe(Ref<Tracked> owner) {
        if (!m_list || !owner) return;
        for (const auto& entry : *m_list) {
            if (entry->owner() == owner) *entry = nullptr;
        }
    }

    void Clear() {
        if (!m_list) return;
        for (const auto& entry : *m_list) *entry = nullptr;
        m_list.reset();
    }

    /// Whether anyone listens.
    explicit operator bool() const {
        if (!m_list) return false;
        for (const auto& entry : *m_list) {
            if (*entry) return true;
        }
        return false;
    }

    void operator()(Args... arguments) const {
        const std::shared_ptr<const List> list = m_list;
        if (!list) return;
        for (const auto& entry : *list) (*entry)(arguments...);
    }

private:
    using List = std::vector<std::shared_ptr<Callback<Args...>>>;

    std::shared_ptr<const List> m_list;  // replaced, never changed, so that a call in progress keeps its own
};

#pragma once

#include "platform/engine.h"

/// Base of the managers of which a scene has one. The first to wake or to be found is the instance.
template <class T>
class SceneSingleton : public Component {
public:
    /// Never empty: when the scenes have none, a new object is made for it.
    static Ref<T> Instance() {
        if (!Instance_noneCreate()) _instance = scene::Create(TypeName(typeid(T)))->template AddComponent<T>();
        return _instance;
    }

    static Ref<T> Instance_noneCreate() {
        if (!_instance) _instance = scene::FindComponent<T>();
        return _instance;
    }

protected:
    /// A manager that overrides this is neither registered nor removed as a duplicate; `Instance` finds it.
    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
        if (_instance != this) return DestroyImmediate(object());
        OnAwake();
    }

    virtual void OnAwake() {}

private:
    static inline Ref<T> _instance;
};

/// The same for a plain object.
template <class T>
class Singleton {
public:
    static T& Instance() {
        std::unique_ptr<T>& instance = Global<Slot>().s_instance;
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

    /// Null before the first `Instance`.
    static T* Instance_noneCreate() { return Global<Slot>().s_instance.get(); }

private:
    struct Slot {
        std::unique_ptr<T> s_instance;
    };
};

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/schema.h"
#include "platform/scene/routine.h"

class Collider;
class Component;
class RectTransform;
class RunningRoutine;
class SceneObject;
class Transform;

/// A kind of component: how to make one, and what content may do with it.
struct ComponentType {
    template <class T>
    static const ComponentType& Of();

    TypeInfo info;
    std::unique_ptr<Component> (*create)();
};

/// A started routine. It tests false once the routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(Ref<RunningRoutine> routine) : m_routine(routine) {}

    explicit operator bool() const { return static_cast<bool>(m_routine); }
    void Stop() const;
    /// Waits until the routine has ended or was stopped.
    auto operator co_await() const {
        return WaitUntil([routine = m_routine] { return !routine; });
    }

private:
    Ref<RunningRoutine> m_routine;
};

/// One behaviour of a scene object. The scene owns it and calls its handlers; everything else holds a `Ref`.
/// An exception ends the handler that raised it, is logged with the object's path, and the frame goes on.
class Component : public Tracked {
public:
    static void Describe(Schema<Component>&) {}

    Ref<SceneObject> object() const;
    Ref<Transform> transform() const;
    /// Empty unless the object is part of the interface.
    Ref<RectTransform> rectTransform() const;
    const ComponentType& type() const { return *m_type; }
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return m_enabled; }
    void enabled(bool value);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool isActiveAndEnabled() const { return m_live; }

    // Shorthands for the same operations of the object, defined in scene_object.h.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Runs the routine to its first wait. It stops when the object is deactivated or destroyed; on an inactive
    /// object it does not begin. `routineName` must be a string literal.
    RoutineHandle StartRoutine(Routine routine, std::string_view routineName = {});
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopRoutine(std::string_view routineName);
    void StopAllRoutines();

    /// `check_content` calls this on every component of every scene and template, with its fields filled but never
    /// woken. Call `Reject` for what the schema alone cannot see.
    virtual void Validate() const {}
    [[noreturn]] void Reject(std::string_view reason) const;

    // Contacts and other messages, sent to every component of an active object through `SceneObject::Send`.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    virtual void OnParticleCollision(Ref<SceneObject> /*other*/) {}
    virtual void OnParticleSystemStopped() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationQuit() {}

protected:
    /// Once, inside the call that first makes the object active, even while this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update` and before the object is first drawn.
    virtual void Start() {}
    /// On disabling, deactivation, destruction, scene unload and quit.
    virtual void OnDisable() {}
    /// Only after an `Awake`.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class SystemComponent;
    friend class Transform;
    friend class World;

    // Private, because reaching these two tells the loop that the component needs no such call.
    virtual void Update() { m_wantsUpdate = false; }
    virtual void LateUpdate() { m_wantsLateUpdate = false; }

    SceneObject* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    std::vector<Ref<RunningRoutine>> m_routines;
    bool m_enabled = true;
    bool m_isSystem = false;
    bool m_awake = false;
    bool m_live = false;
    bool m_interrupted = false;  // the object went inactive, and `OnDisable` is still owed
    bool m_started = false;
    bool m_dying = false;
    bool m_wantsUpdate = true;
    bool m_wantsLateUpdate = true;
    bool m_scheduled = false;  // in the world's list of components to start or update
};

/// Base of the platform's own components. In a tree that is switched on they wake before all others, and they are
/// disabled after all others, so that a game handler always finds its animator, agent or particles in working order.
class SystemComponent : public Component {
protected:
    SystemComponent() { m_isSystem = true; }
};

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type = [] {
        ComponentType made{TypeInfo(typeid(T)), [] { return std::unique_ptr<Component>(new T()); }};
        Schema<T>(made.info).Run(&T::Describe);
        return made;
    }();
    return type;
}

/// The component types that content may name. Each folder adds its own from its `components.cpp`.
class ComponentRegistry {
public:
    template <class... Types>
    void Add() {
        (Add(ComponentType::Of<Types>()), ...);
    }
    void Add(const ComponentType& type);
    const ComponentType* Find(std::string_view name) const;
    /// In the order in which they were added.
    std::vector<const ComponentType*> Types() const;

private:
    Dictionary<std::string_view, const ComponentType*> m_types;
};

#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

/// Logs the exception being handled, with the path of the owner's object when it has one.
void LogCurrentException(const Tracked* owner);

/// Runs game code for a system: an exception is logged and goes no further.
template <class F>
void Guarded(const Tracked* owner, F&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException(owner);
    }
}

/// A named node of a scene that carries components. Make one with `scene::Create` or `Instantiate`.
class SceneObject final : public Tracked {
public:
    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }
    /// "Level/Room/Door"
    std::string path() const;
    /// Where content describes this object, or the one that it is a clone of.
    const SourceLocation& source() const { return m_source; }
    void source(const SourceLocation& where) { m_source = where; }

    const std::string& tag() const { return m_tag; }
    void tag(std::string value) { m_tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return m_tag == value; }
    int layer() const { return m_layer; }
    void layer(int value) { m_layer = value; }

    Ref<Transform> transform() const { return m_transform; }
    /// Empty unless the object is part of the interface.
    Ref<RectTransform> rectTransform() const;

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// On an active object, the component's `Awake` and `OnEnable` run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    /// The transform comes first. A view for walks that add and remove nothing.
    std::span<Component* const> components() const { return m_components; }

    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }
    /// Also finds a component by an interface that it implements. Use the pointer at once.
    template <class T>
    T* FindComponent() const {
        for (Component* component : m_components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    /// Searches this object, then its descendants depth first. Inactive descendants are skipped unless asked for.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<Component*> found = Collect(&IsA<T>, includeInactive, 1);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (Component* component : Collect(&IsA<T>, includeInactive, SIZE_MAX)) {
            found.push_back(static_cast<T*>(component));
        }
        return found;
    }
    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (Ref<Transform> at = m_transform; at; at = at->parent()) {
            if (Ref<T> found = at->object()->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Calls `message(component)`, guarded, on each component for as long as the object stays active.
    template <class F>
    void Send(F&& message) {
        for (size_t i = 0; i < m_components.size() && m_activeInHierarchy;) {
            Component* component = m_components[i];
            Guarded(component, [&] { message(*component); });
            if (i < m_components.size() && m_components[i] == component) ++i;
        }
    }

private:
    friend class Component;
    friend class Transform;
    friend class World;

    using Matches = bool (*)(const Component&);

    template <class T>
    static bool IsA(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    SceneObject() = default;
    std::vector<Component*> Collect(Matches matches, bool includeInactive, size_t limit) const;

    std::string m_name;
    std::string m_tag;
    SourceLocation m_source;
    Transform* m_transform = nullptr;
    std::vector<Component*> m_components;
    std::vector<std::unique_ptr<Component>> m_owned;  // also those destroyed during this frame
    size_t m_worldIndex = 0;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_isSceneRoot = false;
    bool m_isRect = false;
    bool m_dying = false;
};

inline Ref<SceneObject> Component::object() const {
    return m_object;
}

inline Ref<Transform> Component::transform() const {
    return m_object->m_transform;
}

template <class T>
Ref<T> Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return m_object->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_object->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return m_object->GetComponentInParent<T>();
}

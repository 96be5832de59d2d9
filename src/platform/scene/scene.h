#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

/// Where a clone goes. What is not given is taken from the original's local placement.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vector3> position;  // in the world
    std::optional<Quaternion> rotation;
};

/// Clones an object or a template with all its descendants. Described fields keep their current values, with references
/// into the tree redirected to the clone. The clone is placed first and then, when it is active, woken.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});

namespace detail {
Component& InstantiateComponent(const Component& original, const Placement& placement);
}

/// Clones the component's object, and returns the clone's counterpart of the component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
    return static_cast<T*>(&detail::InstantiateComponent(*original, placement));
}

/// At the end of this frame, or of the frame in which the delay in game time has passed. Empty is ignored.
void Destroy(Ref<SceneObject> object, float delaySeconds = 0.0f);
void Destroy(Ref<Component> component, float delaySeconds = 0.0f);
/// At once. A handler may destroy its own object: the memory stays until the frame ends.
void DestroyImmediate(Ref<SceneObject> object);
void DestroyImmediate(Ref<Component> component);

/// The objects of the loaded scenes. content/scenes.h loads and unloads them.
namespace scene {

/// A new, active, empty object.
Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr);
/// The same with a `RectTransform`.
Ref<SceneObject> CreateRect(std::string name, Ref<Transform> parent = nullptr);
/// Makes the object a top object that outlives scene loads.
void KeepAcrossLoads(Ref<SceneObject> object);
/// True while the `OnDisable` and `OnDestroy` handlers of an unload or of quitting run.
bool IsUnloading();

/// The hidden objects whose children are the top objects: of each loaded scene, then of those that outlive scenes.
std::vector<Ref<SceneObject>> Roots();

// The searches see active objects only, in tree order.
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent() {
    for (const Ref<SceneObject>& root : Roots()) {
        if (Ref<T> found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Roots()) {
        for (const Ref<T>& component : root->GetComponentsInChildren<T>()) found.push_back(component);
    }
    return found;
}

struct Statistics {
    size_t objects = 0;  // alive now, templates included
    size_t clones = 0;   // calls of `Instantiate` so far
};
Statistics statistics();

}  // namespace scene

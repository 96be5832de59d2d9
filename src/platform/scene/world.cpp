/*
 * Runs handlers in a fixed order while letting them change the world under its feet. `Propagate`
 * settles the flags of a tree, `RefreshActive` then hands each affected component to `Sync`, and
 * `Sync` queues the woken ones for `RunStarts`, from where they pass to the update list.
 * Destruction first calls the last handlers, then marks things expired, and `FinishFrame` frees
 * the memory. Raw pointers that a running handler or loop still holds therefore stay addressable
 * until then.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/clock.h"
#include "platform/scene/rect_transform.h"

namespace {

class TreeCloneMap final : public CloneMap {
public:
    explicit TreeCloneMap(const std::vector<std::pair<const Tracked*, Tracked*>>& pairs)
        : m_clones(pairs.begin(), pairs.end()) {}

    // What lies outside the copied tree maps to itself, so a copy keeps sharing outside objects
    // while links within the tree lead to the copies.
    Tracked* Redirect(Tracked* original) const override {
        const auto found = m_clones.find(original);
        return found != m_clones.end() ? found->second : original;
    }

private:
    std::unordered_map<const Tracked*, Tracked*> m_clones;
};

}  // namespace

World::World() {
    m_scenes.push_back(&CreateRoot("", true));
    m_persistent = &CreateRoot("", true);
    m_dormant = &CreateRoot("", false);
}

SceneObject& World::CreateRoot(std::string name, bool active) {
    SceneObject& root = CreateObject(std::move(name), false, nullptr);
    root.m_isSceneRoot = true;
    // The flags are set directly, without `RefreshActive`, because a new root has nothing but its
    // transform and so no handler is owed.
    root.m_activeSelf = root.m_activeInHierarchy = active;
    return root;
}

SceneObject& World::CreateObject(std::string name, bool isRect, Transform* parent) {
    SceneObject& object = *m_objects.emplace_back(new SceneObject());
    // `Bury` uses this index to take the object out of `m_objects` without a search.
    object.m_worldIndex = m_objects.size() - 1;
    object.m_name = std::move(name);
    object.m_isRect = isRect;
    const ComponentType& type = isRect ? ComponentType::Of<RectTransform>() : ComponentType::Of<Transform>();
    // The transform must be the first component: the loops that use `subspan(1)` rely on this to
    // skip it.
    object.m_transform = static_cast<Transform*>(&Attach(object, type));
    object.m_transform->Attach(parent);
    return object;
}

Component& World::Attach(SceneObject& object, const ComponentType& type, bool enabled) {
    Component& component = *object.m_owned.emplace_back(type.create());
    component.m_object = &object;
    component.m_type = &type;
    component.m_enabled = enabled;
    // `m_owned` holds the memory and `m_components` the components in use. A destroyed component
    // leaves the second list at once and the first only in `FinishFrame`.
    object.m_components.push_back(&component);
    return component;
}

// Copies depth first and calls no handler. Each object, transform and component adds a pair of
// original and copy, which `Clone` needs to redirect references.
SceneObject& World::CloneTree(const SceneObject& original, Transform* parent,
                              std::vector<std::pair<const Tracked*, Tracked*>>& pairs) {
    SceneObject& clone = CreateObject(original.m_name, original.m_isRect, parent);
    clone.m_tag = original.m_tag;
    clone.m_layer = original.m_layer;
    clone.m_source = original.m_source;
    clone.m_activeSelf = original.m_activeSelf;
    const Transform& from = *original.m_transform;
    clone.m_transform->localPosition(from.localPosition());
    clone.m_transform->localRotation(from.localRotation());
    clone.m_transform->localScale(from.localScale());
    if (original.m_isRect) clone.rectTransform()->layout(original.rectTransform()->layout());
    pairs.emplace_back(&original, &clone);
    pairs.emplace_back(&from, clone.m_transform);

    for (const Component* component : original.components().subspan(1)) {
        Tracked* copy = &Attach(clone, component->type(), component->m_enabled);
        component->type().info.Copy(copy, static_cast<const Tracked*>(component));
        pairs.emplace_back(component, copy);
    }
    for (const Transform* child : from.m_children) CloneTree(*child->m_object, clone.m_transform, pairs);
    return clone;
}

SceneObject& World::Clone(const SceneObject& original, const Placement& placement, const Component** follow) {
    ++m_clones;
    // Attached afterwards, since the new parent may lie inside the tree that is being copied.
    std::vector<std::pair<const Tracked*, Tracked*>> pairs;
    SceneObject& clone = CloneTree(original, nullptr, pairs);
    // Redirecting waits until every pair is known, since a component may refer to something that
    // was copied after it.
    const TreeCloneMap clones(pairs);
    for (const auto& [from, to] : pairs) {
        // The pairs also hold the objects themselves, which are no components and are passed over
        // by the cast.
        if (const auto* component = dynamic_cast<Component*>(to)) component->type().info.Redirect(to, clones);
    }
    // On entry `*follow` is a component of the original tree, on return its counterpart in the
    // copy.
    if (follow) *follow = static_cast<Component*>(clones.Redirect(const_cast<Component*>(*follow)));

    clone.m_transform->Attach(placement.parent ? placement.parent.get() : activeScene().m_transform);
    if (placement.position) clone.m_transform->position(*placement.position);
    if (placement.rotation) clone.m_transform->rotation(*placement.rotation);
    RefreshActive(clone);
    return clone;
}

void World::Propagate(SceneObject& object) {
    const Transform* parent = object.m_transform->m_parent;
    const bool active = object.m_activeSelf && !object.m_dying && (!parent || parent->m_object->m_activeInHierarchy);
    // Descendants depend on this flag alone, so if it stays the same the whole subtree can be
    // skipped. A child that is switched off itself stops the walk when its parent wakes.
    if (active == object.m_activeInHierarchy) return;
    object.m_activeInHierarchy = active;
    for (Component* component : object.components().subspan(1)) {
        m_owed.push_back(component);
        if (active) continue;
        // Remembers that a live component was switched off. If a handler switches it on again
        // before its turn, `Sync` still calls `OnDisable` and then `OnEnable`.
        component->m_interrupted = component->m_live;
        component->StopAllRoutines();
    }
    for (Transform* child : object.m_transform->m_children) Propagate(*child->m_object);
}

void World::RefreshActive(SceneObject& object) {
    // All flags change before any handler runs, and each component is then brought in line with the flags as they are
    // at its turn. So a handler may switch, move or destroy anything.
    const size_t begin = m_owed.size();
    Propagate(object);
    const size_t end = m_owed.size();
    const bool waking = object.m_activeInHierarchy;
    // System components wake before the others and go to sleep after them, so the others find them
    // awake in both directions.
    for (const bool systems : {waking, !waking}) {
        for (size_t i = begin; i < end; ++i) {
            Component* component = m_owed[i].get();
            if (component && component->m_isSystem == systems) Sync(*component);
        }
    }
    m_owed.resize(begin);
}

// Each state flag changes before its handler runs, so a nested call does not repeat the handler,
// and the conditions are evaluated afresh after each one. A disabled component on an active object
// gets `Awake` but not `OnEnable`.
void World::Sync(Component& component) {
    const auto present = [&] { return component.m_object->m_activeInHierarchy && !component.m_dying; };
    const auto wanted = [&] { return present() && component.m_enabled; };

    if (component.m_live && (component.m_interrupted || !wanted())) {
        component.m_live = component.m_interrupted = false;
        Guarded(&component, [&] { component.OnDisable(); });
    }
    if (!component.m_awake && present()) {
        component.m_awake = true;
        Guarded(&component, [&] { component.Awake(); });
    }
    if (!component.m_live && wanted()) {
        component.m_live = true;
        Schedule(component);
        Guarded(&component, [&] { component.OnEnable(); });
    }
}

void World::Schedule(Component& component) {
    // `m_scheduled` means that the component already stands in one of the two lists, which keeps
    // it from being run twice in a pass.
    if (component.m_scheduled) return;
    if (component.m_started && !component.m_wantsUpdate && !component.m_wantsLateUpdate) return;
    component.m_scheduled = true;
    (component.m_started ? m_updating : m_toStart).push_back(&component);
}

void World::RunStarts() {
    // The size is read anew each time, so components that a `Start` wakes are started in this same
    // pass.
    for (size_t i = 0; i < m_toStart.size(); ++i) {
        Component* component = m_toStart[i].get();
        if (!component) continue;
        // Cleared even for a component that is asleep: it drops out here, and its next enabling
        // puts it back in the queue.
        component->m_scheduled = false;
        if (!component->m_live) continue;
        // Must precede `Schedule`, which would otherwise choose the start queue again.
        component->m_started = true;
        Schedule(*component);
        Guarded(component, [&] { component->Start(); });
    }
    m_toStart.clear();
}

void World::RunUpdates() {
    // The count is fixed beforehand, so whatever a handler adds to the list waits for a later
    // pass.
    for (size_t i = 0, count = m_updating.size(); i < count; ++i) {
        Component* component = m_updating[i].get();
        if (component && component->m_live && component->m_wantsUpdate)
            Guarded(component, [&] { component->Update(); });
    }
}

void World::RunLateUpdates() {
    for (size_t i = 0, count = m_updating.size(); i < count; ++i) {
        Component* component = m_updating[i].get();
        if (component && component->m_live && component->m_wantsLateUpdate) {
            Guarded(component, [&] { component->LateUpdate(); });
        }
    }
    // Entries leave the list only here, after both passes have used it. A component switched off
    // and on again before this point keeps its one entry.
    std::erase_if(m_updating, [](const Ref<Component>& entry) {
        Component* component = entry.get();
        if (!component) return true;
        component->m_scheduled = component->m_live && (component->m_wantsUpdate || component->m_wantsLateUpdate);
        return !component->m_scheduled;
    });
}

void World::DestroyLater(Ref<Tracked> objectOrComponent, float delaySeconds) {
    if (objectOrComponent) m_doomed.push_back({objectOrComponent, Clock::preciseTime() + delaySeconds});
}

// With `m_dying` set, `Sync` can only disable. `OnDestroy` is called at most once, and not for a
// component that never awoke.
void World::Retire(Component& component) {
    const bool firstTime = !std::exchange(component.m_dying, true);
    component.StopAllRoutines();
    Sync(component);
    if (firstTime && component.m_awake) Guarded(&component, [&] { component.OnDestroy(); });
}

void World::DestroyNow(Component& component) {
    SceneObject& object = *component.m_object;
    if (&component == object.m_transform) throw std::logic_error("a transform dies only with its object");
    if (component.m_dying) return;
    Retire(component);
    component.Expire();
    std::erase(object.m_components, &component);
    m_withDeadComponents.push_back(&object);
}

void World::DestroyNow(SceneObject& object) {
    if (object.m_dying) return;
    // Makes `Propagate` treat the whole tree as inactive, so its live components get `OnDisable`
    // before the first `OnDestroy` below.
    object.m_dying = true;
    RefreshActive(object);
    // A handler may move awake objects into the tree, so go on until nothing is left to retire.
    const auto isStanding = [](const Component& component) { return !component.m_dying; };
    while (object.alive()) {
        const std::vector<Component*> standing = object.Collect(isStanding, true, SIZE_MAX);
        if (standing.empty()) break;
        for (Component* component : standing) {
            // Checked again at each turn, because an earlier handler may have destroyed this
            // component or moved it out of the tree.
            if (component->alive() && component->transform()->IsChildOf(object.m_transform)) Retire(*component);
        }
    }
    // A handler may have destroyed an ancestor, which buries this object along with it.
    if (!object.alive()) return;
    // `Bury` does not touch the parent's list of children, so the object has to leave it first.
    object.m_transform->Attach(nullptr);
    Bury(object);
}

void World::Bury(SceneObject& object) {
    for (Transform* child : std::exchange(object.m_transform->m_children, {})) Bury(*child->m_object);
    object.m_transform->m_parent = nullptr;
    object.m_dying = true;
    for (Component* component : object.m_components) component->Expire();
    object.Expire();

    // Fills the gap with the last object: when index 1 of five is buried, the object at 4 moves to
    // 1 and its index is corrected.
    const size_t index = object.m_worldIndex;
    std::swap(m_objects[index], m_objects.back());
    m_objects[index]->m_worldIndex = index;
    m_buried.push_back(std::move(m_objects.back()));
    m_objects.pop_back();
}

void World::FinishFrame() {
    for (size_t i = 0; i < m_doomed.size(); ++i) {
        // A copy, because a handler may call `DestroyLater` and make the vector reallocate.
        const Doomed doomed = m_doomed[i];
        if (doomed.due > Clock::preciseTime()) continue;
        Guarded(doomed.target.get(), [&] {
            DestroyImmediate(doomed.target.As<SceneObject>());
            DestroyImmediate(doomed.target.As<Component>());
        });
        m_doomed[i].target = nullptr;
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.target; });

    m_routines.Sweep();
    m_buried.clear();
    for (const Ref<SceneObject>& object : m_withDeadComponents) {
        if (object) std::erase_if(object->m_owned, [](const auto& component) { return !component->alive(); });
    }
    m_withDeadComponents.clear();
}

void World::Unload(const std::vector<SceneObject*>& roots) {
    m_unloading = true;
    // All roots fall asleep before anything is destroyed, so handlers of one scene can still reach
    // the objects of another.
    for (SceneObject* root : roots) root->m_activeSelf = false;
    for (SceneObject* root : roots) RefreshActive(*root);
    // The roots stay while handlers run, so that whatever those create has a place, and dies there.
    const auto hasObjects = [](const SceneObject* root) { return root->m_transform->childCount() > 0; };
    while (std::any_of(roots.begin(), roots.end(), hasObjects)) {
        SceneObject& doomed = CreateRoot("", false);
        for (SceneObject* root : roots) {
            // Iterates over a copy, since `Attach` changes the list of children. The roots
            // themselves survive, and burying them is left to the caller.
            for (Transform* top : std::vector(root->m_transform->m_children)) top->Attach(doomed.m_transform);
        }
        DestroyNow(doomed);
    }
    m_unloading = false;
}

void World::OpenScene(SceneObject& root, bool replaceAll) {
    if (replaceAll) {
        Unload(m_scenes);
        for (SceneObject* old : std::exchange(m_scenes, {})) Bury(*old);
    }
    root.m_isSceneRoot = true;
    root.m_transform->Attach(nullptr);
    // Listed before it wakes, so that its handlers find it among the scenes, and as the active one
    // if it replaced the others.
    m_scenes.push_back(&root);
    RefreshActive(root);
}

void World::CloseScene(SceneObject& root) {
    Unload({&root});
    std::erase(m_scenes, &root);
    Bury(root);
    // Keeps `activeScene` valid after the last scene has closed.
    if (m_scenes.empty()) m_scenes.push_back(&CreateRoot("", true));
}

void World::Quit() {
    std::vector<SceneObject*> roots = m_scenes;
    roots.push_back(m_persistent);
    const auto isLive = [](const Component& component) { return component.m_live; };
    for (SceneObject* root : roots) {
        for (Component* component : root->Collect(isLive, false, SIZE_MAX)) {
            // An earlier handler may have put this component to sleep since it was collected.
            if (component->m_live) Guarded(component, [&] { component->OnApplicationQuit(); });
        }
    }
    // Added only now: dormant templates are destroyed too, but are not told of the quitting.
    roots.push_back(m_dormant);
    Unload(roots);
    FinishFrame();
}

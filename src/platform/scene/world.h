#pragma once

#include <memory>
#include <vector>

#include "platform/core/process_state.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene.h"

/// Owns every object and runs the life cycle. For the platform only: game code uses scene.h.
///
/// Every object hangs below a hidden root: one for each loaded scene, one for what outlives scenes, and an inactive one
/// for dormant templates. What is destroyed expires at once, and its memory is freed when the frame ends.
class World {
public:
    static World& Get() { return Global<World>(); }

    World();

    /// The object stays asleep until `RefreshActive`.
    SceneObject& CreateObject(std::string name, bool isRect, Transform* parent);
    /// The component stays asleep until `Sync`.
    Component& Attach(SceneObject& object, const ComponentType& type, bool enabled = true);
    SceneObject& Clone(const SceneObject& original, const Placement& placement, const Component** follow);

    /// Carries a change of an active flag or of the parent through the tree, and calls the handlers.
    void RefreshActive(SceneObject& object);
    /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` the component is owed.
    void Sync(Component& component);

    void DestroyLater(Ref<Tracked> objectOrComponent, float delaySeconds);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    SceneObject& activeScene() const { return *m_scenes.front(); }
    SceneObject& persistent() const { return *m_persistent; }
    SceneObject& dormant() const { return *m_dormant; }
    const std::vector<SceneObject*>& scenes() const { return m_scenes; }
    /// Makes a dormant tree the only scene, or one more, and wakes it.
    void OpenScene(SceneObject& root, bool replaceAll);
    void CloseScene(SceneObject& root);
    void Quit();
    bool unloading() const { return m_unloading; }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FinishFrame();

    RoutineScheduler& routines() { return m_routines; }
    scene::Statistics statistics() const { return {m_objects.size(), m_clones}; }

private:
    struct Doomed {
        Ref<Tracked> target;
        double due;
    };

    SceneObject& CreateRoot(std::string name, bool active);
    SceneObject& CloneTree(const SceneObject& original, Transform* parent,
                           std::vector<std::pair<const Tracked*, Tracked*>>& pairs);
    void Propagate(SceneObject& object);
    void Schedule(Component& component);
    void Unload(const std::vector<SceneObject*>& roots);
    void Retire(Component& component);
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<std::unique_ptr<SceneObject>> m_buried;
    std::vector<Ref<SceneObject>> m_withDeadComponents;
    std::vector<SceneObject*> m_scenes;  // never empty; the first is the active one
    SceneObject* m_persistent;
    SceneObject* m_dormant;
    std::vector<Ref<Component>> m_owed;  // a stack of the components that each running `RefreshActive` has to sync
    std::vector<Ref<Component>> m_toStart;
    std::vector<Ref<Component>> m_updating;
    std::vector<Doomed> m_doomed;
    RoutineScheduler m_routines;
    size_t m_clones = 0;
    bool m_unloading = false;
};

#include "platform/content/scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/content/assets.h"
#include "platform/content/document.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

int Scene::buildIndex() const {
    const std::span<const Node> names = content::Project()["scenes"].items();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].text() == name()) return static_cast<int>(i);
    }
    return -1;
}

namespace scene {
namespace {

struct PendingLoad {
    std::string name;
    LoadMode mode;
    Operation<Scene> operation;
};

struct PendingUnload {
    Scene scene;
    Operation<bool> operation;
};

struct Pending {
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
};

struct ContentWhole {
    bool seen = false;
};

/// Set by a load; the scene that it replaced has been freed by the next frame.
struct Trim {
    bool due = false;
};

/// Hands the freed pages back to the system. The allocator keeps them otherwise, and a scene's worth of freed pages
/// stays resident beside the next scene. First lets go of the assets that the scene left behind held until it was last
/// drawn, such as the meshes of its merged scenery: unused, they would otherwise stay until the next load.
void TrimIfDue() {
    if (!std::exchange(Global<Trim>().due, false)) return;
    content::UnloadUnused();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void CarryOut(const PendingLoad& load) {
    Ref<SceneObject> root;
    try {
        root = content::BuildDormant(content::ReadDocument(content::Require(content::kSceneKind, load.name)),
                                     content::kSceneKind);
        if (root->components().size() > 1) throw ContentError(root->source(), "a scene itself has no components");
    } catch (const std::exception& error) {
        DestroyImmediate(root);
        Log::Error("{}", error.what());
        return load.operation.Fail(error.what());
    }
    root->name(load.name);
    World::Get().OpenScene(*root, load.mode == LoadMode::Single);
    content::UnloadUnused();
    Global<Trim>().due = true;
    load.operation.Succeed({root});
}

/// Whether all of the content has arrived. A page that fetches the content in stages has only what the first scenes
/// need at first; the marker comes with the last stage, and the desktop has it from the start.
bool IsContentWhole() {
    constexpr AssetKind kStageKind{"stages", ".json"};
    bool& whole = Global<ContentWhole>().seen;  // once whole, always
    return whole || (whole = content::Locate(kStageKind, "whole").has_value());
}

/// A scene whose file has not arrived yet waits for it; once all has arrived, a missing scene is a fault.
bool HasArrived(const PendingLoad& load) {
    return IsContentWhole() || content::Locate(content::kSceneKind, load.name).has_value();
}

void CarryOutPending() {
    TrimIfDue();
    if (!std::ranges::all_of(Global<Pending>().loads, HasArrived)) return;
    const Pending pending = std::exchange(Global<Pending>(), {});
    for (const PendingUnload& unload : pending.unloads) {
        const bool loaded = static_cast<bool>(unload.scene);
        if (loaded) World::Get().CloseScene(*unload.scene.root);
        unload.operation.Succeed(loaded);
    }
    size_t first = 0;
    for (size_t i = 0; i < pending.loads.size(); ++i) {
        if (pending.loads[i].mode == LoadMode::Single) first = i;
    }
    for (size_t i = 0; i < pending.loads.size(); ++i) {
        if (i < first) {
            pending.loads[i].operation.Fail("a later load took its place");
        } else {
            CarryOut(pending.loads[i]);
        }
    }
}

}  // namespace

Operation<Scene> Load(std::string name, LoadMode mode) {
    return Global<Pending>().loads.emplace_back(PendingLoad{std::move(name), mode}).operation;
}

Operation<Scene> Load(int buildIndex) {
    const Node& names = content::Project().Require("scenes");
    if (buildIndex < 0 || buildIndex >= std::ssize(names.items()))
        names.Fail(fmt::format("there is no scene {}", buildIndex));
    return Load(names.items()[buildIndex].text());
}

Operation<bool> Unload(Scene scene) {
    return Global<Pending>().unloads.emplace_back(PendingUnload{scene}).operation;
}

Scene Active() {
    return {&World::Get().activeScene()};
}

bool IsLoadPending() {
    return !Global<Pending>().loads.empty();
}

bool IsWaitingForContent() {
    return !std::ranges::all_of(Global<Pending>().loads, HasArrived);
}

void InstallSceneLoading() {
    frame_loop::AddSystem(Phase::SceneLoad, &CarryOutPending);
}

}  // namespace scene

#pragma once

#include <string>
#include <string_view>

#include "platform/scene/operation.h"
#include "platform/scene/scene.h"

/// A loaded scene. It tests false once the scene is unloaded.
struct Scene {
    explicit operator bool() const { return static_cast<bool>(root); }
    /// Empty for no scene.
    std::string name() const { return root ? root->name() : std::string(); }
    /// The position in the project file's list of scenes, or -1.
    int buildIndex() const;

    Ref<SceneObject> root;  // hidden; its children are the top objects
};

enum class LoadMode { Single, Additive };

namespace scene {

/// Loads at the start of the next frame. A single load unloads every scene first, and of several asked for in one frame
/// the last wins. A scene that cannot be built is logged, fails the operation, and leaves the loaded scenes as they
/// are.
Operation<Scene> Load(std::string name, LoadMode mode = LoadMode::Single);
Operation<Scene> Load(int buildIndex);
/// Unloads an additively loaded scene at the start of the next frame.
Operation<bool> Unload(Scene scene);
/// The scene that new top objects join.
Scene Active();
bool IsLoadPending();
/// Whether a load is held back because its scene's file has not arrived yet, as on a page that fetches the content in
/// stages: the player is shown that the rest is still coming.
bool IsWaitingForContent();

/// Adds the step that carries out the loads to the frame.
void InstallSceneLoading();

}  // namespace scene

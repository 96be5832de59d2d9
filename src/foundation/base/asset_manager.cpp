/*
 * Keeps one manager alive across scene loads and passes loading requests on to the engine's
 * content, scene and download services. Instance creates the manager on first use, and Awake
 * settles which one stays.
 */
#include "foundation/base/asset_manager.h"

#include "platform/services/downloads.h"
#include "platform/services/services.h"

Ref<AssetManager> AssetManager::Instance() {
    if (!_instance) Create();
    return _instance;
}

void AssetManager::Create() {
    // Outside the scene from the first, so that it wakes even while that scene is being unloaded.
    const Ref<SceneObject> host = scene::Create("AssetManager");
    scene::KeepAcrossLoads(host);
    const Ref<AssetManager> made = host->AddComponent<AssetManager>();
    // Awake may already have set the instance while the component was being added; this covers the
    // case where it has not.
    if (!_instance) _instance = made;
}

void AssetManager::Awake() {
    // A second manager removes only its own component and leaves the first in charge.
    if (_instance && _instance != this) return Destroy(this);
    _instance = this;
    scene::KeepAcrossLoads(object());
}

Operation<Ref<SceneObject>> AssetManager::InstantiateObject(std::string path, const Vector3& position,
                                                            const Quaternion& rotation) {
    return content::InstantiateAsync(std::move(path), {.position = position, .rotation = rotation});
}

Operation<bool> AssetManager::DownloadDependencies(std::string path) {
    return services::downloads().Download(std::move(path));
}

Operation<Scene> AssetManager::LoadScene(std::string sceneName, LoadMode loadMode) {
    // Emptied before the load starts, so a failed load does not leave the previous scene recorded.
    _currentlyLoadingScene = {};
    Operation<Scene> operation = scene::Load(std::move(sceneName), loadMode);
    operation.OnCompleted(Bind(this, &AssetManager::OnSceneLoadCompleted));
    return operation;
}

void AssetManager::OnSceneLoadCompleted(const Operation<Scene>& operation) {
    if (operation.Succeeded()) _currentlyLoadingScene = operation.result();
}

#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

/// The game's front to the content loader. It outlives scene loads. A failed load yields nothing and never throws.
class AssetManager : public Component {
public:
    static Ref<AssetManager> Instance();
    static void Create();

    bool CurrentlyLoading() const { return _currentlyLoading; }
    void CurrentlyLoading(bool value) { _currentlyLoading = value; }

    template <class T>
    void Load(std::string path, Callback<Loaded<T>> callback) {
        Load<T>(std::move(path)).OnCompleted(Unowned([callback](const Operation<Loaded<T>>& load) {
            callback(load.result());
        }));
    }

    template <class T>
    Operation<Loaded<T>> Load(std::string path) {
        return content::LoadAsync<T>(std::move(path));
    }

    template <class T>
    Operation<std::vector<Loaded<T>>> LoadAssetsByLabel(std::string label, Callback<Loaded<T>> callback) {
        return LoadFromList<T>({std::move(label)}, std::move(callback), MergeMode::Union);
    }

    template <class T>
    Operation<std::vector<Loaded<T>>> LoadFromList(std::vector<std::string> labels, Callback<Loaded<T>> callback,
                                                   MergeMode mode) {
        return content::LoadAllAsync<T>(std::move(labels), std::move(callback), mode);
    }

    /// Lets go of the caller's hold. The asset is unloaded with the scene, once nothing else holds it.
    template <class T>
    void ReleaseAsset(T& obj) {
        obj = nullptr;
    }

    Operation<Ref<SceneObject>> InstantiateObject(std::string path, const Vector3& position = {},
                                                  const Quaternion& rotation = {});
    void ReleaseInstance(Ref<SceneObject> obj) { Destroy(obj); }
    Operation<bool> DownloadDependencies(std::string path);

    /// Yields the empty scene when the load fails.
    Operation<Scene> LoadScene(std::string sceneName, LoadMode loadMode);
    // These two do not wait for the scene.
    void OnlyLoadScene(std::string sceneName, LoadMode loadMode) { scene::Load(std::move(sceneName), loadMode); }
    void UnloadScene(const Scene& loaded) { scene::Unload(loaded); }

private:
    void Awake() override;
    void OnApplicationQuit() override { StopAllRoutines(); }

    void OnSceneLoadCompleted(const Operation<Scene>& operation);

    static inline Ref<AssetManager> _instance;
    bool _currentlyLoading = false;
    Scene _currentlyLoadingScene;
};

/// Awaiting an operation step by step, for code that is no routine. A routine just writes `co_await operation`.
class IAsyncOperationExtensions {
public:
    template <class T>
    class AsyncOperationAwaiter {
    public:
        explicit AsyncOperationAwaiter(Operation<T> operation) : _operation(std::move(operation)) {}

        bool IsCompleted() const { return _operation.IsDone(); }
        void OnCompleted(Callback<> continuation) const {
            _operation.OnCompleted(Unowned([continuation](const Operation<T>&) { continuation(); }));
        }
        /// Empty after a failure.
        T GetResult() const { return _operation.result(); }

    private:
        Operation<T> _operation;
    };

    template <class T>
    static AsyncOperationAwaiter<T> GetAwaiter(Operation<T> operation) {
        return AsyncOperationAwaiter<T>(std::move(operation));
    }
};

/*
 * Pairs a coin that moves itself to a point with the pool that launches it and takes it back.
 */
#pragma once

#include <optional>

#include "foundation/base/object_pool.h"
#include "foundation/base/scene_singleton.h"

class Camera;
class Canvas;
class Text;

class Coin : public Component {
public:
    void CoinMove(const Vector3& target, Callback<> callback) { StartRoutine(ICoinMove(target, std::move(callback))); }

private:
    // The routine reads _RectTr, so this must have run before CoinMove.
    void Awake() override { _RectTr = rectTransform(); }

    // Both parameters are taken by value because the coroutine outlives the call that starts it.
    Routine ICoinMove(Vector3 target, Callback<> callback);

    float angle = 45.0f;
    Ref<RectTransform> _RectTr;
};

/// Coins that fly from the world to the gold counter, and pay when they arrive.
class UIDynamicPool : public SceneSingleton<UIDynamicPool> {
public:
    static void Describe(Schema<UIDynamicPool>& schema);

    void ShowCoint(const Vector3& pos, int gold);

private:
    void Start() override;

    Ref<RectTransform> TargetCoin;
    Ref<Coin> coin;
    // Empty until Start; ShowCoint's value() throws before then.
    std::optional<Velmora::Patterns::ObjectPool<Coin>> CoinPool;
    Ref<Canvas> cavarsRect;
    Ref<RectTransform> CanvasRect;
    Ref<Text> textCoin;
    // When left unset, the main camera is looked up on the first ShowCoint.
    Ref<Camera> camera;
};

#pragma once

#include <optional>
#include <string>

#include "foundation/base/scene_component.h"
#include "heroes/effects/fx_pool.h"

/// Base of the pooled skill effects: a sound and a camera shake at each use, and back to the pool when it is disabled.
class BaseFxEffect : public SceneComponent {
public:
    struct CameraShake {
        static void Describe(Schema<CameraShake>& schema);
        void PlayCameraShake() const;

        float fAmount = 0.0f;
        float fDuration = 0.0f;  // seconds
    };

    static void Describe(Schema<BaseFxEffect>& schema);
    void Validate() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Fx_Pool::EffectType effectType = Fx_Pool::EffectType::Max;
    float fDamage = 0.0f;
    float delayTime = 0.0f;  // the game time of a subclass's next tick
    std::string AudioName;
    std::optional<CameraShake> cameraShake;
    bool IsCreate = false;  // set by the first enable, which is the pool's and no real use; clones inherit it
};

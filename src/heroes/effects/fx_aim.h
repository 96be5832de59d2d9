#pragma once

#include "foundation/base/scene_component.h"
#include "heroes/effects/fx_pool.h"

class ParticleSystem;

/// A pooled warning on the floor that follows its target until its particles end.
class FxAim : public SceneComponent {
public:
    static void Describe(Schema<FxAim>& schema);

    void SetAim(Ref<Transform> target, const Vector2& size) { SetAim(target, Vector3(size, size.y)); }
    void SetAim(Ref<Transform> target, const Vector3& size);

private:
    void Update() override;
    void OnDisable() override;

    Ref<ParticleSystem> particle;
    Fx_Pool::eFxAimType effectType = Fx_Pool::eFxAimType::Max;
    Ref<Transform> m_target;
};

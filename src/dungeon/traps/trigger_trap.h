#pragma once

#include <vector>

#include "foundation/base/scene_component.h"

class Animator;
class BoxCollider;
class MeshRenderer;

/// A trap that the fighter sets off by walking into its box: spikes, a crusher, a dart along its forward axis, or a
/// swinging blade. The first two strike on an event of the animator's state that is named after their type.
class TriggerTrap : public SceneComponent {
public:
    enum class TrapType { Trap_Spiles, Trap_Paresure, Trap_Arrow, Trap_Hang_Saw };

    static void Describe(Schema<TriggerTrap>& schema);

    void RenderHide();

    // Clip events.
    void OnAniHit();
    void OnHideCheck();

private:
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    void Spring();
    void ShootArrow();
    void Swing();

    Ref<Animator> m_ani;
    Ref<BoxCollider> m_box;
    int m_col = 0;  // 1 while the fighter is inside
    TrapType eTrap = TrapType::Trap_Spiles;
    float fArroGenTime = 0.0f;       // game time after which the next dart may fly
    float m_bladeRestsUntil = 0.0f;  // game time
    std::vector<Ref<MeshRenderer>> meshRender;
    bool IsHideRender = false;
};

/*
 * Handles four kinds of trap that go off when the fighter enters. Spikes and crushers only start a
 * clip, whose events later call OnAniHit and the hiding commands; the hanging saw strikes at once,
 * and the arrow trap fires pooled effects. m_col links entry, exit and the clip's hit: it is 1
 * while he is inside a sprung trap.
 */
#include "dungeon/traps/trigger_trap.h"

#include "dungeon/objects/object_support.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"

using namespace objects;

namespace {
// Of the fighter's maximum HP.
constexpr float kSpikeShare = 0.1f;
constexpr float kCrusherShare = 0.2f;
constexpr float kBladeShare = 0.2f;

constexpr float kReloadSeconds = 30.0f;
// As long as a blocked blow pushes him back, which is ahead of the blade, where it would strike him again.
constexpr float kBladeRestSeconds = 0.5f;
constexpr AnimationId kSpikeState = "Trap_Spiles";
constexpr AnimationId kCrusherState = "Trap_Paresure";
}  // namespace

void TriggerTrap::Describe(Schema<TriggerTrap>& schema) {
    schema.Required("eTrap", &TriggerTrap::eTrap);
    schema.Optional("meshRender", &TriggerTrap::meshRender);
    schema.Optional("IsHideRender", &TriggerTrap::IsHideRender);
    schema.Command("RenderHide", &TriggerTrap::RenderHide);
    schema.Command("OnAniHit", &TriggerTrap::OnAniHit);
    schema.Command("OnHideCheck", &TriggerTrap::OnHideCheck);
}

void TriggerTrap::Start() {
    m_ani = GetComponent<Animator>();
    // Kept off so that the clip does not run, and send its events, before Spring switches it on.
    if (m_ani) m_ani->enabled(false);
    m_box = GetComponent<BoxCollider>();
    InGameManager::Instance()->listTrap.push_back(this);
}

void TriggerTrap::OnTriggerEnter(Ref<Collider> other) {
    if (!IsApro(other)) return;
    for (const Ref<MeshRenderer>& renderer : meshRender) renderer->enabled(true);
    switch (eTrap) {
        case TrapType::Trap_Spiles:
        case TrapType::Trap_Paresure: return Spring();
        case TrapType::Trap_Hang_Saw: return Swing();
        case TrapType::Trap_Arrow: return ShootArrow();
    }
}

void TriggerTrap::OnTriggerExit(Ref<Collider> other) {
    // Leaving before the clip reaches its hit event saves him, since OnAniHit tests this.
    if (IsApro(other)) m_col = 0;
}

void TriggerTrap::Spring() {
    m_col = 1;
    if (!m_ani) return;
    m_ani->enabled(true);
    m_ani->Play(eTrap == TrapType::Trap_Spiles ? kSpikeState : kCrusherState);
}

void TriggerTrap::ShootArrow() {
    // A shot at 40 s blocks entries up to and including 70 s.
    if (Clock::time() <= fArroGenTime) return;
    fArroGenTime = Clock::time() + kReloadSeconds;
    for (const Fx_Pool::EffectType effect : {Fx_Pool::EffectType::AimLine, Fx_Pool::EffectType::Fx_TrapArrow}) {
        Fx_Pool::Instance()->GetActiveEffect(effect, _position(), _rotation());
    }
}

void TriggerTrap::Swing() {
    // A strike at 10 s ignores an entry at 10.3 s and allows one at 10.5 s.
    if (Clock::time() < m_bladeRestsUntil) return;
    m_bladeRestsUntil = Clock::time() + kBladeRestSeconds;
    Apro()->OnHit(transform(), ShareOfMaxHp(kBladeShare));
}

void TriggerTrap::OnAniHit() {
    if (m_col > 0 && eTrap == TrapType::Trap_Paresure) {
        Apro()->OnHitKnockDown(transform(), ShareOfMaxHp(kCrusherShare));
    } else if (m_col > 0) {
        Apro()->OnHitTrap(ShareOfMaxHp(kSpikeShare));
    }
    // Spikes work once: their box goes off even if he got away, so no later entry springs them.
    // They therefore need a BoxCollider.
    if (eTrap == TrapType::Trap_Spiles) m_box->enabled(false);
}

void TriggerTrap::OnHideCheck() {
    RenderHide();
    if (m_ani) m_ani->enabled(false);
}

// Does nothing unless IsHideRender is set, so other traps stay visible after their clip. The next
// entry shows the renderers again.
void TriggerTrap::RenderHide() {
    if (!IsHideRender) return;
    for (const Ref<MeshRenderer>& renderer : meshRender) renderer->enabled(false);
}

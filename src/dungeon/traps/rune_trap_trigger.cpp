/*
 * Plays a particle burst again and again on a timer, and hurts the fighter if he enters while one
 * is playing. Update starts the bursts and OnTriggerEnter asks the same particle system whether
 * one is on, so the harm follows what is seen.
 */
#include "dungeon/traps/rune_trap_trigger.h"

#include "dungeon/objects/object_support.h"
#include "platform/particles/particle_system.h"

using namespace objects;

namespace {
constexpr float kFirstBurstSeconds = 1.0f;
constexpr float kBurstEverySeconds = 1.5f;
constexpr float kShockShare = 0.2f;  // of the fighter's maximum HP
}  // namespace

void RuneTrapTrigger::Describe(Schema<RuneTrapTrigger>& schema) {
    schema.Required("particle", &RuneTrapTrigger::particle);
}

void RuneTrapTrigger::Start() {
    m_strartTime = Clock::time() + kFirstBurstSeconds;
}

// The pause counts from the start of a burst, not its end. A burst begun at 10 s sets the mark to
// 11.5 s; if it plays until 12 s, the next one begins then.
void RuneTrapTrigger::Update() {
    if (particle->isPlaying() || Clock::time() <= m_strartTime) return;
    particle->Play();
    m_strartTime = Clock::time() + kBurstEverySeconds;
}

void RuneTrapTrigger::OnTriggerEnter(Ref<Collider> other) {
    if (!IsApro(other) || !particle->isPlaying()) return;
    Fx_Pool::Instance()->GetActiveEffect(Fx_Pool::EffectType::Fx_LightningDome, Apro()->_position() + math::kUp);
    Apro()->OnHitTrap(ShareOfMaxHp(kShockShare));
}

/*
 * Turns contacts of particles and triggers into harm for the player. Each component checks the tag
 * of what it touched and then calls the player, mostly through `fx::Player()` and not through the
 * object that was hit. Enter and simple particle contacts act on every event, while
 * `EffectHitBoxStay` and `ParticleCollider` first check a time before which further contacts are
 * ignored.
 */
#include "heroes/hazards/hit_boxes.h"

#include "foundation/profile/user_data.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/effect_support.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"

namespace {

constexpr float kContactDamage = 20.0f;
constexpr float kStayDamageFactor = 100.0f;
constexpr float kStreamSeconds = 0.25f;
constexpr float kStreamHpShare = 0.2f;

}  // namespace

void EffectCollision::Describe(Schema<EffectCollision>& schema) {
    schema.Required("HitTag", &EffectCollision::HitTag);
    schema.Optional("part", &EffectCollision::part);
}

void EffectCollision::Start() {
    if (!part) part = GetComponent<ParticleSystem>();
}

void EffectCollision::OnParticleCollision(Ref<SceneObject> other) {
    // The tag comes from the data, but the damage goes to the player whatever object carries that
    // tag.
    if (other->CompareTag(HitTag)) fx::Player()->OnHit(kContactDamage);
}

void EffectCollisionRunTrap::Describe(Schema<EffectCollisionRunTrap>& schema) {
    schema.Required("fDamage", &EffectCollisionRunTrap::fDamage);
    schema.Optional("part", &EffectCollisionRunTrap::part);
}

void EffectCollisionRunTrap::Start() {
    if (!part) part = GetComponent<ParticleSystem>();
}

void EffectCollisionRunTrap::OnParticleCollision(Ref<SceneObject> other) {
    if (other->CompareTag(CommonDefine::TagApro)) fx::Player()->OnHit(fDamage);
}

void EffectHitBoxEnter::Describe(Schema<EffectHitBoxEnter>& schema) {
    schema.Optional("fdamage", &EffectHitBoxEnter::fdamage);
}

void EffectHitBoxEnter::OnTriggerEnter(Ref<Collider> other) {
    if (other->CompareTag(CommonDefine::TagApro)) fx::Player()->OnHitKnockDown(transform(), fdamage);
}

void EffectHitBoxStay::Describe(Schema<EffectHitBoxStay>& schema) {
    schema.Optional("m_HitDelayTime", &EffectHitBoxStay::m_HitDelayTime);
    schema.Optional("fdamage", &EffectHitBoxStay::fdamage);
}

// Contact is reported over and over while it lasts, so the time check sets the rhythm. With a
// delay of 0.5, a hit at second 10 blocks further ones up to and including 10.5.
void EffectHitBoxStay::OnTriggerStay(Ref<Collider> other) {
    if (!other->CompareTag(CommonDefine::TagApro) || Clock::time() <= m_HitCheckTime) return;
    // Set before the player is looked up, so a tagged collider without an `AproPlayer` uses up the
    // interval without damage.
    m_HitCheckTime = Clock::time() + m_HitDelayTime;
    // Here `fdamage` is scaled by 100: a value of 0.2 deals 20.
    if (const Ref<AproPlayer> player = other->GetComponent<AproPlayer>())
        player->OnHit(other->transform(), fdamage * kStayDamageFactor);
}

void EffectPoisonPlane::OnTriggerEnter(Ref<Collider> other) {
    // Applied on entering; staying on the plane does not apply it again from here.
    if (other->CompareTag(CommonDefine::TagApro)) fx::Player()->SetDebuffPoison();
}

void ParticleCollider::Describe(Schema<ParticleCollider>& schema) {
    schema.Optional("objhitBox", &ParticleCollider::objhitBox);
    schema.Optional("speed", &ParticleCollider::speed);
    schema.Optional("nextDistnace", &ParticleCollider::nextDistnace);
}

// Each enabling puts the hit box back to its origin and refills the distance, so a reused effect
// sweeps its whole path again.
void ParticleCollider::OnEnable() {
    if (objhitBox) objhitBox->transform()->localPosition(math::kZero);
    distnace = nextDistnace;
}

// Pushes the hit box along with the particles until the distance is used up: at speed 5 and a
// distance of 2, for about 0.4 seconds. The last step may go slightly beyond.
void ParticleCollider::Update() {
    if (!objhitBox || distnace <= 0.0f) return;
    const float step = speed * Clock::deltaTime();
    objhitBox->transform()->Translate(math::kForward * step);
    distnace -= step;
}

void ParticleCollider::OnParticleCollision(Ref<SceneObject> other) {
    if (!other->CompareTag(CommonDefine::TagApro) || Clock::time() <= fHitTime) return;
    // A stream can hit with many particles in quick succession; this lets one through per quarter
    // second.
    fHitTime = Clock::time() + kStreamSeconds;
    // The damage is a share of the player's maximum, not of what is left: with 1000 at most, each
    // hit passes 200.
    fx::Player()->OnHit(UserData::MaxHp() * kStreamHpShare);
}

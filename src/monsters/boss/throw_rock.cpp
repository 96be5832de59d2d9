/*
 * Moves the rock through its three conditions: lying on the ground, carried in a hand and flying.
 * `SetRock`, `SetParent` and `Fire` lead from one to the next, and `Land` hides it after a hit or
 * at the end of its range. The collider is on only in flight.
 */
#include "monsters/boss/throw_rock.h"

#include "dungeon/run/in_game_manager.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/effect_support.h"
#include "platform/physics/collider.h"

namespace {

// With a range of 30 units the flight lasts one second.
constexpr float kSpeed = 30.0f;
constexpr float kShake = 0.2f;

}  // namespace

void ThrowRock::Describe(Schema<ThrowRock>& schema) {
    schema.Required("boxCol", &ThrowRock::boxCol);
    schema.Optional("fDamage", &ThrowRock::fDamage);
}

void ThrowRock::SetRock(const Vector3& pos) {
    boxCol->enabled(false);
    IsFire = false;
    curDistnace = kRange;
    transform()->SetParent(nullptr);
    _position(pos);
    _rotation(math::kIdentity);
    SetActive(true);
}

void ThrowRock::SetParent(Ref<Transform> tr) {
    SetActive(true);
    transform()->SetParent(tr);
}

void ThrowRock::Fire() {
    boxCol->enabled(true);
    transform()->SetParent(nullptr);
    // The direction is set once, so the rock flies straight on and can be dodged by moving.
    transform()->LookAt(fx::Player()->_position());
    IsFire = true;
}

void ThrowRock::Update() {
    if (!IsFire) return;
    const float step = kSpeed * Clock::deltaTime();
    curDistnace -= step;
    curDistnace > 0.0f ? transform()->Translate(math::kForward * step) : Land();
}

void ThrowRock::Land() {
    boxCol->enabled(false);
    IsFire = false;
    SetActive(false);
}

void ThrowRock::OnTriggerEnter(Ref<Collider> other) {
    const Ref<AproPlayer> player = fx::Player();
    // An evading fighter is passed through: the rock does not land and flies on.
    if (!other->CompareTag(CommonDefine::TagApro) || player->curState() == AproPlayer::PlayerState::Evade) return;
    // Lands first, which turns the collider off, so that one throw hits once.
    Land();
    fx::Flash(fx::Kind::Fx_RockDust, *player, 0.0f);
    player->OnHitKnockDown(transform(), fDamage);
    InGameManager::Instance()->CameraShake(kShake, kShake);
}

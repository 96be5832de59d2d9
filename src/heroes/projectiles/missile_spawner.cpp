/*
 * Flies swords along curves that are solved afresh at each update, and recycles them through two
 * queues. TakeSword draws a sword from the inactive queue or instantiates one, aims it and binds
 * eventReload; a launch sets position, velocity and isReady; Update then flies it until its time
 * runs out or it meets a monster. Both endings go through End, whose callback puts the sword in
 * the inactive queue. The sword's own position field leads, and the transform follows it.
 */
#include "heroes/projectiles/missile_spawner.h"

#include "foundation/common/common_define.h"
#include "foundation/common/utility.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/effect_support.h"
#include "monsters/monster.h"
#include "platform/physics/collider.h"

namespace {

constexpr float kStartsBehind = 1.5f;
constexpr float kLaterFlightSeconds = 0.5f;
constexpr float kFlashHeight = 0.5f;
constexpr float kDamage = 10.0f;

}  // namespace

void SwordRainHoming::Describe(Schema<SwordRainHoming>& schema) {
    schema.Optional("trStart", &SwordRainHoming::trStart);
    schema.Optional("time", &SwordRainHoming::time);
    schema.Optional("limitAcceleration", &SwordRainHoming::limitAcceleration);
    schema.Optional("maxAcceleration", &SwordRainHoming::maxAcceleration);
    schema.Required("minInitVelocity", &SwordRainHoming::minInitVelocity);
    schema.Required("maxInitVelocity", &SwordRainHoming::maxInitVelocity);
}

// With z limits of 2 and 5 the draw runs from -2 to 5, and a zSign of -1 mirrors that to -5 to 2.
// isReady is set last, once Update has a position and a velocity to work from.
void SwordRainHoming::Launch(const Transform& from, float zSign) {
    position = from.position() - from.forward() * kStartsBehind;
    // The speed along z does not count from the sword's place, or it would grow with the way into the level.
    velocity = {Utility::RandValue(minInitVelocity.x, maxInitVelocity.x),
                Utility::RandValue(minInitVelocity.y, maxInitVelocity.y),
                Utility::RandValue(-minInitVelocity.z, maxInitVelocity.z) * zSign};
    _position(position);
    isReady = true;
}

void SwordRainHoming::Fire() {
    Launch(*fx::Player()->transform(), 1.0f);
    SetActive(true);
}

void SwordRainHoming::FireTemp() {
    if (trStart) Launch(*trStart, -1.0f);
}

void SwordRainHoming::Ready() {
    position = {Utility::RandValue(-2.0f, 2.0f), Utility::RandValue(1.0f, 1.5f), -1.0f};
    _position(position);
    transform()->Rotate({-90.0f, 0.0f, 0.0f});
    time = kLaterFlightSeconds;
    isReady = false;
}

void SwordRainHoming::Update() {
    if (!target || !isReady) return;
    // Solves distance = velocity * left + acceleration * left * left / 2 for the acceleration:
    // from rest, 10 units away with 1 second left, it is 20. The lower bound on left prevents a
    // division by zero as the time runs out.
    const float left = std::max(time, Clock::kFrameSeconds);
    acceleration = (target->position() - position - velocity * left) * 2.0f / (left * left);
    time -= Clock::deltaTime();
    if (time < 0.0f) {
        fx::Flash(fx::Kind::Fx_HitImpact, *this, 0.0f);
        return End();
    }
    velocity += acceleration * Clock::deltaTime();
    position += velocity * Clock::deltaTime();
    _position(position);
    transform()->forward(velocity);
}

void SwordRainHoming::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(CommonDefine::TagMonster)) return;
    fx::Flash(fx::Kind::Fx_HitRed, *other, kFlashHeight);
    if (const Ref<Monster> monster = other->GetComponent<Monster>()) monster->OnHit(kDamage, false, fx::kByApro);
    End();
}

// Resets the flight before the callback, since the callback makes the sword available again. Its
// next flight lasts kLaterFlightSeconds, whatever time the first one had.
void SwordRainHoming::End() {
    isReady = false;
    time = kLaterFlightSeconds;
    SetActive(false);
    Utility::SafeInvoke(eventReload, Ref(this));
}

void MissileSpawner::Describe(Schema<MissileSpawner>& schema) {
    schema.Optional("target", &MissileSpawner::target);
    schema.Required("swordTemplate", &MissileSpawner::swordTemplate);
    schema.Optional("iterationCount", &MissileSpawner::iterationCount);
    schema.Optional("interval", &MissileSpawner::interval);
}

Ref<SwordRainHoming> MissileSpawner::TakeSword(Ref<Transform> at, int index) {
    Ref<SwordRainHoming> sword;
    if (m_queueInActiveSwordRain.empty()) {
        sword = Instantiate(swordTemplate)->GetComponent<SwordRainHoming>();
    } else {
        sword = m_queueInActiveSwordRain.front();
        m_queueInActiveSwordRain.pop_front();
        // The last flight left the sword turned along its velocity.
        sword->_rotation(math::kIdentity);
    }
    sword->Target(at);
    sword->TargetPos = at->position() - (static_cast<float>(index) + kStartsBehind) * at->forward();
    sword->TargetPos.x += Utility::RandValue(-1.0f, 1.0f);
    sword->eventReload = Bind(this, [this](Ref<SwordRainHoming> spent) {
        spent->_localPosition(math::kZero);
        std::erase(m_queueActiveSwordRain, spent);
        m_queueInActiveSwordRain.push_back(spent);
    });
    m_queueActiveSwordRain.push_back(sword);
    return sword;
}

void MissileSpawner::CreateSword(Ref<Transform> tr) {
    for (int i = 0; i < iterationCount; ++i) TakeSword(tr, i)->Fire();
}

void MissileSpawner::Spawner() {
    for (int i = 0; i < iterationCount; ++i) {
        const Ref<SwordRainHoming> sword = TakeSword(target, i);
        sword->SetActive(true);
        sword->FireTemp();
    }
}

// The exchange empties the active queue, so a later call does not redirect these swords. They
// still reach the inactive queue when they end, because erasing a sword that is no longer listed
// does nothing.
void MissileSpawner::Fire(Ref<Transform> newTarget) {
    for (const Ref<SwordRainHoming>& sword : std::exchange(m_queueActiveSwordRain, {})) {
        sword->Target(newTarget);
        sword->transform()->SetParent(nullptr);
        sword->Fire();
    }
}

/*
 * Four independent ways to fly: a straight dash to a fixed point, a steered chase, an arc in x and
 * y, and a ballistic throw. SoulSword and Arrow_Parabola move themselves in Update, and Homing in
 * a routine that Fire starts. Arrow_Howitzer instead moves whatever object it is handed, in a
 * routine that its caller has to run.
 */
#include "heroes/projectiles/flights.h"

#include "foundation/base/yield_instruction_cache.h"
#include "foundation/common/utility.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/effect_support.h"
#include "monsters/monster.h"
#include "platform/input/input.h"

namespace {

constexpr float kSwordArrivedMetres = 0.25f;
constexpr float kCrackSeconds = 0.5f;

}  // namespace

void SoulSword::Describe(Schema<SoulSword>& schema) {
    schema.NeverPlaced("complete, but nothing in the game fires it");
    schema.Required("m_Speed", &SoulSword::m_Speed);
    schema.Optional("m_delayTime", &SoulSword::m_delayTime);
}

void SoulSword::SetStart(Ref<Monster> target) {
    m_target = target;
    SetTest(target->transform());
}

void SoulSword::SetTest(Ref<Transform> target) {
    // The position is copied once, so the sword flies to where the target stood when fired and
    // does not follow it.
    m_vNextPos = target->position();
    m_StartTime = Clock::time();
    IsStart = true;
    transform()->LookAt(m_vNextPos);
}

void SoulSword::Update() {
    if (!IsStart || Clock::time() <= m_StartTime) return;
    _position(math::MoveTowards(_position(), m_vNextPos, m_Speed * Clock::deltaTime()));
    if (glm::distance(_position(), m_vNextPos) >= kSwordArrivedMetres) return;
    m_StartTime = Clock::time() + m_delayTime;
    // A flight begun through SetTest alone may have no monster to hit.
    if (m_target) m_target->OnHitNotAni(0.0f, fx::kByApro);
    IsStart = false;
}

void Homing::Describe(Schema<Homing>& schema) {
    schema.NeverPlaced("complete, but nothing in the game fires it");
    schema.Optional("m_Target", &Homing::m_Target);
    schema.Required("speed", &Homing::speed);
    schema.Required("angle", &Homing::angle);
}

void Homing::Fire(Ref<Transform> target) {
    m_Target = target;
    // A flight still under way is stopped first; two routines would both move and turn the same
    // transform in each frame.
    StopRoutine("Fly");
    StartRoutine(Fly(), "Fly");
}

void Homing::Update() {
    if (input::GetKeyDown(Key::Q)) Fire(m_Target);
}

Routine Homing::Fly() {
    const Ref<Transform> self = transform();
    for (bool arrived = false; !arrived && m_Target;) {
        const Vector3 way = m_Target->position() - self->position();
        // Compares squared lengths, so arrival means closer than 1 unit. The step below is still
        // taken in that frame, and the loop ends after it.
        arrived = math::SqrLength(way) < 1.0f;
        // The turn per frame is limited and the movement follows the object's own forward, so the
        // path bends towards the target; a smaller angle makes a wider curve.
        self->rotation(math::RotateTowards(self->rotation(), math::LookRotation(way), angle * Clock::deltaTime()));
        self->Translate(math::kForward * speed * Clock::deltaTime());
        co_await Wait::NextFrame();
    }
    self->position(m_curPos);
}

void Arrow_Parabola::Describe(Schema<Arrow_Parabola>& schema) {
    schema.NeverPlaced("complete, but nothing in the game fires it");
    schema.Required("m_Target", &Arrow_Parabola::m_Target);
    schema.Optional("m_Speed", &Arrow_Parabola::m_Speed);
    schema.Optional("m_HeightArc", &Arrow_Parabola::m_HeightArc);
}

void Arrow_Parabola::Start() {
    // Read once, so the arc keeps its origin when the player walks on.
    m_StartPosition = fx::Player()->_position() + math::kUp;
}

void Arrow_Parabola::Update() {
    m_IsStart = m_IsStart || input::GetKeyDown(Key::Space);
    const Vector3 goal = m_Target->position();
    // With equal x the share below would divide by zero.
    if (!m_IsStart || goal.x == m_StartPosition.x) return;

    const Vector3 at = transform()->position();
    const float x = math::MoveTowards(at.x, goal.x, m_Speed * Clock::deltaTime());
    const float share = (x - m_StartPosition.x) / (goal.x - m_StartPosition.x);
    // A straight line between the two heights plus a hump that is zero at both ends and
    // m_HeightArc at the middle: share 0.5 gives 4 * 0.5 * 0.5 = 1 times the arc, share 0.25 gives
    // 0.75. The goal is read every frame, so the curve shifts with a moving target.
    const Vector3 next(x, math::Lerp(m_StartPosition.y, goal.y, share) + 4.0f * m_HeightArc * share * (1.0f - share),
                       at.z);
    transform()->eulerAngles({0.0f, 0.0f, math::Atan2(next.y - at.y, next.x - at.x) * math::kRadToDeg});
    transform()->position(next);
    if (math::Approximately(next, goal)) Log::Debug("도착");
}

Routine Arrow_Howitzer::SimulateProjectile(Ref<Transform> target, Ref<Transform> start, Ref<SceneObject> arrow,
                                           Callback<> callback) {
    // Reads the target's position at the call, so the throw does not follow a target that moves
    // afterwards.
    return SimulateProjectile(target->position(), start, arrow, std::move(callback));
}

Routine Arrow_Howitzer::SimulateProjectile(Vector3 targetPosition, Ref<Transform> start, Ref<SceneObject> arrow,
                                           Callback<> callback) {
    co_await Wait::NextFrame();
    const Ref<Transform> body = arrow->transform();
    arrow->SetActive(true);
    body->position(start->position());
    body->LookAt(targetPosition);

    constexpr float kRadians = firingAngle * math::kDegToRad;
    const float distance = glm::distance(body->position(), targetPosition);
    // From the range formula: distance = speed² * sin(2 * angle) / gravity. At 45 degrees, a
    // distance of 10 and a gravity of 9.8 would need a speed of about 9.9. The angle must lie
    // strictly between 0 and 90 degrees, or the sine is not positive.
    const float speed = std::sqrt(distance * gravity / math::Sin(2.0f * kRadians));
    const float across = speed * math::Cos(kRadians);
    // Ends once the forward part of the flight has covered the distance; with a distance of zero
    // the crack follows at once.
    for (float elapsed = 0.0f; elapsed * across < distance; elapsed += Clock::deltaTime()) {
        // Moves along the body's own axes, so the arc rises from the line that LookAt set towards
        // the target, sloping or not. Turning the body in flight would bend the path away from it.
        body->Translate(Vector3(0.0f, speed * math::Sin(kRadians) - gravity * elapsed, across) * Clock::deltaTime());
        co_await Wait::NextFrame();
    }
    fx::Flash(fx::Kind::Fx_GroundCrack, *body, 0.0f);
    co_await YieldInstructionCache::WaitForSeconds(kCrackSeconds);
    // Called after the crack has had its half second, not at the moment of landing.
    Utility::SafeInvoke(callback);
}

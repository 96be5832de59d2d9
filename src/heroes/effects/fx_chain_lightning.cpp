/*
 * Moves one lightning object through a queue of points and damages a monster at each. `SetData`
 * fills the queue and starts the run, `Update` flies and strikes, and `NextPoint` takes the next
 * point. `m_index` advances with the queue, so the monster struck belongs to the point reached.
 */
#include "heroes/effects/fx_chain_lightning.h"

#include "heroes/effects/effect_support.h"
#include "monsters/monster.h"
#include "platform/particles/particle_system.h"

namespace {

constexpr Vector3 kLift{0.0f, 1.5f, 0.0f};
constexpr float kSpeed = 250.0f;
constexpr float kArrivedMetres = 0.25f;
constexpr float kDamage = 5.0f;

}  // namespace

void FxChainLightning::Describe(Schema<FxChainLightning>& schema) {
    schema.Required("m_partical", &FxChainLightning::m_partical);
    schema.Optional("strLightning", &FxChainLightning::strLightning);
}

void FxChainLightning::SetData(const Vector3& start, std::vector<Ref<Monster>> targets) {
    if (targets.empty() || isActive) return;
    m_monster = std::move(targets);
    for (const Ref<Monster>& monster : m_monster) m_queuePos.push(monster->_position() + kLift);
    fx::PlaySound("lightningimpact");
    // Off while it jumps to the start, or its trail would be drawn from where the last chain ended.
    SetActive(false);
    _position(start + kLift);
    SetActive(true);
    NextPoint();
    m_partical->Play();
    isActive = true;
}

void FxChainLightning::NextPoint() {
    // The queue must not be empty here: `SetData` has refused an empty list, and `Update` tests
    // first.
    m_vNextPos = m_queuePos.front();
    m_queuePos.pop();
}

void FxChainLightning::Update() {
    if (!isActive) return;
    _position(math::MoveTowards(_position(), m_vNextPos, kSpeed * Clock::deltaTime()));
    if (glm::distance(_position(), m_vNextPos) >= kArrivedMetres) return;
    // A monster that is gone by now takes no hit, but the lightning still passes through its
    // point.
    if (const Ref<Monster> struck = m_monster[m_index]) struck->OnHitNotAni(kDamage, fx::kByApro);
    isActive = !m_queuePos.empty();
    // With three targets the index goes 0, 1, 2 and back to 0 when the queue is empty, ready for
    // the next chain.
    m_index = isActive ? m_index + 1 : 0;
    if (isActive) NextPoint();
}

/*
 * Shakes and breaks soul stones and sends their souls to the companion. `Shatter` is the shared
 * step: it plays the first clip, shakes the stone for four seconds, plays the breaking clip and
 * then runs the caller's continuation. The vessels differ in whether the soul leaves before or
 * after that. Their collider doubles as the record of fulfilment, which `IsBoxCal` reports.
 */
#include "dungeon/objects/soul_stones.h"

#include "dungeon/objects/object_support.h"
#include "platform/animation/clip_player.h"
#include "platform/indicator/indicator.h"
#include "platform/particles/particle_system.h"

namespace {
constexpr float kShakeSeconds = 4.0f;
constexpr tween::ShakeOptions kShake{.strength = Vector3(0.15f)};
}  // namespace

void SoulStone::Describe(Schema<SoulStone>& schema) {
    schema.Optional("m_Ani", &SoulStone::m_Ani);
    schema.Required("m_trSoul", &SoulStone::m_trSoul);
}

void SoulStone::Start() {
    // A player set in the scene wins; the stone's own is only the fallback.
    if (!m_Ani) m_Ani = GetComponent<ClipPlayer>();
}

// Returns at once. Whatever has to wait for the break belongs in `then`, which runs four seconds
// later, after the second clip has been started.
void SoulStone::Shatter(Callback<> then) {
    m_Ani->Play("BossRune");
    tween::ShakePosition(m_trSoul, kShakeSeconds, kShake).OnComplete(Bind(this, [this, then] {
        m_Ani->Play("BossRuneBroken");
        then();
    }));
}

void ObjectBossTrigger::Describe(Schema<ObjectBossTrigger>& schema) {
    schema.Inherit<SoulStone>();
    schema.Command("StartEvent", &ObjectBossTrigger::StartEvent);
}

void SoulVessel::Describe(Schema<SoulVessel>& schema) {
    schema.Inherit<SoulStone>();
    schema.Required("trPos", &SoulVessel::trPos);
    schema.Optional("evnetTrigger", &SoulVessel::evnetTrigger);
}

void SoulVessel::Start() {
    // This override replaces the base's `Start`, so without the call a stone with no `m_Ani` set
    // would never look up its own player.
    SoulStone::Start();
    colBox = GetComponent<BoxCollider>();
    IndicatorTarget = GetComponent<TargetMarker>();
}

bool SoulVessel::IsBoxCal() const {
    return colBox->enabled();
}

void SoulVessel::SendSoul() const {
    Fx_Pool::Instance()->HommingSoul(trPos->position(), objects::Aisha()->transform());
}

void ObjectRuneEvent::Describe(Schema<ObjectRuneEvent>& schema) {
    schema.Inherit<SoulVessel>();
    schema.Optional("eRuneType", &ObjectRuneEvent::eRuneType);
    schema.Optional("portal", &ObjectRuneEvent::portal);
    schema.Command("Success", &ObjectRuneEvent::Success);
}

// `portal` is optional in the schema because a `Normal` rune never uses it; `Success` plays it
// unchecked for a `Boss`.
void ObjectRuneEvent::Validate() const {
    if (eRuneType == RuneType::Boss && !portal) Reject("a Boss rune needs its portal");
}

void ObjectRuneEvent::Success() {
    if (eRuneType == RuneType::Normal) {
        Fulfil();
    } else {
        Shatter(Bind(this, [this] {
            portal->Play();
            Fulfil();
        }));
    }
    // The event does not wait for the break. For a `Normal` rune it comes after `Fulfil`, with the
    // collider already off; for a `Boss` it comes as the shaking begins, about four seconds before
    // the soul leaves.
    evnetTrigger.Invoke();
}

void ObjectRuneEvent::Fulfil() {
    SendSoul();
    colBox->enabled(false);
}

void ObjectStageKey::Describe(Schema<ObjectStageKey>& schema) {
    schema.Inherit<SoulVessel>();
    schema.Command("Success", &ObjectStageKey::Success);
    schema.Command("OnAniTutoEvent", &ObjectStageKey::OnAniTutoEvent);
    schema.Command("OnAniRuneEvent", &ObjectStageKey::OnAniRuneEvent);
}

// The reverse of a `Boss` rune: the soul and the event go out at once, and only the collider waits
// for the end of the shaking.
void ObjectStageKey::OnAniTutoEvent() {
    SendSoul();
    Shatter(Bind(this, [this] { colBox->enabled(false); }));
    evnetTrigger.Invoke();
}

void ObjectStageKey::OnAniRuneEvent() {
    // The collider is the only sign of an earlier use, and this is the one entry that consults it;
    // `Success` goes straight through.
    if (IsBoxCal()) OnAniTutoEvent();
}

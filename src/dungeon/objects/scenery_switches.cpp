/*
 * Changes the scenery by showing, hiding and moving scene objects when a command, a trigger or the
 * start of the level calls for it. The changes that take time run as a routine, a tween or an
 * animation clip, and their last step sits in the continuation: the broken road, the hidden wall
 * and the lifted barrier appear or vanish only when the wait or the travel is over. The falling
 * sword works the other way round, since its clip calls back into the component.
 */
#include "dungeon/objects/scenery_switches.h"

#include "dungeon/objects/object_support.h"
#include "platform/animation/clip_player.h"
#include "platform/navigation/nav_surface.h"

using namespace objects;

namespace {
constexpr float kMeteorSeconds = 1.8f;
constexpr float kWallSeconds = 1.0f;
constexpr Vector3 kSunkenPlace{0.0f, -8.0f, 0.0f};
constexpr float kRiseSeconds = 2.0f;
constexpr Tremor kRiseTremor{1.6f, 0.2f};
constexpr Tremor kSwordTremor{0.5f, 0.3f};
}  // namespace

void ObjectBossRoadDestory::Describe(Schema<ObjectBossRoadDestory>& schema) {
    schema.Required("objRoad", &ObjectBossRoadDestory::objRoad);
    schema.Required("objRoadDestory", &ObjectBossRoadDestory::objRoadDestory);
    schema.Command("ActiveDestory", &ObjectBossRoadDestory::ActiveDestory);
}

void ObjectBossRoadDestory::ActiveDestory() {
    Fx_Pool::Instance()->GetActiveEffect(Fx_Pool::EffectType::Fx_FireMeteor, transform()->position());
    StartRoutine(IBreak());
}

// The whole road stays in place for 1.8 seconds after the meteor effect is requested; then both
// models are switched in the same step, so there is no moment with neither.
Routine ObjectBossRoadDestory::IBreak() {
    co_await Wait::Seconds(kMeteorSeconds);
    objRoad->SetActive(false);
    objRoadDestory->SetActive(true);
}

void OpenWall::Describe(Schema<OpenWall>& schema) {
    schema.Required("objWall", &OpenWall::objWall);
    schema.Optional("IsStartActive", &OpenWall::IsStartActive);
    schema.Required("vPos", &OpenWall::vPos);
    schema.Command("Play", &OpenWall::Play);
    schema.Command("Active", &OpenWall::Active);
    schema.Command("Hide", &OpenWall::Hide);
}

// The wall must be active before it travels, or its rise would not be seen. Its goal is the world
// height 0, whatever height it has reached by then.
void OpenWall::Active() {
    // This ends a sinking still in progress, whose completion would otherwise switch off the wall
    // that is now rising.
    m_travel.Kill();
    objWall->SetActive(true);
    m_travel = tween::MoveY(objWall->transform(), 0.0f, kWallSeconds);
}

// The wall is switched off only after its second of sinking. With `vPos` at -5, for example, it
// travels down to -5 in full view and then vanishes.
void OpenWall::Hide() {
    m_travel.Kill();
    m_travel = tween::MoveY(objWall->transform(), vPos, kWallSeconds).OnComplete(Bind(this, [this] {
        objWall->SetActive(false);
    }));
}

void EventActiveObject::Describe(Schema<EventActiveObject>& schema) {
    schema.Required("objWall", &EventActiveObject::objWall);
    schema.Required("obj", &EventActiveObject::obj);
    schema.Optional("IsEventAdd", &EventActiveObject::IsEventAdd);
    schema.Command("EventFunction", &EventActiveObject::EventFunction);
    schema.Command("EventFunction_1", &EventActiveObject::EventFunction_1);
}

void EventActiveObject::Start() {
    // Without `IsEventAdd` neither object is touched here, so the scene itself has to supply the
    // sunken place and the barrier.
    if (!IsEventAdd) return;
    WhenLevelReady(Bind(this, [this] {
        obj->transform()->localPosition(kSunkenPlace);
        objWall->SetActive(true);
    }));
}

// `objWall` bars the way for the two seconds of the rise and is lifted on completion, together
// with the setting of `IsActive`. Calls after that do nothing, not even the tremor.
void EventActiveObject::EventFunction() {
    if (IsActive) return;
    ShakeCamera(kRiseTremor);
    obj->SetActive(true);
    tween::MoveY(obj->transform(), 0.0f, kRiseSeconds).OnComplete(Bind(this, [this] {
        IsActive = true;
        objWall->SetActive(false);
    }));
}

void EventThrowWeapon::Describe(Schema<EventThrowWeapon>& schema) {
    schema.Required("objFxExplor", &EventThrowWeapon::objFxExplor);
    schema.Required("ShadowRing", &EventThrowWeapon::ShadowRing);
    schema.Required("objSword", &EventThrowWeapon::objSword);
    schema.Required("m_ani", &EventThrowWeapon::m_ani);
    schema.Command("ActiveAni", &EventThrowWeapon::ActiveAni);
    schema.Command("OnExpor", &EventThrowWeapon::OnExpor);
    schema.Command("SwordHide", &EventThrowWeapon::SwordHide);
}

// `ActiveAni` only starts the clip, and the blast depends on the clip calling back. The check
// looks for the text "OnExpor", so that string, the command's name and the clip have to change
// together.
void EventThrowWeapon::Validate() const {
    if (!m_ani->DefaultClipCalls("OnExpor"))
        Reject("the sword lands without a blast unless its first clip calls OnExpor");
}

void EventThrowWeapon::ActiveAni() {
    m_ani->PlayDefault();
}

// The moment of impact: the ring gives way to the explosion. The sword itself stays until
// `SwordHide` is called.
void EventThrowWeapon::OnExpor() {
    ShakeCamera(kSwordTremor);
    Sound(kCrashSound);
    ShadowRing->SetActive(false);
    objFxExplor->SetActive(true);
}

void TriggerSwitch::Describe(Schema<TriggerSwitch>& schema) {
    schema.Required("m_ani", &TriggerSwitch::m_ani);
    schema.Command("PlayAniSwitch", &TriggerSwitch::PlayAniSwitch);
}

void TriggerSwitch::PlayAniSwitch() {
    m_ani->PlayDefault();
}

void BrazierTrigger::Describe(Schema<BrazierTrigger>& schema) {
    schema.Required("Brazier", &BrazierTrigger::Brazier);
}

void BrazierTrigger::Start() {
    SetAllActive(Brazier, false);
    isActive = false;
}

void BrazierTrigger::OnTriggerEnter(Ref<Collider>) {
    // `std::exchange` returns the old value: the first entry gets false and lights the flames,
    // later ones get true and do nothing. There is no test of who enters.
    if (!std::exchange(isActive, true)) SetAllActive(Brazier, true);
}

void StopEvent::Describe(Schema<StopEvent>& schema) {
    schema.Required("surface", &StopEvent::surface);
}

void StopEvent::Start() {
    for (const Ref<NavSurface>& one : surface) one->BuildNavMesh();
}

/*
 * Plays the opening cut-scenes with two animated figures. OpeningEvent works through a queue of
 * steps: it writes a step's line, closes the dialog, fires the step and waits for it before taking
 * the next. The walks set a speed and an animator flag, then leave the movement to WalkTo, which
 * returns once the figure is near its point. The first scene can hold the lines back until she has
 * walked in, and leaves through SceneChange, either from the skip button or at the end of her last
 * walk.
 */
#include "dungeon/story/cut_scenes.h"

#include "battle_ui/hud/dialog.h"
#include "dungeon/camera/camera_move.h"
#include "foundation/common/zl_string.h"
#include "foundation/device/fade_in_out.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"

namespace {

constexpr float kArrivedMetres = 1.0f;
constexpr float kWalkSpeed = 2.0f;
constexpr float kRunSpeed = 4.0f;
constexpr float kLimpSpeed = 1.5f;
constexpr float kFallSeconds = 1.0f;
constexpr float kVanishSeconds = 3.0f;

constexpr float kSecondsBeforeLine = 0.5f;
constexpr int kShortLine = 15;
constexpr float kShortLineSeconds = 1.5f;
constexpr float kLongLineSeconds = 2.0f;

}  // namespace

void CutSceneActors::Describe(Schema<CutSceneActors>& schema) {
    schema.Required("fadeInout", &CutSceneActors::fadeInout);
    schema.Required("AniApro", &CutSceneActors::AniApro);
    schema.Required("AproNavmesh", &CutSceneActors::AproNavmesh);
    schema.Required("AniAisha", &CutSceneActors::AniAisha);
    schema.Required("AishNavmesh", &CutSceneActors::AishNavmesh);
    schema.Command("AproSummon", &CutSceneActors::AproSummon);
    schema.Command("AproArmFlex", &CutSceneActors::AproArmFlex);
    schema.Command("AproIdle", &CutSceneActors::AproIdle);
    schema.Command("AishaEyeClose", &CutSceneActors::AishaEyeClose);
    schema.Command("AishaSad", &CutSceneActors::AishaSad);
    schema.Command("AishIdle", &CutSceneActors::AishIdle);
    schema.Command("AishFinger", &CutSceneActors::AishFinger);
    schema.Command("SceneChange", &CutSceneActors::SceneChange);
}

void CutSceneActors::AproSummon() {
    AniApro->SetBool("bIdle", false);
    AniApro->object()->SetActive(true);
}

void CutSceneActors::AproArmFlex() {
    AniApro->SetBool("bIdle", false);
    AniApro->SetBool("bArmFlex", true);
}

void CutSceneActors::AproIdle() {
    AniApro->SetBool("bIdle", true);
    AniApro->SetBool("bArmFlex", false);
}

void CutSceneActors::AishaEyeClose() {
    AniAisha->SetBool("bIdle", false);
    AniAisha->SetBool("bEyeClose", true);
}

void CutSceneActors::AishaSad() {
    AniAisha->SetBool("bIdle", false);
    AniAisha->SetBool("bSad", true);
}

void CutSceneActors::AishIdle() {
    // Each pose is a flag of its own, so going idle means clearing the others as well as setting
    // bIdle. The two walking flags are in the list because her walks end by calling this.
    for (const char* pose : {"bEyeClose", "bSad", "bMove", "bMoveWalk"}) AniAisha->SetBool(pose, false);
    AniAisha->SetBool("bIdle", true);
}

void CutSceneActors::AishFinger() {
    AniAisha->SetBool("bfinger", true);
    AniAisha->SetBool("bIdle", false);
}

void CutSceneActors::SceneChange() {
    // `exchange` returns the old value, so the first call passes and later ones return. The skip
    // button and the end of IAishaMoveEnd can both get here, and without the flag the fade and the
    // load would be started twice.
    if (std::exchange(m_isLeaving, true)) return;
    // The first scene switches this object off once its opening fade is done, so it has to be on
    // again before FadeIn.
    fadeInout->SetActive(true);
    fadeInout->FadeIn(Bind(this, [] { scene::Load("Opening3"); }));
}

Routine CutSceneActors::WalkTo(Ref<NavAgent> figure, Ref<Transform> point) {
    // The previous walk left the agent stopped, so it is released before each new one.
    figure->isStopped(false);
    // The comma sets the destination before the distance is read on every pass, so the figure also
    // follows a point that moves. At 1.2 metres the loop waits another frame, and at 1.0 it ends.
    // There is no time limit: the point must be one the agent can get within a metre of, or the
    // awaiting routine does not go on.
    while (figure->SetDestination(point->position()), figure->remainingDistance() > kArrivedMetres)
        co_await Wait::NextFrame();
    figure->isStopped(true);
}

void EventOpeningTrigger::Describe(Schema<EventOpeningTrigger>& schema) {
    schema.Inherit<CutSceneActors>();
    schema.Required("blood", &EventOpeningTrigger::blood);
    schema.Required("Fx_ShaodwAura", &EventOpeningTrigger::Fx_ShaodwAura);
    schema.Required("trMoveStart", &EventOpeningTrigger::trMoveStart);
    schema.Required("trMove", &EventOpeningTrigger::trMove);
    schema.Required("trMove1", &EventOpeningTrigger::trMove1);
    schema.Required("btnSkip", &EventOpeningTrigger::btnSkip);
    schema.Required("Fx_Summon", &EventOpeningTrigger::Fx_Summon);
    schema.Command("AproSummonEffect", &EventOpeningTrigger::AproSummonEffect);
    schema.Command("AproMove", &EventOpeningTrigger::AproMove);
    schema.Command("AishaMove", &EventOpeningTrigger::AishaMove);
    schema.Command("AishaMoveEnd", &EventOpeningTrigger::AishaMoveEnd);
}

void EventOpeningTrigger::Start() {
    btnSkip->onClick.Subscribe(Bind(this, [this] { SceneChange(); }));
    // The cover is switched off only in the callback, when the fade has finished.
    fadeInout->FadeOut(Bind(this, [this] { fadeInout->SetActive(false); }));
}

Routine EventOpeningTrigger::IAproMove() {
    AniApro->SetBool("bMove", true);
    AniApro->transform()->LookAt(trMove->position());
    AishFinger();
    co_await WalkTo(AproNavmesh, trMove);
    // He is hidden on arrival. IAishaMoveEnd later sends her to the same point, trMove.
    AniApro->object()->SetActive(false);
}

Routine EventOpeningTrigger::IAishaMove() {
    AishNavmesh->speed(kRunSpeed);
    AniAisha->SetBool("bMove", true);
    co_await WalkTo(AishNavmesh, trMove1);
    AniAisha->SetBool("bStumble", true);
    // The blood waits for this second, so that it does not show before the stumble has had time to
    // play.
    co_await Wait::Seconds(kFallSeconds);
    blood->SetActive(true);
}

Routine EventOpeningTrigger::IAishaMoveEnd() {
    AishNavmesh->speed(kLimpSpeed);
    AniAisha->SetBool("bWalkInjured", true);
    co_await WalkTo(AishNavmesh, trMove);
    AniAisha->object()->SetActive(false);
    Fx_ShaodwAura->SetActive(true);
    // She is already hidden here. The pause leaves the aura on screen for three seconds before the
    // scene changes.
    co_await Wait::Seconds(kVanishSeconds);
    SceneChange();
}

Routine EventOpeningTrigger::IAishaStartMove(Callback<> callback) {
    AishNavmesh->speed(kWalkSpeed);
    AniAisha->SetBool("bMoveWalk", true);
    co_await WalkTo(AishNavmesh, trMoveStart);
    // Idle comes before the callback, because the callback may start the first line and its step,
    // whose pose would otherwise be cleared again.
    AishIdle();
    callback();
}

void EventOpening2Trigger::Describe(Schema<EventOpening2Trigger>& schema) {
    schema.Inherit<CutSceneActors>();
    schema.Required("GameCamera", &EventOpening2Trigger::GameCamera);
    schema.Required("trAproMove_1", &EventOpening2Trigger::trAproMove_1);
    schema.Required("trAproMove_2", &EventOpening2Trigger::trAproMove_2);
    schema.Required("trAproMove_3", &EventOpening2Trigger::trAproMove_3);
    schema.Required("trAproMove_4", &EventOpening2Trigger::trAproMove_4);
    schema.Required("trAishaMove_1", &EventOpening2Trigger::trAishaMove_1);
    schema.Required("trAishaMove_2", &EventOpening2Trigger::trAishaMove_2);
    schema.Required("trAishaMove_3", &EventOpening2Trigger::trAishaMove_3);
    schema.Required("trAishaMove_4", &EventOpening2Trigger::trAishaMove_4);
    schema.Command("AproMove_Step1", &EventOpening2Trigger::AproMove_Step1);
    schema.Command("AproMove_Step2", &EventOpening2Trigger::AproMove_Step2);
    schema.Command("AproMove_Step3", &EventOpening2Trigger::AproMove_Step3);
    schema.Command("AishaMoveStep_1", &EventOpening2Trigger::AishaMoveStep_1);
    schema.Command("AishaMoveStep_2", &EventOpening2Trigger::AishaMoveStep_2);
    schema.Command("AishaMoveStep_3", &EventOpening2Trigger::AishaMoveStep_3);
    schema.Command("AishaMoveStep_4", &EventOpening2Trigger::AishaMoveStep_4);
}

void EventOpening2Trigger::Start() {
    fadeInout->FadeOut();
}

void EventOpening2Trigger::AishaMoveStep_4(float) {
    // His fourth point is used as the camera's target, not as a walk: he has three steps and she
    // has four.
    GameCamera->SetTarget(trAproMove_4);
    StartRoutine(IAishaMove_Steap1(trAishaMove_4));
}

// Shared by his three steps, which differ only in the point. He is turned to it at once, before
// the agent starts to move him.
Routine EventOpening2Trigger::IAproMove_Step1(Ref<Transform> point) {
    AproNavmesh->speed(kWalkSpeed);
    AniApro->SetBool("bMove", true);
    AniApro->transform()->LookAt(point->position());
    co_await WalkTo(AproNavmesh, point);
    AniApro->SetBool("bMove", false);
}

Routine EventOpening2Trigger::IAishaMove_Steap1(Ref<Transform> point) {
    AishNavmesh->speed(kWalkSpeed);
    AniAisha->SetBool("bMoveWalk", true);
    co_await WalkTo(AishNavmesh, point);
    // This also clears bMoveWalk, which ends the walking animation.
    AishIdle();
}

void OpeningEvent::Describe(Schema<OpeningEvent>& schema) {
    schema.Required("listEvent", &OpeningEvent::listEvent);
    schema.Required("dialog", &OpeningEvent::dialog);
    schema.Optional("OpeningTrigger", &OpeningEvent::OpeningTrigger);
    schema.Required("GameCamera", &OpeningEvent::GameCamera);
    schema.Required("Tr_Apro", &OpeningEvent::Tr_Apro);
    schema.Required("Tr_Aisha", &OpeningEvent::Tr_Aisha);
}

void OpeningEvent::Start() {
    m_camera = Camera::Main();
    // The steps are copied, since playing them empties the queue while listEvent stays as it was
    // loaded. The camera and the queue are both set before `begin`, which may run at once.
    queueEventTrigger.assign(listEvent.begin(), listEvent.end());
    const Callback<> begin = Bind(this, [this] { StartRoutine(IEventTrigger()); });
    OpeningTrigger ? OpeningTrigger->AishaMoveStart(begin) : begin();
}

void OpeningEvent::LateUpdate() {
    GameCamera->UpdateOpening();
}

Routine OpeningEvent::IEventTrigger() {
    while (!queueEventTrigger.empty()) {
        // The step is moved out before the pop, so that it lives in this routine across the waits
        // below and does not refer to an element that is gone.
        const EvnetTrigger step = std::move(queueEventTrigger.front());
        queueEventTrigger.pop_front();
        // A step without text skips the writing and its pauses, and only fires.
        if (!step.text.empty()) co_await Say(step);
        dialog->SetActive(false);
        co_await step.Fire();
    }
}

// Taken by value, so the routine keeps its own copy while it is suspended.
Routine OpeningEvent::Say(EvnetTrigger step) {
    co_await Wait::Seconds(kSecondsBeforeLine);
    // Raised before the dialog gets its callback. If it were raised afterwards, a callback that
    // had already run would be overwritten and the wait below would not end.
    m_isWriting = true;
    const Ref<Transform> speaker = step.Speaker(Tr_Apro, Tr_Aisha);
    dialog->Follow(speaker, {Tr_Apro, Tr_Aisha});
    dialog->SetDataLoclize(m_camera->WorldToScreenPoint(speaker->position()), step.LocalizeKey,
                           Bind(this, [this] { m_isWriting = false; }));
    while (m_isWriting) co_await Wait::NextFrame();
    // Time to read the finished line, chosen by the length of the step's text: 15 still counts as
    // short and stays 1.5 seconds, 16 stays 2. IEventTrigger closes the dialog after this.
    co_await Wait::Seconds(ZLString::TextLength(step.text) <= kShortLine ? kShortLineSeconds : kLongLineSeconds);
}

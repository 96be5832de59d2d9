/*
 * Gives the fighter three things to do on the spot: kick a stone aside, jump to a target and dig
 * through a wall. The stone and the jump build on `ObjectTrigger` and extend its `ActiveEvent`,
 * while the wall offers its own HUD button from its trigger volume. The kick and the dig start an
 * animation and leave the change in the scene to a delayed callback, which also ends the action
 * with `object_action::End`. The stone's collider doubles as its state: the routine that draws the
 * fighter on to the spot runs only as long as it is enabled.
 */
#include "dungeon/objects/simple_objects.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/device/sound_manager.h"
#include "heroes/apro/apro_player.h"
#include "heroes/input/character_move_joy_stick.h"
#include "monsters/monster_manager.h"
#include "platform/physics/collider.h"

namespace {

constexpr float kKickSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 2.0f;
constexpr float kDigSeconds = 3.0f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kStoneShake = 0.1f;
constexpr float kWallShake = 0.25f;
constexpr std::string_view kStoneSound = "GroundRock";
constexpr float kOnSpot = 0.5f;  // metres from the spot's middle that need no drawing on
constexpr float kDrawSeconds = 0.2f;

// Two axes serve four ways, and `eBACK` and `eLEFT` negate theirs. `eLEFT`, for example, picks
// `kRight` and returns its opposite.
Vector3 Direction(ObjectStoneMove::EDIRMOVE way) {
    using enum ObjectStoneMove::EDIRMOVE;
    const Vector3 axis = way == eFORWARD || way == eBACK ? math::kForward : math::kRight;
    return way == eBACK || way == eLEFT ? -axis : axis;
}

}  // namespace

void ObjectStoneMove::Describe(Schema<ObjectStoneMove>& schema) {
    schema.Inherit<ObjectTrigger>();
    schema.Optional("eMoveDir", &ObjectStoneMove::eMoveDir);
    schema.Required("objStoneMove", &ObjectStoneMove::objStoneMove);
    schema.Required("boxCol", &ObjectStoneMove::boxCol);
    schema.Optional("objMark", &ObjectStoneMove::objMark);
    schema.Optional("objFxSlide", &ObjectStoneMove::objFxSlide);
    schema.Optional("hintKey", &ObjectStoneMove::hintKey);
}

void ObjectStoneMove::Start() {
    if (!hintKey.empty()) StartRoutine(object_action::HintWhileNear(boxCol, hintKey));
    StartRoutine(DrawOnWhenStopped());
}

// Watches for the frame in which the stick is let go and then moves the fighter on to the spot. It
// ends by itself once `Slide` has disabled `boxCol`.
Routine ObjectStoneMove::DrawOnWhenStopped() {
    bool wasWalking = false;
    while (boxCol->enabled()) {
        // The wait stands at the head of the loop so that every `continue` below still gives up
        // the frame; at the end of the body it would be skipped and the loop would spin.
        co_await Wait::NextFrame();
        const Ref<AproPlayer> apro = InGameManager::Instance()->m_Player;
        // The player and the HUD are fetched anew each frame, and a frame that lacks either is
        // passed over.
        const Ref<UIGameManager> hud = UIGameManager::Instance_noneCreate();
        if (!apro || !hud || !hud->joyStick) continue;
        const bool walking = hud->joyStick->MoveFlag;
        // Passes only when he walked last frame and stands now. The exchange has to come first in
        // the condition, so that `wasWalking` is updated on every frame that gets here.
        if (!std::exchange(wasWalking, walking) || walking) continue;
        // The stop has been used up by now: one made during a battle or an event is not made good
        // afterwards.
        if (apro->AutoPlay() || apro->IsEventAction() || MonsterManager::Instance()->IsBattle) continue;
        // `center` is an offset in the collider's own space, so the spot need not lie at the
        // transform's origin.
        const Vector3 spot = boxCol->transform()->TransformPoint(boxCol->center());
        const Vector3 at = apro->_position();
        const float off = glm::length(math::Flat(spot - at));
        // The distance is measured on the ground, without height. A stop at 0.3 metres is near
        // enough, one at 1.4 is drawn in, and one at 2.5 is left alone.
        if (off <= kOnSpot || off > kSnapReach) continue;
        // He keeps his own height, so a collider centred above the floor does not lift him.
        tween::Move(apro->transform(), {spot.x, at.y, spot.z}, kDrawSeconds);
    }
}

void ObjectStoneMove::ActiveEvent() {
    ObjectTrigger::ActiveEvent();
    const Ref<AproPlayer> apro = InGameManager::Instance()->m_Player;
    apro->LookAt(objStoneMove->transform());
    apro->StoryEventAni(AproPlayer::StoryAniType::Kick);
    // The stone waits half a second, so that it starts to move during the kick and not before it.
    StartRoutine(IDelayCorutine(kKickSeconds, Bind(this, &ObjectStoneMove::Slide)));
}

void ObjectStoneMove::Slide() {
    // Disabling the collider also ends `DrawOnWhenStopped`, which would otherwise go on pulling
    // him to a spot that has served its purpose.
    boxCol->enabled(false);
    if (objMark) objMark->SetActive(false);
    // A slide of two metres is easily missed beside the kick: it grinds and raises dust.
    SoundManager::Instance()->PlaySound(kStoneSound);
    if (objFxSlide) objFxSlide->SetActive(true);
    InGameManager::Instance()->CameraShake(kShakeSeconds, kStoneShake);
    const Ref<Transform> stone = objStoneMove->transform();
    // The offset is added to the local position, so the direction follows the parent's axes and a
    // turned stone still slides along them. The tween runs on after `End` has been called below.
    tween::LocalMove(stone, stone->localPosition() + Direction(eMoveDir) * kSlideDistance, kSlideSeconds);
    object_action::End();
}

void ObjectJump::Describe(Schema<ObjectJump>& schema) {
    schema.Inherit<ObjectTrigger>();
    schema.Required("trTarget", &ObjectJump::trTarget);
}

void ObjectJump::ActiveEvent() {
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    // A spot that has been switched off only takes its button away, without starting the action or
    // the jump.
    if (!object()->activeSelf()) return hud->BtnEventHide();
    ObjectTrigger::ActiveEvent();
    const Ref<AproPlayer> apro = InGameManager::Instance()->m_Player;
    apro->LookAt(trTarget);
    // The callback that turns the stick on again is bound to the HUD it uses, not to this spot.
    apro->OnJump(trTarget, Bind(hud, [hud] { hud->ActiveJoySick(true); }));
}

void ObjectBrokenWall::Describe(Schema<ObjectBrokenWall>& schema) {
    schema.Optional("isBroken", &ObjectBrokenWall::isBroken);
    schema.Required("objFxBroken", &ObjectBrokenWall::objFxBroken);
    schema.Required("objWall", &ObjectBrokenWall::objWall);
    schema.Required("objBrokenWall", &ObjectBrokenWall::objBrokenWall);
    schema.Command("ActiveBroken", &ObjectBrokenWall::ActiveBroken);
}

void ObjectBrokenWall::OnTriggerEnter(Ref<Collider> other) {
    // Rubble that has fallen already offers nothing more.
    if (!isBroken || !objWall->activeSelf() || !other->CompareTag(CommonDefine::TagApro)) return;
    UIGameManager::Instance()->BtnEvent(Bind(this, &ObjectBrokenWall::ActivePlay), objWall->transform(), "UI_USE_DIG");
}

// This does not ask whether the wall still stands, so the button is also hidden when he leaves
// after the wall has fallen.
void ObjectBrokenWall::OnTriggerExit(Ref<Collider> other) {
    if (isBroken && other->CompareTag(CommonDefine::TagApro)) UIGameManager::Instance()->BtnEventHide();
}

// The wall falls after three seconds of digging. `End` belongs in this callback and not in
// `ActiveBroken`, which is also a command and can bring the wall down with no action begun.
void ObjectBrokenWall::ActivePlay() {
    object_action::Begin(objWall->transform());
    InGameManager::Instance()->m_Player->StoryEventAni(AproPlayer::StoryAniType::Pickax);
    const Callback<> finish = Bind(this, [this] {
        ActiveBroken();
        object_action::End();
    });
    StartRoutine(object_action::After(kDigSeconds, finish));
}

void ObjectBrokenWall::ActiveBroken() {
    SoundManager::Instance()->PlaySound("ExplosionFlesh");
    InGameManager::Instance()->CameraShake(kShakeSeconds, kWallShake);
    objFxBroken->SetActive(false);  // so that it plays again
    objFxBroken->SetActive(true);
    ShowBroken(true);
}

// The wall and its debris are always set to opposite states. `OnTriggerEnter` reads the wall's
// active flag to tell whether it has fallen, so both must go on being switched here.
void ObjectBrokenWall::ShowBroken(bool broken) {
    objWall->SetActive(!broken);
    for (const Ref<SceneObject>& debris : objBrokenWall) debris->SetActive(broken);
}

/*
 * Holds the heroes, the camera and the treasure spawners of a run, and passes control, camera and
 * reward requests on to them. `InitData` hands over the heroes; the hand, joystick and camera
 * target methods use them unchecked and so belong after it. The zoom routines share `Zoom` and
 * build on one another, and `GameOver` ends in one of them.
 */
#include "dungeon/run/in_game_manager.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/camera/camera_move.h"
#include "dungeon/drops/item_reward.h"
#include "dungeon/drops/random_material.h"
#include "dungeon/level/stage_last_room.h"
#include "dungeon/objects/object_item_gen.h"
#include "foundation/account/account_data.h"
#include "foundation/base/yield_instruction_cache.h"
#include "foundation/common/utility.h"
#include "foundation/profile/quest_data.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "platform/render/camera.h"

namespace {

using CharacterType = CommonDefine::CharacterType;

constexpr int kDrawIntervalWhileLoading = 3;
constexpr size_t kChestsPerLevel = 2;
constexpr float kUsualFieldOfView = 60.0f;
constexpr float kZoomInDegreesPerSecond = 120.0f;
constexpr float kZoomOutDegreesPerSecond = 60.0f;
constexpr float kGameOverDegreesPerSecond = 4.0f;
constexpr float kFreezeSeconds = 0.1f;
constexpr int kRewardCount = 2;
constexpr int kNormalRewardWeight = 70;
constexpr int kRareRewardWeight = 30;

}  // namespace

void InGameManager::Describe(Schema<InGameManager>& schema) {
    schema.Optional("GameCamera", &InGameManager::GameCamera);
    schema.Optional("TestEquipItem", &InGameManager::TestEquipItem);
    schema.Optional("eLocalSaveType", &InGameManager::eLocalSaveType);
}

void InGameManager::Awake() {
    if (!GameCamera) GameCamera = scene::FindComponent<CameraMove>();
}

void InGameManager::Start() {
    // At 60 frames a second, drawing every third one leaves about 20 drawn, which frees time for
    // loading. `InitData` sets the interval back to 1.
    frame_loop::pacing() = {.drawInterval = kDrawIntervalWhileLoading, .targetFrameRate = 60, .verticalSync = false};
    QuestData::Clear();
}

void InGameManager::InitData(Ref<AproPlayer> player, Ref<AishaFSM> obj) {
    m_Player = player;
    m_Aisha = obj;
    GameCamera->Init(player);
    SetCurse();
    PlaceTreasures();
    frame_loop::pacing().drawInterval = 1;
    if (LastRoom) UIGameManager::Instance()->SetIndicator(LastRoom->IndicatorTarget());
}

void InGameManager::SetCurse() {
    // Health carried in from before the curse may exceed the lowered maximum. With a maximum of
    // 50, 80 becomes 50 and 40 stays.
    if (UserData::IsCurse(CurseType::MaxHpHalf) && UserData::HP() > UserData::MaxHp()) UserData::HP(UserData::MaxHp());
}

void InGameManager::PlaceTreasures() {
    if (listObjectItem.empty()) return;
    // Shuffles a copy, so that `listObjectItem` keeps its order for `UseMapNavi`.
    std::vector<Ref<ObjectItemGen>> spawners = listObjectItem;
    Utility::ShuffleArray(spawners);
    // The first two after the shuffle get 1 and the rest 0. Of five spawners two are picked at
    // random; a lone one is always picked.
    for (size_t i = 0; i < spawners.size(); ++i) spawners[i]->SetGenData(i < kChestsPerLevel ? 1 : 0);
}

void InGameManager::GameOver() {
    // A fall after the way out has been taken does not undo the victory.
    if (UIGameManager::Instance()->IsExitTaken()) return;
    // `exchange` sets the flag and yields its old value, so repeated calls start the zoom, and
    // with it the game over screen, just once.
    if (!std::exchange(isGameOver, true)) StartRoutine(IGameOverZoomIn());
}

void InGameManager::ChangeHandState(CommonDefine::HandState state) {
    curHandState = state;
    m_Player->SetIKHandValue(state == CommonDefine::HandState::HandHold ? 1.0f : 0.0f);
}

void InGameManager::SetJoyStick(CharacterType type) {
    // One hero follows the stick while the other plays by itself. Any type but `APRO` counts as
    // the companion here, `Shooting` included.
    const bool drivesApro = type == CharacterType::APRO;
    if (!drivesApro) m_Player->AishaDistanceInfinity();
    m_Player->AutoPlay(!drivesApro);
    m_Aisha->setAutoPlay(drivesApro);
}

void InGameManager::SetCameraMove(CharacterType eType) {
    // `Shooting` changes the angle of the view and leaves the camera's target as it was.
    if (eType == CharacterType::Shooting) GameCamera->SetTopForword();
    if (eType == CharacterType::AISHA) SetCameraMove(m_Aisha->transform());
    if (eType == CharacterType::APRO) SetCameraMove(m_Player->transform());
}

void InGameManager::SetCameraMove(Ref<Transform> tr) {
    GameCamera->SetTarget(tr);
}

void InGameManager::CameraShake(float duration, float amount) {
    // A shake without a camera is dropped; the other camera calls here need one.
    if (GameCamera) GameCamera->Shake(duration, amount);
}

void InGameManager::CameraRenderScale(float value) {
    GameCamera->SetRenderScale(value);
}

void InGameManager::CameraBolom(bool isActive) {
    GameCamera->SetBloom(isActive);
}

void InGameManager::CameraFog(bool isActive) {
    GameCamera->SetFog(isActive);
}

// A negative rate narrows the view. One that is past the mark already stays as it is.
Routine InGameManager::Zoom(float toDegrees, float degreesPerSecond) {
    const Ref<Camera> camera = GameCamera->MainCamera();
    // The product is positive while there is still way to go in the direction of the rate. From 60
    // to 40 at -120 it starts at 2400 and reaches 0 at 40, after a sixth of a second. From 30 it
    // is -1200, so the loop is not entered. `MoveTowards` does not overshoot, so the view lands on
    // the mark.
    while ((toDegrees - camera->fieldOfView()) * degreesPerSecond > 0.0f) {
        camera->fieldOfView(
            math::MoveTowards(camera->fieldOfView(), toDegrees, std::abs(degreesPerSecond) * Clock::deltaTime()));
        co_await YieldInstructionCache::WaitForEndOfFrame;
    }
}

Routine InGameManager::IFinishMoveZoomIn(Callback<> callbacak) {
    co_await Zoom(m_critcialView, -kZoomInDegreesPerSecond);
    Utility::SafeInvoke(callbacak);
}

Routine InGameManager::IFinishMoveZoomOut(Callback<> callbacak) {
    // Goes back to the fixed usual view, not to whatever the view was before zooming in.
    co_await Zoom(kUsualFieldOfView, kZoomOutDegreesPerSecond);
    Utility::SafeInvoke(callbacak);
}

Routine InGameManager::IGameOverZoomIn() {
    // Far slower than the other zooms: 20 degrees would take five seconds, and the game over
    // screen waits for the end of it.
    co_await Zoom(m_critcialView, -kGameOverDegreesPerSecond);
    UIGameManager::Instance()->ShowGameOver();
}

Routine InGameManager::IYasZoomIn(Callback<> callbacak) {
    // No callback is passed here, because the caller's is due after the whole sequence and goes to
    // the zoom out.
    co_await IFinishMoveZoomIn(nullptr);
    {
        // Ends with the routine too, however that ends.
        TimeHold freeze;
        freeze.Hold(0.0f);
        // Counts real time, since game time stands still under a hold of 0. The hold must end with
        // this block: `Zoom` steps by `deltaTime` and would not move while frozen.
        co_await YieldInstructionCache::WaitForSecondsRealtime(kFreezeSeconds);
    }
    co_await IFinishMoveZoomOut(callbacak);
}

void InGameManager::UseMapNavi() {
    IsIndicatorActive = true;
    for (const Ref<ObjectItemGen>& spawner : listObjectItem) {
        // Stops at the first spawner that has a marker. If none has, the indicators stay
        // untouched, though `IsIndicatorActive` is already true.
        if (const auto marker = spawner->GetTargetIndicator()) return UIGameManager::Instance()->SetIndicators(marker);
    }
}

void InGameManager::RewardItem() {
    // One draw decides the material, with weights of 70 to 30, and the reward is two of that same
    // one.
    UIGameManager::Instance()->ShowReward(RandomMaterial(kNormalRewardWeight, kRareRewardWeight).ID, kRewardCount);
}

ItemReward InGameManager::GetReward() {
    ItemReward reward;
    reward.eTreasure = CommonDefine::TreasureType::Item;
    reward.Value = 1;
    // Asks for the rare grade outright, without the weights that `RewardItem` uses.
    reward.id = RandomMaterial(eEQUIPGRADE::RARE).ID;
    return reward;
}

void InGameManager::SaveLocal() {
    // `RemoveLocal` deletes this same key, so changing `eLocalSaveType` between the two calls
    // would leave the saved entry behind.
    LocalData::Instance()->SaveBool(eLocalSaveType, true);
}

void InGameManager::RemoveLocal() {
    LocalData::Instance()->RemoveKey(eLocalSaveType);
}

void InGameManager::EquipChangeTest() {
    UserData::User().EquipWeapon = std::make_shared<ItemInfo>(DataTableHelper::GetEquipItem(TestEquipItem));
    // The stats are set up after the weapon has been replaced, and the player's equipment type and
    // speed follow; keep this order when adding steps.
    UserData::SetStatInit();
    m_Player->SetEquipType();
    m_Player->SetSpeed(AproPlayer::kNormalSpeed);
}

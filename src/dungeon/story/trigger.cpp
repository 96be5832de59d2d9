/*
 * Turns the command names used by scripted scenes into calls on the two heroes, the camera, the
 * HUD and the account. Describe ties each name to a method, and a method works from the id passed
 * in or from the two authored fields, obj and eTutoEvent. Heroes and managers are used without a
 * null check, so they must exist when a command runs. The ways out leave their last step to the
 * callback of a fade, while the account commands act at once, in an order where one step feeds the
 * next.
 */
#include "dungeon/story/trigger.h"

#include "battle_ui/hud/passive_bar.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/camera/camera_move.h"
#include "dungeon/objects/object_support.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

using namespace objects;
using CharacterType = CommonDefine::CharacterType;
using Pose = AproPlayer::StoryAniType;

namespace {
// Written over whatever enchantment the weapon came with when EquipChange hands it out.
constexpr int kGiftEnchant = 2;
// With three buffs active, AddAishaBuff just adds the gift; from four on, it first takes off those
// that cost the same as the gift.
constexpr size_t kBuffsBeforeSwapping = 4;
}  // namespace

// Content refers to the quoted names, so a changed string cuts off the scenes that use it, while a
// method may be renamed freely. Both fields are optional, yet AproAutoMove, ActiveObject and
// InActiveObject dereference obj: a trigger that is sent one of these must have it set.
void Trigger::Describe(Schema<Trigger>& schema) {
    schema.Optional("obj", &Trigger::obj);
    schema.Optional("eTutoEvent", &Trigger::eTutoEvent);
    schema.Command("AproStoryAniProstration", &Trigger::AproStoryAniProstration);
    schema.Command("AproStoryAniGroggy", &Trigger::AproStoryAniGroggy);
    schema.Command("AproKneelIdle", &Trigger::AproKneelIdle);
    schema.Command("AproStoryAniEnd", &Trigger::AproStoryAniEnd);
    schema.Command("AishaGesture", &Trigger::AishaGesture);
    schema.Command("AishaGestureEnd", &Trigger::AishaGestureEnd);
    schema.Command("AishaKneelIdle", &Trigger::AishaKneelIdle);
    schema.Command("AishaSleep", &Trigger::AishaSleep);
    schema.Command("AishaAttack", &Trigger::AishaAttack);
    schema.Command("AishaKick", &Trigger::AishaKick);
    schema.Command("AishaWeaponActive", &Trigger::AishaWeaponActive);
    schema.Command("AishaCastEffect", &Trigger::AishaCastEffect);
    schema.Command("AishaActiveRune", &Trigger::AishaActiveRune);
    schema.Command("AishaStoryAniEnd", &Trigger::AishaStoryAniEnd);
    schema.Command("Fx_Shock", &Trigger::Fx_Shock);
    schema.Command("AproInActive", &Trigger::AproInActive);
    schema.Command("AproHide", &Trigger::AproHide);
    schema.Command("AishaInActive", &Trigger::AishaInActive);
    schema.Command("AishaDistanceInfinity", &Trigger::AishaDistanceInfinity);
    schema.Command("JoyStickAisha", &Trigger::JoyStickAisha);
    schema.Command("JoyStickApro", &Trigger::JoyStickApro);
    schema.Command("AproAutoMove", &Trigger::AproAutoMove);
    schema.Command("ActiveObject", &Trigger::ActiveObject);
    schema.Command("InActiveObject", &Trigger::InActiveObject);
    schema.Command("CameraMoveShooting", &Trigger::CameraMoveShooting);
    schema.Command("SetCameraSideForwrodView", &Trigger::SetCameraSideForwrodView);
    schema.Command("SetCameraSideRightView", &Trigger::SetCameraSideRightView);
    schema.Command("FadeInNextLevel", &Trigger::FadeInNextLevel);
    schema.Command("FadeInResult", &Trigger::FadeInResult);
    schema.Command("FadeInBossStage", &Trigger::FadeInBossStage);
    schema.Command("ClearStageTown", &Trigger::ClearStageTown);
    schema.Command("RewardEquipItem", &Trigger::RewardEquipItem);
    schema.Command("RewardItem", &Trigger::RewardItem);
    schema.Command("QuestClear", &Trigger::QuestClear);
    schema.Command("SetTutoEvent", &Trigger::SetTutoEvent);
    schema.Command("SaveData", &Trigger::SaveData);
    schema.Command("EquipChange", &Trigger::EquipChange);
    schema.Command("AddAishaBuff", &Trigger::AddAishaBuff);
}

void Trigger::AproStoryAniProstration() {
    Apro()->StoryEventAni(Pose::Prostratiom);
}

void Trigger::AproStoryAniGroggy() {
    Apro()->StoryEventAni(Pose::Groggy);
}

void Trigger::AproKneelIdle() {
    Apro()->StoryEventAni(Pose::KneelIdle);
}

// A pose is ended through the same call that begins one, with End as its value.
void Trigger::AproStoryAniEnd() {
    Apro()->StoryEventAni(Pose::End);
}

void Trigger::AishaGesture() {
    Aisha()->Gesture();
}

void Trigger::AishaGestureEnd() {
    Aisha()->GestureEnd();
}

void Trigger::AishaKneelIdle() {
    Aisha()->GestureKneelIdle();
}

void Trigger::AishaSleep() {
    Aisha()->GestureSleep();
}

void Trigger::AishaAttack() {
    Aisha()->GestureAttack();
}

void Trigger::AishaKick() {
    Aisha()->GestureKick();
}

void Trigger::AishaWeaponActive() {
    Aisha()->ActiveWeapon();
}

void Trigger::AishaCastEffect() {
    Aisha()->ActiveEffect();
}

// Passes the object that this trigger sits on, not obj, so it matters on which object the command
// is placed.
void Trigger::AishaActiveRune() {
    Aisha()->ActiveRune(true, object());
}

void Trigger::AishaStoryAniEnd() {
    Aisha()->isEventMove(false);
}

void Trigger::Fx_Shock() {
    Fx_Pool::Instance()->GetActiveEffect(Fx_Pool::EffectType::Fx_LightningDome, Apro()->_position() + math::kUp);
    Apro()->StoryEventAni(Pose::Shock);
}

void Trigger::AproInActive() {
    Apro()->InActive();
}

void Trigger::AproHide() {
    Apro()->Hide();
}

void Trigger::AishaInActive() {
    Aisha()->InActive();
}

// Goes through the fighter, although it concerns the companion.
void Trigger::AishaDistanceInfinity() {
    Apro()->AishaDistanceInfinity();
}

void Trigger::JoyStickAisha() {
    InGameManager::Instance()->SetJoyStick(CharacterType::AISHA);
}

void Trigger::JoyStickApro() {
    InGameManager::Instance()->SetJoyStick(CharacterType::APRO);
}

void Trigger::AproAutoMove() {
    Apro()->SetAutoMoveTarget(obj->transform());
}

void Trigger::CameraMoveShooting() {
    InGameManager::Instance()->SetCameraMove(CharacterType::Shooting);
}

void Trigger::SetCameraSideForwrodView() {
    InGameManager::Instance()->GameCamera->SetForwardView();
}

void Trigger::SetCameraSideRightView() {
    InGameManager::Instance()->GameCamera->SetSideRightView();
}

// The stage changes in the callback of the fade rather than here, so that the change happens
// behind a covered screen.
void Trigger::FadeInNextLevel() {
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    hud->FadeIn(Bind(hud, &UIGameManager::ShowNextStoryStage));
}

void Trigger::FadeInResult() {
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    hud->FadeIn(Bind(hud, &UIGameManager::ShowNextStoryStage));
}

void Trigger::FadeInBossStage() {
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    // The lambda holds its own copy of the reference, because the local one is gone by the time
    // the fade calls back.
    hud->FadeIn(Bind(hud, [hud] { hud->EnterNextStoryStage("Dungeon"); }));
}

// Leaves for the town in two halves. The heroes, the sound and the story step change at once;
// saving and loading wait for the fade. TakeExit has to come first, since a refused call must
// leave the heroes and the account as they were.
void Trigger::ClearStageTown() {
    // The way out is one of the run's endings: after a death it leaves the game-over screen standing, and once taken
    // no death in the fade can open one.
    if (!UIGameManager::Instance()->TakeExit()) return;
    AishaInActive();
    AproInActive();
    SoundManager::Instance()->GameState(CommonDefine::GameSate::Town);
    // The marker is stored with the step, or a quit during the fade would bring back the whole opening.
    UserData::User().SceneState = static_cast<int>(CommonDefine::SceneType::Town);
    UserData::SetNextStoryTuto(StoryTutoEvent::FirstTown);
    // The callback writes the marker again just before saving, so the saved state says Town
    // whatever was set during the fade. Saving comes before the load, which replaces the scene.
    UIGameManager::Instance()->FadeIn(Bind(this, [] {
        UserData::User().SceneState = static_cast<int>(CommonDefine::SceneType::Town);
        UserData::Save();
        scene::Load("Town");
    }));
}

void Trigger::RewardEquipItem(int id) {
    GiveKeepsake(static_cast<uint32_t>(id));
}

// Asks the account, not the scene, so a repeated command gives nothing while he holds at least
// one. At a count of 0 the reward is shown with a quantity of one.
void Trigger::GiveKeepsake(uint32_t goodsId) {
    if (UserData::GetGoodsItemCount(goodsId) > 0) return;
    UIGameManager::Instance()->ShowReward(goodsId, 1);
}

// Adds one on each call without looking at the count, unlike GiveKeepsake: a scene that sends it
// twice gives two.
void Trigger::RewardItem(int id) {
    UserData::AddGoodItem(static_cast<uint32_t>(id), 1);
}

void Trigger::QuestClear(int id) {
    UserData::SetQuest(static_cast<uint32_t>(id));
}

// Compares by the order in which StoryTutoEvent lists its values, so new steps must be inserted in
// story order. A step equal to the current one writes nothing.
void Trigger::SetTutoEvent() {
    // A chapter may be played again long after its lessons: its step must not send him back to them.
    if (eTutoEvent > UserData::User().curTutoEvent) UserData::SetNextStoryTuto(eTutoEvent);
}

void Trigger::SaveData() {
    UserData::Save();
}

// Gives a weapon and puts it on in one go. The enchantment is set before Wear, and Wear comes
// before SetStatInit and SetEquipType, so that the stats and the fighter's look are refreshed with
// the new weapon already in place.
void Trigger::EquipChange(int weaponId) {
    const auto id = static_cast<uint32_t>(weaponId);
    if (UserData::IsEquipItem(id)) return;
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    hud->ShowReward(id);
    // Looked up only after ShowReward, and dereferenced unchecked: the weapon must be in the
    // inventory by this point.
    const std::shared_ptr<ItemInfo> weapon = UserData::GetInvenEquipItem(id);
    weapon->Enchant = kGiftEnchant;
    UserData::Wear(weapon);
    UserData::SetStatInit();
    Apro()->SetEquipType();
    Apro()->SetSpeed(AproPlayer::kNormalSpeed);
    // A passive of 0 means that the weapon has none, and the buff bar is left alone.
    if (const uint32_t passive = weapon->GetPassive())
        hud->UIBottomBuff->AddBuff(DataTableHelper::GetItemPassiveBuff(passive));
}

// Shows the gift, makes room for it if needed, equips it, and only then refreshes what depends on
// the set of buffs: the companion's stats, the HUD's row and the looping effect on the fighter. A
// refresh moved ahead of the equipping would miss the gift.
void Trigger::AddAishaBuff(int id) {
    const auto gift = static_cast<uint32_t>(id);
    UIGameManager::Instance()->ShowRewardAisha(gift);
    if (UserData::AishaActiveBuff().size() >= kBuffsBeforeSwapping) {
        // Cost decides which buffs give way: a gift of cost 2 displaces active buffs of cost 2 and
        // leaves those of cost 1 or 3.
        const auto cost = DataTableHelper::GetAishaBuff(gift).Cost;
        for (const auto& [owned, buff] : UserData::AishaActiveBuff()) {
            if (DataTableHelper::GetAishaBuff(owned).Cost == cost) UserData::EquipAishaBuff(owned, false);
        }
    }
    UserData::EquipAishaBuff(gift, true);
    UserData::SetAishaInit();
    UIGameManager::Instance()->UIAIshaBuffUpdate();
    Apro()->AishaLoopBuff();
}

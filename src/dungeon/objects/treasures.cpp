/*
 * Pays out chests, loose treasures and ore veins. Chest and vein work in two stages: ActiveEvent
 * claims the object through m_taken and starts a pose, then a delayed routine pays, ends the pose
 * and switches the object off. The loose treasure has no pose and does it all in one call. Chest
 * and treasure share one reward roll, while ore draws its yield from a row of the reward table.
 */
#include "dungeon/objects/treasures.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/drops/random_material.h"
#include "dungeon/objects/object_support.h"
#include "foundation/common/utility.h"
#include "foundation/profile/quest_data.h"
#include "foundation/table/data_table_helper.h"
#include "platform/animation/clip_player.h"

using namespace objects;

namespace {

constexpr float kOpeningSeconds = 1.0f;
constexpr float kMiningSeconds = 3.0f;
constexpr int kMaterialUnits = 3;
constexpr int kMithrilPercent = 10;
constexpr uint32_t kOreRow = 1;

// The index drawn is read as a Kind, so the enumerators must stay in the order of the weights:
// index 1, for instance, pays equipment.
void RollReward() {
    enum Kind { Material, Equipment, Buff };
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    switch (Utility::Probability({90, 10, 10})) {
        case Material: return hud->ShowReward(RandomMaterial(50, 50).ID, kMaterialUnits);
        case Equipment: return hud->ShowReward(RandomOfGrade(DataTableHelper::GetEquipItem(), 98, 2).ID);
        case Buff: return hud->ShowRewardAisha(RandomOfGrade(DataTableHelper::GetAishaBuffList(), 98, 2).ID);
    }
}

// Both delayed payments need this, as the pose was started in ActiveEvent and nothing else here
// ends it.
void EndPose() {
    Apro()->StoryEventAni(AproPlayer::StoryAniType::End);
    EnableStick(true);
}

}  // namespace

void ObjectChest::Describe(Schema<ObjectChest>& schema) {
    schema.Inherit<ObjectTrigger>();
    schema.Optional("m_ani", &ObjectChest::m_ani);
    schema.Optional("m_Box", &ObjectChest::m_Box);
}

void ObjectChest::Start() {
    if (!m_ani) m_ani = GetComponent<ClipPlayer>();
    if (!m_Box) m_Box = GetComponent<BoxCollider>();
    WhenLevelReady(Bind(this, [this] { object()->SetActive(true); }));
}

void ObjectChest::ActiveEvent() {
    // The exchange returns the old flag, so the first use reads false and goes on, while a repeat
    // during the opening second reads true and only withdraws the offer. An inactive chest stops
    // before the exchange and stays unclaimed.
    if (!object()->activeSelf() || std::exchange(m_taken, true)) return WithdrawOffer();
    ObjectTrigger::ActiveEvent();
    m_ani->PlayDefault();
    Apro()->StoryEventAni(AproPlayer::StoryAniType::Chest);
    StartRoutine(IDelayCorutine(kOpeningSeconds, Bind(this, &ObjectChest::Open)));
}

void ObjectChest::WithdrawOffer() {
    m_Box->enabled(false);
    UIGameManager::Instance()->BtnEventHide();
}

void ObjectChest::Open() {
    WithdrawOffer();
    ++QuestData::Treasure;
    Sound("Unlock");
    RollReward();
    object()->SetActive(false);
    EndPose();
}

void TreasureTrigger::Describe(Schema<TreasureTrigger>& schema) {
    schema.Required("boxCol", &TreasureTrigger::boxCol);
}

void TreasureTrigger::OnTriggerEnter(Ref<Collider> other) {
    if (IsApro(other)) {
        UIGameManager::Instance()->BtnEvent(Bind(this, &TreasureTrigger::RewardItem), transform(), "UI_USE_OPEN");
    }
}

void TreasureTrigger::OnTriggerExit(Ref<Collider> other) {
    if (IsApro(other)) UIGameManager::Instance()->BtnEventHide();
}

void TreasureTrigger::RewardItem() {
    // The collider doubles as the taken flag: it goes off before the roll, so a second press ends
    // here unpaid.
    if (!boxCol->enabled()) return;
    Apro()->LookAt(transform());
    boxCol->enabled(false);
    UIGameManager::Instance()->BtnEventHide();
    RollReward();
    object()->SetActive(false);
}

void ObjectOre::ActiveEvent() {
    if (!object()->activeSelf() || std::exchange(m_taken, true)) return UIGameManager::Instance()->BtnEventHide();
    ObjectTrigger::ActiveEvent();
    Apro()->StoryEventAni(AproPlayer::StoryAniType::Pickax);
    StartRoutine(IDelayCorutine(kMiningSeconds, Bind(this, &ObjectOre::Mine)));
}

void ObjectOre::Mine() {
    // The tally is taken by reference, so QuestData grows by the very amount the player is shown.
    const auto yield = [](CommonDefine::ItemGoodsType goods, int amount, int& counter) {
        counter += amount;
        UIGameManager::Instance()->ShowReward(static_cast<uint32_t>(goods), amount);
    };
    const GameDataEntity& row = DataTableHelper::GetGameReward(kOreRow);
    // The draw runs from 0 to 99, so 0 to 9 give mithril: ten in a hundred.
    if (Utility::RandValue(0, 100) < kMithrilPercent) {
        yield(CommonDefine::ItemGoodsType::Mithril, Utility::RandValue(row.MithrilMin, row.MithrilMax),
              QuestData::Mithril);
    } else {
        yield(CommonDefine::ItemGoodsType::Iron, Utility::RandValue(row.OreIronMin, row.OreIronMax), QuestData::Ore);
    }
    EndPose();
    object()->SetActive(false);
}

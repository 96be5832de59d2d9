/*
 * Runs the pooled drops of a dungeon run: pieces that fly to the fighter and pay out on touch,
 * rewards credited without a touch, and a display that shows one reward for a few seconds. They
 * share a life cycle in which switching an object off is what returns it to the pool, so code that
 * ends a drop only has to deactivate it.
 */
#include "dungeon/drops/drops.h"

#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/drops/item_pool_manager.h"
#include "dungeon/drops/random_material.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/common/utility.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/fx_pool.h"
#include "platform/physics/collider.h"

namespace {

// How long a coin or an item lies still before it sets off toward the fighter.
constexpr float kRestSeconds = 1.0f;
constexpr float kFlightSpeed = 30.0f;
constexpr float kWeaponShowSeconds = 3.0f;
constexpr int kCoinGold = 10;
constexpr int kPickupNormalWeight = 30;
constexpr int kPickupRareWeight = 90;
constexpr int kFallNormalWeight = 95;
constexpr int kFallRareWeight = 5;

void PayCoin() {
    SoundManager::Instance()->PlaySound("Coin");
    const bool unhurt = UserData::HP() >= UserData::MaxHp();
    // The buff pays only at full health, and counts as 0 when it is not held. With a buff of 5 and
    // an enchant of 3 a coin brings 10 + 5 + 3 = 18 gold, or 13 once hurt.
    const int bonus = unhurt ? UserData::TryGetValueAishaBuff(eAISHABUFF::MaxHpGold).value_or(0) : 0;
    UIGameManager::Instance()->AddGold(kCoinGold + bonus + UserData::GetEnchant(eStatUp::GoldUp), false);
}

}  // namespace

void AutoDestructItem::Describe(Schema<AutoDestructItem>& schema) {
    schema.Required("itemType", &AutoDestructItem::itemType);
}

void AutoDestructItem::OnDisable() {
    ItemPoolManager::GiveBack(itemType, object());
}

void AutoDestructItem::Update() {
    const bool flies = itemType == ItemType::Item_Coin || itemType == ItemType::Item_Item;
    // The other item types stay where they fell until the fighter walks into them.
    if (!flies || Clock::time() - curStartTime <= kRestSeconds) return;
    const Vector3 goal = InGameManager::Instance()->m_Player->_position();
    // The step stops at the goal instead of passing it. A frame of 0.02 s covers at most 0.6.
    _position(math::MoveTowards(_position(), goal, kFlightSpeed * Clock::deltaTime()));
}

void AutoDestructItem::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(CommonDefine::TagApro)) return;
    switch (itemType) {
        case ItemType::Item_Item:
            UserData::AddDropItem(RandomMaterial(kPickupNormalWeight, kPickupRareWeight).ID);
            break;
        case ItemType::Item_Shield:
            Fx_Pool::Instance()->ActiveDamageTextMesh(other->transform()->position(), "SHIELD UP");
            break;
        case ItemType::Item_Coin: PayCoin(); break;
        // Returns instead of breaking, so a type without a case here stays active when touched.
        default: return;
    }
    // Disabling runs `OnDisable`, which gives the object back; a second return to the pool here
    // would be one too many.
    SetActive(false);
}

void AutoItemReward::Describe(Schema<AutoItemReward>& schema) {
    schema.Optional("itemType", &AutoItemReward::itemType);
}

void AutoItemReward::OnDisable() {
    ItemPoolManager::GiveBack(itemType, object());
}

void AutoItemReward::SetReward() {
    const MakeMaterialEntity& material = RandomMaterial(kFallNormalWeight, kFallRareWeight);
    // The material is credited at once, whatever its grade; only a rare one is also announced.
    UserData::AddDropItem(material.ID);
    if (material.Grade == eEQUIPGRADE::RARE)
        BattleSystemMessage::Instance()->ShowMessage(material.Image, material.Name);
}

void ObjectWeapon::Describe(Schema<ObjectWeapon>& schema) {
    schema.Required("objWeapons", &ObjectWeapon::objWeapons);
    schema.Required("objGrade", &ObjectWeapon::objGrade);
}

// The pool switches its fresh copies off before they start, and those must grant nothing.
void ObjectWeapon::OnEnable() {
    // On an object's first use this comes before `Start`, so the flag is still false and `Start`
    // presents instead. On every later use `Start` does not run again and this call does it, so
    // each showing presents once.
    if (IsStart) Present();
}

void ObjectWeapon::Start() {
    IsStart = true;
    Present();
}

void ObjectWeapon::Update() {
    if (Clock::time() > m_fDelyTime) SetActive(false);
}

void ObjectWeapon::OnDisable() {
    ItemPoolManager::GiveBack(ItemType::Item_Weapon, object());
}

void ObjectWeapon::Present() {
    // Set anew for each showing, since a reused object still carries the time of its last one.
    m_fDelyTime = Clock::time() + kWeaponShowSeconds;
    CreateItem();
}

void ObjectWeapon::CreateItem() {
    const auto& rewards = DataTableHelper::GetMonsterRewardGroup(UserData::s_SelectChapter);
    const MonsterRewardEntity& reward = *rewards.at(Utility::RandValue(0, static_cast<int>(rewards.size())));
    // Every reward type other than equipment is looked up as a buff.
    if (reward.RewardTYPE != eREWARDITEM::EQUIPITEM) {
        const AishaBuffEntity& buff = DataTableHelper::GetAishaBuff(reward.RewardID);
        UIGameManager::Instance()->ShowRewardAisha(buff.ID);
        return Show(kBuff, buff.Grade);
    }
    const EquipEntity& item = DataTableHelper::GetEquipItem(reward.RewardID);
    switch (item.Equiptype) {
        case eEQUIPTYPE::ARMOR: Show(kArmor, item.Grade); break;
        case eEQUIPTYPE::BOOTS: Show(kBoots, item.Grade); break;
        case eEQUIPTYPE::GLOVES: Show(kGloves, item.Grade); break;
        // Any equipment type without a case above is shown with the weapon model.
        default: Show(kWeapon, item.Grade);
    }
    UIGameManager::Instance()->ShowReward(item.ID);
}

void ObjectWeapon::Show(Model model, eEQUIPGRADE grade) {
    // The model's value is the index, so `objWeapons` must be filled in the order of the `Model`
    // enumerators.
    for (size_t i = 0; i < objWeapons.size(); ++i) objWeapons[i]->SetActive(i == model);
    // Grades are matched one higher than the index: a grade of value 3 lights entry 2, and a value
    // of 0 lights none.
    for (size_t i = 0; i < objGrade.size(); ++i) objGrade[i]->SetActive(i + 1 == static_cast<size_t>(grade));
}

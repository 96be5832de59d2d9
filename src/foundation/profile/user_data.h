#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/account/account_data.h"
#include "platform/core/callback.h"

class RestoredAtReset;
struct ItemPassiveEntity;
struct SpecialSkillEntity;

/// The player's profile: the account record, the state of the current run, and the combat values that follow from
/// both. Every operation sets the profile up when it needs to, so the data table must be ready. Changes stay in
/// memory unless an operation is said to save. A `Try...` operation returns null or nothing for what is absent.
class UserData {
public:
    /// An active item passive.
    struct UseItemPassive {
        UseItemPassive(uint32_t id, int lv, int value, float coolTime, std::string image)
            : Id(id), Lv(lv), Value(value), CoolTime(coolTime), imagePath(std::move(image)) {}

        void AddLv(int lv) { Lv += lv; }

        uint32_t Id;
        int Lv;
        int Value;
        float CoolTime;  // seconds
        std::string imagePath;
        bool IsReady = true;  // whoever triggers the passive clears this for the cool-down
    };

    /// A special skill gained in this run.
    struct SpecialSkill {
        explicit SpecialSkill(const SpecialSkillEntity& row);

        void UpGrade();

        int Lv = 1;
        float Damage;  // percent
        float ID;
        float SpecialID;
    };

    using ItemGoodsType = CommonDefine::ItemGoodsType;
    using SceneType = CommonDefine::SceneType;

    static constexpr const char* kRecordKey = "accountData";
    static constexpr const char* kCloudVariable = "UserData";

    // The record and its copies (user_data_storage.cpp).

    static AccountData& User();
    /// Reads the stored account or makes a new one, once a game. A stored record that cannot be used is kept under
    /// another key, and a new account takes its place. Throws a `StoreError` when the store cannot be read now: no
    /// account is played, or saved, over what it may hold.
    static void Init(bool isRemove = false);
    /// True once after `Init` has set a record aside, so that the title tells the player.
    static bool TakeRecordSetAside();
    /// A failed write is logged and leaves the old record. Does nothing while no record is held.
    static void Save();
    /// The cloud service reports the outcome through its own event.
    static void SaveCloud();
    /// Whether `LoadCloud` would accept the text.
    static bool IsUsableRecord(std::string_view text);
    /// Replaces the record by the one in the text and sets the profile up for it; does not save. Returns false, and
    /// changes nothing, when the text is not a usable record.
    static bool LoadCloud(std::string_view keyValue);

    // Goods, equipment and skins (user_data_inventory.cpp).

    static void AddGoodItem(uint32_t id, int count);
    static int GetGoodsItemCount(uint32_t id);
    /// An entry that falls to 0 or below is removed.
    static void SubtractGoodsItem(uint32_t id, int count);
    static void AddGoodItem(ItemGoodsType id, int count) { AddGoodItem(static_cast<uint32_t>(id), count); }
    static int GetGoodsItemCount(ItemGoodsType id) { return GetGoodsItemCount(static_cast<uint32_t>(id)); }
    static void SubtractGoodsItem(ItemGoodsType id, int count) { SubtractGoodsItem(static_cast<uint32_t>(id), count); }
    /// Uses up a key and returns 1, or returns 0 without one.
    static int GetKeyCount();

    /// Whether the item is *owned*.
    static bool IsEquipItem(uint32_t id);
    static bool IsEquipItem(const std::shared_ptr<ItemInfo>& item);
    /// Null when it is not owned.
    static std::shared_ptr<ItemInfo> GetInvenEquipItem(uint32_t id);
    /// Nothing happens when it is owned already.
    static void AddEquiptem(uint32_t id);
    // Never null: an empty slot is first given its default item.
    static const std::shared_ptr<ItemInfo>& GetWeapon();
    static const std::shared_ptr<ItemInfo>& GetArmor();
    static const std::shared_ptr<ItemInfo>& GetBoots();
    static const std::shared_ptr<ItemInfo>& GetGloves();
    /// Puts an item of the inventory into its slot, in place of the one worn. `SetStatInit` makes it count.
    static void Wear(std::shared_ptr<ItemInfo> item);
    /// Gives a new account its default equipment.
    static void InitEquipItem();

    static bool IsSkin(uint32_t id);
    static void BuySkin(uint32_t id);
    static void RemoveSkin(uint32_t id);
    static void EquipSkin(int id, uint32_t tableID, int activSkillId);
    static void EquipAishaSkin(int id, uint32_t tableID);
    /// Activates the item passives of the skins worn.
    static void SetSkinPassive();
    static void EquipActiveSkill(int id);
    static void UpGradeActiveSkill(int id, int lv);
    static int GetActiveSkillLv(int id);

    /// Every owned buff, equipped or not.
    static const Dictionary<uint32_t, std::shared_ptr<AishaBuff>>& AishaActiveBuff();
    static std::shared_ptr<AishaBuff> TryGetAishaBuff(uint32_t id);
    static void AddAishaBuff(uint32_t id);
    /// `SetAishaInit` makes it count.
    static void EquipAishaBuff(uint32_t id, bool isEquip);

    // Chapters, quests and other progress (user_data_progress.cpp).

    /// Selects the story chapter and its first stage that is not cleared.
    static void SetStoryChapter(int index);
    /// A stage of the selected story chapter.
    static StageData& GetStageData(int index);
    static StageData& GetCurrentStage() { return GetStageData(s_CurStageIndex); }
    static bool IsStoryChapterClear(int chapter);
    static bool IsStoryChapterClear(int chapter, int index);
    /// Marks the current story stage cleared, ends its debuffs, sets the scene marker and saves.
    static void StageClearStory(int sceneState);
    static void StageClearStory(SceneType scene) { StageClearStory(static_cast<int>(scene)); }

    static void SetNormalDungeonChapter(int index);
    /// Null for a wave chapter without progress.
    static std::shared_ptr<BattleStageData> GetBattleStageData(uint32_t id);
    static bool IsStageOpen(uint32_t id, int stageIndex);
    static void SetStageClear(uint32_t id, int index);

    static int GetPassive(int id);
    /// *Adds* to the passive's value.
    static void SetPassive(int id, int value);
    static int GetPassive(ePassive id) { return GetPassive(static_cast<int>(id)); }
    static void SetPassive(ePassive id, int value) { SetPassive(static_cast<int>(id), value); }

    /// A quest starts at level 1. After this call, `dicQuest` holds it.
    static int GetQuestDataLv(uint32_t id);
    static int GetQuestCount(eQuestCount kind);
    static void AddQuestCount(eQuestCount kind, int count);
    static void SetQuest(uint32_t id);
    static bool IsLibraySuccess(uint32_t id);
    static void AddLibraySuccess(uint32_t id);

    /// Gains at most one level, and calls `callback` when it does.
    static void Exp(float value, const Callback<>& callback = nullptr);
    /// Saves.
    static void SetNextStoryTuto(StoryTutoEvent eType);
    static void SceneChange(int sceneState);
    static void SceneChange(SceneType scene) { SceneChange(static_cast<int>(scene)); }

    // The current run (user_data_run.cpp).

    static float HP();
    /// At most `MaxHp`; it may fall below 0.
    static void HP(float value);
    /// Fills HP and stamina.
    static void RefrhsHP();
    /// Lets a fallen fighter start with 1 HP.
    static void PlayerInit();
    static float HpAisha();
    static void HpAisha(float value);
    static float Stamina();
    static void Stamina(float value);
    static float MaxStamina();
    static void AddStamina(float value);
    static void SubtractStamina(float value);
    static void RemovePoison();
    static void RemoveBleeding();
    /// Set from the moment the curse gauge runs empty until the town starts.
    static bool IsRecoveryAishaHp() { return s_IsRecoveryAishaHp; }
    static void IsRecoveryAishaHp(bool value) { s_IsRecoveryAishaHp = value; }

    static bool IsCurse(CurseType type);
    /// Activates the curse, or raises its level.
    static void AddCurseEffect(uint32_t id);
    static void RemoveCurse(uint32_t id);
    static const Dictionary<uint32_t, CurseActiveData>& GetDicCurse();
    /// Null when it is not active. Use the pointer at once.
    static const CurseActiveData* GetDicCurse(uint32_t id);
    static void AddCurse(float value);

    /// Activates the passive, or adds a level and the row's value to it. It lasts until the next `SetStatInit`.
    static void AddItemPassive(const ItemPassiveEntity& row);
    static bool IsItemSkillPassive(eItemPassive type);
    static std::shared_ptr<UseItemPassive> TryGetItemSkillPassive(eItemPassive type);
    /// Whether it is active and ready.
    static bool TryItemSkillPassiveCoolTime(eItemPassive type);
    /// Its value; 0 when it is not active.
    static int GetItemSkillPassive(eItemPassive type);
    static const Dictionary<eItemPassive, std::shared_ptr<UseItemPassive>>& GetDicItemSkillPassive();
    /// Throws when it is not active.
    static std::shared_ptr<UseItemPassive> GetDicItemSkillPassive(eItemPassive type);

    static std::shared_ptr<SpecialSkill> TryGetSpecialSkillData(uint32_t id);
    // These two add the skill, or upgrade it.
    static void AddSpecialSkillApro(const SpecialSkillEntity& row);
    static void AddSpecialSkillAisha(const SpecialSkillEntity& row);
    /// Gains at most one skill level, and calls `callback` when it does.
    static void SkillExp(float value, const Callback<>& callback = nullptr);

    static void AddDropItem(uint32_t id) { ++s_dicDropItem[id]; }
    static void AddDropEquipItem(uint32_t id) { ++s_dicDropEquipItem[id]; }
    static const Dictionary<uint32_t, int>& getDropItem() { return s_dicDropItem; }
    /// Ends the run: forgets its skills, drops and debuffs, and saves.
    static void ClearData();

    // Combat values (user_data_combat.cpp). Equipment and buffs count only after their refresh.

    /// Refreshes what follows from the equipment.
    static void SetStatInit();
    static void SetStat(const std::shared_ptr<ItemInfo>& item);
    static void SetItemCheck();
    static void AddSetItemEnchant(uint32_t id);
    /// Refreshes what follows from the companion's buffs and stat levels.
    static void SetAishaInit();
    /// What the complete equipment set adds to a stat; 0 without one.
    static int GetEnchant(eStatUp type);
    static bool IsEquipAishaBuff(eAISHABUFF type);
    /// Level times value, while the buff is equipped.
    static std::optional<int> TryGetValueAishaBuff(eAISHABUFF type);

    static int Statup();
    static float AttackDamage();
    /// The attack as the town shows it.
    static float Power();
    /// The share of a hit that gets through.
    static float Defence();
    static float DefenceUI();
    static float MaxHp();
    static float MaxHpAisha();
    /// Percent.
    static float Critical();
    /// A new roll each time.
    static bool IsCritical();
    static float CriticalPower();
    static float Speed();
    /// A new roll each time.
    static bool IsStunAttack();
    static float SkillDamage() { return 0.0f; }
    static float MR();
    static int Shield();
    static int MaxShield();
    static void SubtractShied(int value);
    static void AddShield();
    /// Seconds for one shield point.
    static float RecoveryShieldTime();
    static int PoisonReg();
    static int BleedingReg();
    static int ComboCount() { return s_ComboCount; }
    static void ComboCount(int value) { s_ComboCount = value; }
    static int GunCount() { return WindForceCount; }
    static void GunCount(int value) { WindForceCount = value; }
    static int GunCountMax();

    /// Includes a critical roll of its own.
    static float AishaDamage();
    /// A new roll each time.
    static bool IsAishaCritical();
    static float AishaMagicDamage() { return s_AishaSkillDamage; }
    /// The damage factor of her current special skill.
    static float AishaSpecialDamage() { return s_AishaSpecialDamage; }
    static void AishaSpecialDamage(float value) { s_AishaSpecialDamage = value; }
    // As the town shows them.
    static float AishaStatATK();
    static float AishaStatAGI();

    static constexpr uint32_t s_DefaultWeapon = 1;
    static constexpr uint32_t s_DefaultArmor = 25;
    static constexpr uint32_t s_DefaultBoots = 49;
    static constexpr uint32_t s_DefaultGloves = 73;
    static constexpr int WindForceCountMax = 10;

    static int s_SelectChapter;        // the story chapter's index, or the wave chapter's id
    static int s_CurStageIndex;        // story stages count from 0, wave floors from 1
    static uint32_t s_StageID;         // the stage row of the current wave floor
    static int s_ShowHpRecoveryPopup;  // 1 once the popup has been offered in this wave run
    static float s_infinityLevel;
    static bool IsDeath;
    static int WindForceCount;  // gun charges
    static float s_skillExp;
    static uint32_t s_skillLv;
    static int s_dueSkillChoices;  // earned by skill-ups and not yet offered; they wait for a calm moment
    static std::vector<std::shared_ptr<SpecialSkill>> s_listSpecialSkillApro;
    static std::vector<std::shared_ptr<SpecialSkill>> s_listSpecialSkillAisha;
    static Dictionary<uint32_t, int> s_dicDropItem;  // goods id -> count
    static Dictionary<uint32_t, int> s_dicDropEquipItem;
    static Dictionary<eItemPassive, std::shared_ptr<UseItemPassive>> m_dicItemPassive;

    static int s_ATK;
    static int s_AddATK;
    static int s_DEF;
    static int s_SPEED;
    static int s_CRI;
    static float s_StunValue;     // percent
    static uint32_t s_SetEffect;  // the status-shop row of the complete set; 0: none
    static float s_AishaDamage;
    static float s_AishaCritical;
    static float s_AishaSkillDamage;

private:
    static std::shared_ptr<AccountData> ReadStoredRecord();
    static void SetUpProfile();
    static void AddSpecialSkill(std::vector<std::shared_ptr<SpecialSkill>>& skills, const SpecialSkillEntity& row);

    static std::shared_ptr<AccountData> s_AccountData;
    static bool s_bInit;
    static bool s_RecordSetAside;    // the player has yet to be told
    static bool s_StoredTextToKeep;  // the store holds an unusable record that has no copy yet
    static bool s_IsRecoveryAishaHp;
    static int s_ComboCount;
    static float s_AishaSpecialDamage;
    static Dictionary<uint32_t, std::shared_ptr<SpecialSkill>> m_dicSpecialSkill;  // of both heroes
    static Dictionary<eStatUp, int> m_dicSetEffect;
    static Dictionary<uint32_t, int> m_dicAishaEquipBuff;  // id -> level times value
    static const RestoredAtReset s_restored;
};

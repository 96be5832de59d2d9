#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/account/item_info.h"
#include "foundation/common/common_define.h"
#include "platform/core/codec.h"

/// The fighter's stat levels.
struct AproStat {
    int Str = 1;
    int Dex = 1;
    int Con = 1;
    int Def = 1;
};

/// The companion's stat levels: positions among the rows of her stat table.
struct AishaStat {
    int Str = 1;
    int Crt = 1;
    int Int = 1;
};

/// An owned buff of the companion.
struct AishaBuff {
    AishaBuff() = default;
    AishaBuff(uint32_t id, int lv, int value, int cost, bool isEquip)
        : ID(id), Lv(lv), Value(value), Cost(cost), IsEquip(isEquip) {}

    int CurBuffValue() const { return Lv * Value; }

    uint32_t ID = 0;
    int Lv = 0;
    int Value = 0;  // per level
    int Cost = 0;   // of the loadout's budget
    bool IsEquip = false;
};

struct CurseActiveData {
    int Lv = 0;
    uint32_t Id = 0;
    int price = 0;
};

/// One stage of a story chapter.
struct StageData {
    enum class StageType { Battle, Gold, Treasure, EliteBoss, Boss, Max };

    bool IsClear = false;
    StageType eType = StageType::Battle;
};

/// The progress in a wave chapter.
struct BattleStageData {
    explicit BattleStageData(int stageClearNum = 0) : StageClearNum(stageClearNum) {}

    /// Keeps the higher index.
    void UpdateStage(int index);
    void AddReward(uint32_t id) { listReward.push_back(id); }
    bool IsReward(uint32_t id) const;

    int StageClearNum = 0;             // the highest stage index cleared
    std::vector<uint32_t> listReward;  // the chapter rewards taken
};

/// All that the game keeps about the player from one start to the next. The initial values are a new account's.
/// A field added here must also be listed in account_stream.cpp.
struct AccountData {
    static constexpr uint32_t kMaxLevel = 99;
    static constexpr uint32_t kDefaultSkinApro = 1;
    static constexpr uint32_t kDefaultSkinAisha = 8;

    static Dictionary<uint32_t, int> DefaultSkins() { return {{kDefaultSkinApro, 1}, {kDefaultSkinAisha, 1}}; }

    /// Adds the buff at level 1, unless it is owned.
    void AddAishaBuff(uint32_t id);
    void EnchantAishaBuff(uint32_t id);
    /// Null when it is not owned.
    std::shared_ptr<AishaBuff> TryGetAishaBuff(uint32_t id) const;
    /// Adds an item to the inventory, owned already or not.
    void UpdateInven(const EquipEntity& row);
    void UpdateMakeItem(uint32_t id, int count);
    /// Ends a run: clears the debuffs and resets the scene marker.
    void Clear();
    void DeBuffClear();

    CommonDefine::SceneType sceneType() const { return static_cast<CommonDefine::SceneType>(SceneState); }

    int Diamond = 0;
    int Gold = 0;
    uint32_t Lv = 1;
    float Exp = 0.0f;
    float NextExp = 0.0f;
    float HP = 80.0f;
    float HPAisha = 100.0f;  // also the curse gauge
    float Stamina = 0.0f;
    float MaxStamina = 5.0f;
    float CurseValue = 0.0f;
    int ActiveSkillID = 1;  // an `eSKILLACTIVE`
    int SkinApro = 0;       // the skin number; 0 is the default look
    uint32_t SkinTableAproID = kDefaultSkinApro;
    int SkinAisha = 0;
    uint32_t SkinTableAishaID = kDefaultSkinAisha;
    int RecoveryTiket = 0;
    int Cost = 10;  // the budget of the companion's loadout
    uint32_t QuestID = 0;
    int SelectChapter = 0;
    int SkillPoint = 0;
    int StatPoint = 0;
    int Poison = 0;    // ticks left
    int Bleeding = 0;  // ticks left
    int HoldEvade = 0;
    int AttackDown = 0;
    int SceneState = static_cast<int>(CommonDefine::SceneType::Opening);
    std::shared_ptr<ItemInfo> EquipWeapon;  // each slot shares its item with `listEquipItem`
    std::shared_ptr<ItemInfo> EquipArmor;
    std::shared_ptr<ItemInfo> EquipBoots;
    std::shared_ptr<ItemInfo> EquipGloves;
    AproStat aproStat;
    AishaStat aishaStat;
    Dictionary<int, std::vector<StageData>> dicStageData;  // by story chapter
    std::vector<std::shared_ptr<ItemInfo>> listEquipItem;  // in the order of acquisition
    Dictionary<uint32_t, int> dicMakeData;                 // goods id -> count
    Dictionary<uint32_t, CurseActiveData> dicCurse;
    Dictionary<uint32_t, std::shared_ptr<AishaBuff>> dicAishaBuff;
    Dictionary<int, int> dicPassive;  // `ePassive` -> value
    // A record may lack the following six; the operations of `UserData` make them when they are first needed.
    std::optional<Dictionary<int, int>> dicActiveSkill{std::in_place};  // id -> level
    std::optional<Dictionary<uint32_t, int>> dicSkin = DefaultSkins();
    std::optional<Dictionary<uint32_t, int>> dicQuest;  // id -> level
    std::optional<Dictionary<eQuestCount, int>> dicQuestCount;
    std::optional<Dictionary<uint32_t, int>> dicLibray{std::in_place};
    std::optional<Dictionary<uint32_t, std::shared_ptr<BattleStageData>>> dicBattleStageData{std::in_place};
    StoryTutoEvent curTutoEvent = StoryTutoEvent::FirstStart;
};

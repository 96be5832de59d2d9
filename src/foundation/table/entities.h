#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/common/common_define.h"
#include "platform/core/node.h"

// The rows of the game data table. Each type is one file of content/tables, with a column for each field.

struct Entity {
    uint32_t ID = 0;
    std::string Desc;       // a text key; the text of a buff, item passive or status row takes the row's value
    std::string Name;       // a key of the interface table
    std::string Image;      // the address of the icon
    SourceLocation source;  // where the row is written
};

struct EquipEntity : Entity {
    eEQUIPTYPE Equiptype{};
    eEQUIPGRADE Grade{};
    WeaponClassType eClassType{};
    int ATK = 0;
    int COMBO = 0;  // hits in the combo chain
    int DEF = 0;
    int SPEED = 0;
    int HIT = 0;
    int CRI = 0;
    int INT = 0;
    int SHIELD = 0;
    int HP = 0;
    int Enchant = 0;           // the enchant level that opens the passive
    int Buy = 0;               // diamonds
    uint32_t ItemPassive = 0;  // 0: none
    int COMBAT = 0;            // the weapon's set of clips
    int RenderID = 0;          // the weapon's model
};

/// Goods and crafting materials. The id is a `CommonDefine::ItemGoodsType`.
struct MakeMaterialEntity : Entity {
    eEQUIPGRADE Grade{};
    int Buy = 0;          // gold
    uint32_t MakeId = 0;  // the recipe that makes it; 0: none
    uint32_t ItemEffectId = 0;
    bool Use = false;
    bool IsShop = false;
    int Price = 0;  // gold paid to craft one, and received for selling one
};

struct QuestEntity : Entity {
    eReward RewardType{};
    eQuestCount eQuest{};
    int OpenLv = 0;
    int Increase = 0;
    int Reward = 0;
    float Value = 0.0f;  // the goal, per quest level
};

struct AishaBuffEntity : Entity {
    int Value = 0;     // per level
    int Buy = 0;       // the price of one level
    int Handicap = 0;  // curse for taking it as a rune
    int AishaSkinID = 0;
    eAISHABUFF Type{};
    eEQUIPGRADE Grade{};
    eEQUIPTYPE EquipType{};
    int Enchant = 0;  // the highest level
    int Cost = 0;     // of the loadout's budget
};

/// Units of the materials that both enchanting and crafting consume.
struct MaterialCounts {
    int Iron = 0;
    int Tooth = 0;
    int Bone = 0;
    int Mithril = 0;
    int Cristal = 0;
    int Heart = 0;
    int AtkStone = 0;
    int DefStone = 0;
    int HpStone = 0;
};

/// The rows of one grade, in order, are the steps from enchant level 0 upwards.
struct EnchantEntity : Entity, MaterialCounts {
    EnchantType eEnchant{};
    eEQUIPGRADE Grade{};
    int Buy = 0;  // gold
    int AddValue = 0;
};

struct GameDataEntity : Entity {
    int Value = 0;
    int OreIronMin = 0;
    int OreIronMax = 0;  // never reached
    int MithrilMin = 0;
    int MithrilMax = 0;  // never reached
    int StageRewardGoldMin = 0;
    int StageRewardGoldMax = 0;
};

/// What it takes to leave the level whose number is the id.
struct levelEntity : Entity {
    float Exp = 0.0f;
    float skillExp = 0.0f;
    int StatPoint = 0;
};

/// A crafting recipe.
struct MakeEntity : Entity, MaterialCounts {
    eEQUIPGRADE Grade{};
    int MagicPocket = 0;
    int Goldpice = 0;
    int ShamanPocket = 0;
    int AntiHerb = 0;
    int MedHerb = 0;
    int Buy = 0;
};

struct ItemEffectEntity : Entity {
    ItemEffect Type{};
    float Value = 0.0f;
};

struct StageCurseEntity : Entity {
    CurseType Type{};
    float Value = 0.0f;
    std::string BatMessage;  // a text key
};

struct ItemPassiveEntity : Entity {
    eItemPassive Type{};
    eEQUIPGRADE Grade{};  // NORMAL ones are offered during a run
    int Value = 0;
    int Handicap = 0;       // curse for taking it as a rune
    float CoolTime = 0.0f;  // seconds
    eUITYPE UIType{};
    int Lv = 0;
};

struct PassiveEntity : Entity {
    ePassive Type{};
    int Value = 0;    // per purchase
    int Price = 0;    // diamonds
    int limitLv = 0;  // purchases
    std::string DescShop;
};

/// The first row of a type gives its monsters their stats.
struct MonsterEntity : Entity {
    MonsterType MonType{};
    MonsterGrade Grade{};
    int HP = 0;
    int ATK = 0;
    int SHIELD = 0;
    int DEF = 0;
    int INT = 0;
    int CRI = 0;
    uint32_t DropItem = 0;
    int DebuffPoison = 0;    // above 0: its hits can poison
    int DebuffBleeding = 0;  // above 0: its hits can cause bleeding
};

/// A collection entry: three pieces of equipment to own.
struct ItemlibraryEntity : Entity {
    std::array<uint32_t, 3> EquipSlots() const { return {EquipSlot1, EquipSlot2, EquipSlot3}; }

    eReward RewardType{};
    eItemlibrary eType{};
    uint32_t EquipSlot1 = 0;
    uint32_t EquipSlot2 = 0;
    uint32_t EquipSlot3 = 0;
    int Value = 0;  // the amount paid
};

struct SkillActiveEntity : Entity {
    float Value = 0.0f;
    int OpenLv = 0;         // the account level that unlocks it
    uint32_t OpenSkin = 0;  // a skin that unlocks it too
    eSKILLACTIVE Type{};
};

struct SkinEntity : Entity {
    float Value = 0.0f;  // the price shown
    eSkin Type{};
    int SkinID = 0;  // the hero's skin number
    uint32_t ItemPassive = 0;
    int ActiveSkillID = 0;
};

/// A status upgrade of the town, or the effect of an equipment set.
struct StatusShopEntity : Entity {
    int Price = 0;        // diamonds
    uint32_t MakeId = 0;  // the recipe whose first two materials it consumes
    int Value = 0;
    int limitLv = 0;
    eStatUp Type{};
};

struct InAppStoreEntity : Entity {
    ePriceType PriceType{};
    ePurchaseType PurchType{};
    int price = 0;
    uint32_t SkinID = 0;  // a row of the skin table
};

/// A floor of the wave dungeon: the one at its position among the rows of its chapter.
struct StageEntity : Entity {
    std::array<uint32_t, 11> StageWaves() const {
        return {StageWave0, StageWave1, StageWave2, StageWave3, StageWave4, StageWave5,
                StageWave6, StageWave7, StageWave8, StageWave9, StageWave10};
    }

    int Chapter = 0;
    int StageIndex = 0;
    MonsterType MonType{};
    uint32_t StageWave0 = 0;
    uint32_t StageWave1 = 0;
    uint32_t StageWave2 = 0;
    uint32_t StageWave3 = 0;
    uint32_t StageWave4 = 0;
    uint32_t StageWave5 = 0;
    uint32_t StageWave6 = 0;
    uint32_t StageWave7 = 0;
    uint32_t StageWave8 = 0;
    uint32_t StageWave9 = 0;
    uint32_t StageWave10 = 0;  // also gives the stage list its portraits
    float ClearTime = 0.0f;
};

struct StageWaveGroupEntity : Entity {
    int Group = 0;
    MonsterType MonType{};
};

struct ItemDungeonEntity : Entity {
    int Price = 0;  // diamonds
    int Chpater = 0;
};

/// The rows of one type, in order, are the stat's levels from 0.
struct AishaStatEntity : Entity {
    eAISHASTAT Type{};
    float Value = 0.0f;
    float Price = 0.0f;
};

struct SetItemEntity : Entity {
    std::array<uint32_t, 4> EquipSlots() const { return {EquipSlot1, EquipSlot2, EquipSlot3, EquipSlot4}; }

    uint32_t EquipSlot1 = 0;  // the weapon, by which the set is found
    uint32_t EquipSlot2 = 0;
    uint32_t EquipSlot3 = 0;
    uint32_t EquipSlot4 = 0;
    uint32_t SetEffect = 0;  // a status-shop row
};

struct StageRewardEntity : Entity {
    int Group = 0;          // the chapter
    uint32_t RewardID = 0;  // a companion buff, equipment or material, by `Type`
    int Value = 0;          // the number of materials
    eSTAGEREWARD Type{};
    int StageIndex = 0;  // the stage that must be open
};

/// What a weapon chest may hold.
struct MonsterRewardEntity : Entity {
    int Group = 0;          // the chapter
    uint32_t RewardID = 0;  // equipment for `EQUIPITEM`, otherwise a companion buff
    eREWARDITEM RewardTYPE{};
};

struct SpecialSkillEntity : Entity {
    float SpecialID = 0.0f;  // the skill's kind
    float Damage = 0.0f;     // percent, at level 1
    WeaponClassType eClassType{};
    eSkin eCharacter{};
};

/// One material that a recipe or an enchant step needs.
struct MakeData {
    CommonDefine::ItemGoodsType ItemGoods{};
    eEQUIPGRADE Grade{};
    int Count = 0;
    const MakeMaterialEntity* makeData = nullptr;
};

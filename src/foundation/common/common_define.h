/*
 * Gathers the enums, tag strings and grade colours that game code shares, along with one global
 * game state. `ChageState` is the path that both stores a state and tells the subscribers.
 */
#pragma once

#include <string_view>

#include "foundation/common/enums.h"
#include "platform/core/callback.h"
#include "platform/core/math.h"

/// Shared constants and the global game state.
class CommonDefine {
public:
    // None is -1, so Battle is 0 and Boss is 4.
    enum class GameSate { None = -1, Battle, Doungen, GameOver, Town, Boss };
    /// The values of `AccountData::SceneState`.
    enum class SceneType { Opening = -1, Town, Dungeon, DungeonNormal };
    enum class CharacterType { None, APRO, AISHA, Human, Shooting };
    enum class HandState { Handloose, HandHold, HandEventloose };
    enum class AgroAreaType { Fire, Water, Wind, Earth };
    enum class MenuType { Stage, Skill, Shop };
    enum class Item { Healing, Treasure };
    enum class TreasureType { Gold, Item, Weapon };
    // MAX equals the number of buffs, 6, as long as it stays last.
    enum class Buff { POWER, LIFE, CRITICAL, ATTACKDISTANCE, PROTECTED, SKILLUP, MAX };
    enum class Stat { STR, DEX, INT, CON, Max };
    enum class ClassType { Gladiator, Berserker, Assassin, Knight };
    enum class UIType { SHOP, INVENTORY };
    enum class ShopType { WEAPON, ARMOR, ITEM, STORE };
    enum class DungeonType { Start, Ghoul, Orc, Skeleton };
    // Some of the ids of `ItemGoodsType` under the same numbers: KEY and Key are both 9, Potion
    // and Portion both 43. Keep the two enums in step.
    enum class eGoodsItemID { IRON = 1, Mithril = 4, KEY = 9, Circinus = 38, Medicine = 40, Potion = 43 };

    /// The ids of the material table.
    enum class ItemGoodsType {
        // Numbered by position from 0, so inserting or moving an entry shifts the ids behind it.
        None,
        Iron,
        Tooth,
        Bone,
        Mithril,
        Cristal,
        Heart,
        AtkStone,
        DefStone,
        Key,
        HpStone,
        SoulCristal,
        Paulownia,
        Orichalcon,
        Cornu,
        HotWings,
        DevilEye,
        Eye,
        HeadBone,
        ShamanPocket,
        OgreTooth,
        DarkSoul,
        Amamanitum,
        DiamondIron,
        ReTown,
        MithrilYarn,
        Silk,
        Wool,
        Log,
        Log2,
        Log3,
        GhoulBone,
        Goldpice,
        WolfHair,
        Drawing,
        MagicPocket,
        DarkCristal,
        // An id of its own, 37, apart from Orichalcon at 13.
        OrihalCon,
        Circinus,
        RecoveryTiket,
        Medicine,
        AntiHerb,
        MedHerb,
        Portion,
        GoodsGem,
        GoldStone,
        // One past the last id: 46, with GoldStone at 45.
        Max
    };

    static constexpr const char* TagApro = "Apro";
    static constexpr const char* TagAisha = "Aisha";
    static constexpr const char* TagMonster = "Monster";

    // `GetTierColor` parses these texts at each call and dereferences the result, so each must
    // stay a colour that `Color::Parse` accepts.
    static constexpr std::string_view colorNormal = "#7B7B7B";
    static constexpr std::string_view colorRare = "#567184";
    static constexpr std::string_view colorUnique = "#8E5250";

    /// Stores the state and raises `eventGameState`, also when nothing changes.
    static void ChageState(GameSate state);
    static Color GetTierColor(eEQUIPGRADE type);
    // For grades held as plain numbers: 2 gives the rare colour, 3 the unique one, and other
    // numbers the normal one.
    static Color GetTierColor(int grade) { return GetTierColor(static_cast<eEQUIPGRADE>(grade)); }

    /// The story also raises this directly, so its argument may differ from `curState`.
    static Event<GameSate> eventGameState;
    // Assigning this directly changes the state without raising the event.
    static GameSate curState;
};

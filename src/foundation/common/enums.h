#pragma once

// The numbers are part of the saved account, and the names are used in the tables and in addresses: change neither.

enum class eEQUIPTYPE { SWORD, ARMOR, BOOTS, GLOVES, GREATESWORD, STAFF, AISHABUFF, KATANA, ACTIVEMAGIC, MAX };
enum class eEQUIPGRADE { NONE, NORMAL, RARE, UNIQUE, PASSIVE };
enum class WeaponClassType { Gladiator, Berserker, Assassin, Knight };

/// A kind of pickup. Its name is the name of its template.
enum class ItemType { Item_Heath, Item_Coin, Item_Goods, Item_Weapon, Item_Shield, Item_Item, Max };

/// An effect that equipment, a skin or a reward of the run grants.
enum class eItemPassive {
    CRTATK_UP = 1,
    SHIELD_UP,
    MAXHP_UP,
    CRITICAL_UP,
    ATK_UP,
    REG_UP,
    ICE_SPEAR,
    EARTHS_WARTH,
    ATK_FREEZING,
    MAGIC_TORNADO,
    CHAINLIGHTING,
    SPEED_UP,
    ATK_VAMP,
    ATK_GSWORDUP,
    ATK_SWORDUP,
    KATANA_UP,
    CURSE_DOWN,
    LIGHTNINGSTORM,
    HELLFIRE,
    PHOENIX,
    DEF_POISON,
    DEF_BLEEDING,
    SHIELD_RETIME,
    MAGIC_MISSILE,
    MAGIC_SWORDTWIST,
    MAGIC_SOULSWORD,
    MAGIC_FIREINFERNO,
    MAGIC_METEOR,
    ATK_COMBO,
    WIND_COUNT,
    MAGIC_SHIELD_LIGHTNING,
    MAGIC_SHIELD_ICE,
    MAGIC_SHIELD_WIND,
    MAGIC_SHIELD_FIRE,
    MAGIC_SHIELD_PLIGHTNING,
    MAGIC_SHIELD_PICE,
    MAGIC_SHIELD_PWIND,
    MAGIC_SHIELD_PFIRE,
    MAGIC_SWORDTWIST_ICE,
    MAGIC_SWORDTWIST_LIGHTNING
};

/// How an item passive's value is shown.
enum class eUITYPE { NONE, ADD };

enum class EnchantType { None, EnchantNormal, EnchantRare, EnchantUnique, EnchantPassive };
enum class ItemEffect { None, LifeUp, StUp, DelPoison, DelBleeding, TreasurePos, ReturnTown };

/// A buff of the companion; also the id of its table row.
enum class eAISHABUFF {
    VampATK = 1,
    AutoDefence,
    Berserker,
    OnePowerAtk,
    GiantAtk,
    HpDefMaxAtkUp,
    Thorn,
    SaleItem,
    MoveSpeed,
    StatUp,
    CriticalUp,
    MaxHpUp,
    MaxDefUp,
    DefDownMovUp,
    CriMaxHp,
    CriDamageUp,
    DefMinAtkUp,
    AtkGoldUp,
    PotionDefUp,
    MaxHpGold,
    DeathInvincible,
    GoldUpAtk,
    RecoveryPosion,
    GoldUp,
    CURSE_DOWN,
    MAGIC_FIREMISSILE,
    MAGIC_ICEMISSILE,
    MAGIC_STORM,
    MAGIC_LIGHTING,
    MAGIC_METEOR,
    MAGIC_FREEZING,
    Max
};

enum class eAISHASTAT { ATK_UP, CRT_UP, MGC_UP };

/// A passive that is bought in the town.
enum class ePassive {
    GrateSwordUp = 1,
    SwordUp,
    KatanaUp,
    CurseDown,
    ShieldHeal,
    PoisonUP,
    BleedingUP,
    CriticalUp,
    SkillUp,
    DebuffDamage,
    MaxHpUp
};

/// What a status upgrade or an equipment set raises.
enum class eStatUp { AtkUp, DefUp, HpUp, RegUp, SkillUp, GoldUp, ExpUp };

enum class eSKILLACTIVE { NONE, SMASH, CANNONFIRE, FIRESHARD, GROUNDSMASH, WHIRL, LIGHTBLAST, Max };

/// The hero that a skin or a special skill belongs to.
enum class eSkin { Apro, Aisha };

enum class eQuestCount { Monster, Gold, Elite, Boss, Stage, Treasure, Iron, LvUp, Mithril, Death };
enum class eReward { Diamond, Gold };
enum class eItemlibrary { Weapon, Armor, Gloves, Boots };
enum class eSTAGEREWARD { MAGIC, WEAPON, ITEM };
enum class eREWARDITEM { GOODSITEM, EQUIPITEM, AISHABUFF };

/// Also the id of its table row.
enum class CurseType { None, LifeDown, MaxHpHalf, DamageUp, MonHpUp, MonGenUp, DamageMoney, MonExplo };

/// How far the story and its lessons have come.
enum class StoryTutoEvent { None, FirstStart, FirstTown, FirstBattle, FirstClearChapter_0, FirstClearChapter_1, Max };

/// Its name is the name of the monster's portrait.
enum class MonsterType {
    Zombie,
    ZombieCommoner,
    ZombieMurderer,
    ZombieFatty,
    ZombieKing,
    GhoulDefault,
    GhoulScavenge,
    GhoulFestering,
    GhoulGroteseque,
    GhoulBoss,
    SkeltonSward,
    SkeltonArcher,
    SkeltonMagic,
    SkeltonGrunt,
    SkeltonKing,
    DemonImp,
    DemonBomb,
    DemonGrunt,
    DemonFatty,
    DemonBoss,
    ArrowTrap,
    Max
};

enum class MonsterGrade { eLOW, eNORMAL, eHIGH, eELITE, eBOSS };

/// A skin that is not sold for diamonds is owned from the start.
enum class ePriceType { FREE, DIAMOND = 3 };
enum class ePurchaseType { NONE, SKIN = 4 };

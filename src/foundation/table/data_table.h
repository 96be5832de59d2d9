/*
 * Holds the lists of the game table as plain vectors and ties each one to the address of its file.
 * `ForEachList` is where the two are paired, and `Load` walks it to fill a new table. Once a table
 * has been indexed, its vectors must not grow or be reordered, because the index keeps pointers to
 * their rows.
 */
#pragma once

#include <vector>

#include "foundation/table/entities.h"
#include "platform/content/catalogue.h"

/// The game's balance values: every list of content/tables, with its rows in written order.
struct DataTable {
    // Used both to find the files and to name them in messages about missing rows.
    static constexpr AssetKind kKind{"tables", ".csv"};

    /// Reads every list. Throws a `ContentError`.
    static DataTable Load();

    /// Calls `visit(address, rows)` for each list.
    template <class Self, class Visit>
    static void ForEachList(Self& table, Visit visit) {
        // `visit` is called with a different vector type on each line, so it has to be generic.
        // `Self` is deduced, which gives constant lists for a constant table. A list without a
        // line here is never read and stays empty.
        visit("equip", table.Equip);
        visit("make_material", table.MakeMaterial);
        visit("quest", table.Quest);
        visit("aisha_buff", table.AishaBuff);
        visit("enchant", table.Enchant);
        visit("game_data", table.GameData);
        visit("level", table.level);
        visit("make", table.Make);
        visit("item_effect", table.ItemEffect);
        visit("stage_curse", table.StageCurse);
        visit("item_passive", table.ItemPassive);
        visit("passive", table.Passive);
        visit("monster", table.Monster);
        visit("itemlibrary", table.Itemlibrary);
        visit("skill_active", table.SkillActive);
        visit("skin", table.Skin);
        visit("status_shop", table.StatusShop);
        // Address and field differ here, as they do for `set_item` and `ItemSet`; only the address
        // has to match the file.
        visit("in_app_store", table.InAppPurchase);
        visit("stage", table.Stage);
        visit("stage_wave_group", table.StageWaveGroup);
        visit("item_dungeon", table.ItemDungeon);
        visit("aisha_stat", table.AishaStat);
        visit("set_item", table.ItemSet);
        visit("stage_reward", table.StageReward);
        visit("monster_reward", table.MonsterReward);
        visit("special_skill", table.SpecialSkill);
    }

    std::vector<EquipEntity> Equip;
    std::vector<MakeMaterialEntity> MakeMaterial;
    std::vector<QuestEntity> Quest;
    std::vector<AishaBuffEntity> AishaBuff;
    // Row order carries meaning: within a grade, a row's position is its enchant step, so moving
    // rows changes the steps.
    std::vector<EnchantEntity> Enchant;
    std::vector<GameDataEntity> GameData;
    std::vector<levelEntity> level;
    std::vector<MakeEntity> Make;
    std::vector<ItemEffectEntity> ItemEffect;
    std::vector<StageCurseEntity> StageCurse;
    std::vector<ItemPassiveEntity> ItemPassive;
    std::vector<PassiveEntity> Passive;
    std::vector<MonsterEntity> Monster;
    std::vector<ItemlibraryEntity> Itemlibrary;
    std::vector<SkillActiveEntity> SkillActive;
    std::vector<SkinEntity> Skin;
    std::vector<StatusShopEntity> StatusShop;
    std::vector<InAppStoreEntity> InAppPurchase;
    std::vector<StageEntity> Stage;
    std::vector<StageWaveGroupEntity> StageWaveGroup;
    std::vector<ItemDungeonEntity> ItemDungeon;
    std::vector<AishaStatEntity> AishaStat;
    std::vector<SetItemEntity> ItemSet;
    std::vector<StageRewardEntity> StageReward;
    std::vector<MonsterRewardEntity> MonsterReward;
    std::vector<SpecialSkillEntity> SpecialSkill;
};

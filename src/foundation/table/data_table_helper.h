#pragma once

#include <string>
#include <vector>

#include "foundation/table/data_table.h"
#include "platform/core/callback.h"
#include "platform/core/codec.h"

/// Read-only access to the game data table. Rows and lists stay where they are for the whole game, so pointers to
/// them may be kept. Asking for an id, group or step that the table lacks throws a `ContentError`.
class DataTableHelper {
public:
    /// Loads and indexes the table early in the next frame, then calls `callback`. When that fails it logs the file
    /// and row and calls `onFailure` with the same message instead. Only the first call of a game does anything, unless
    /// that one failed.
    static void Init(Callback<> callback, Callback<const std::string&> onFailure = nullptr);
    /// The same at once, for the table assigned to `data` or else the content's. Throws a `ContentError`.
    static void Init();
    /// Whether loading has begun.
    static bool IsInit();
    /// Whether the queries can be used.
    static bool IsReady();
    static const DataTable& data();
    /// Before `Init` only.
    static void data(DataTable table);

    static const EquipEntity& GetEquipItem(uint32_t id);
    static const MakeMaterialEntity& GetMaterialItem(uint32_t id);
    static const MakeMaterialEntity& GetMaterialItem(CommonDefine::ItemGoodsType id);
    static const AishaBuffEntity& GetAishaBuff(uint32_t id);
    static const ItemPassiveEntity& GetItemPassiveBuff(uint32_t id);
    static const SkinEntity& GetSkin(uint32_t id);
    static const levelEntity& GetLevel(uint32_t level);
    static const GameDataEntity& GetGameReward(uint32_t id);
    static const StageCurseEntity& GetStageCures(uint32_t id);
    static const StatusShopEntity& GetStatUp(uint32_t id);
    static const SkillActiveEntity& GetSkillActive(uint32_t id);
    static const QuestEntity& GetQuest(uint32_t id);
    static const MakeEntity& GetMakeData(uint32_t id);
    static const ItemEffectEntity& GetItemEffect(uint32_t id);
    static const PassiveEntity& GetPassive(uint32_t id);
    static const StageRewardEntity& GetStageReward(uint32_t id);
    static const ItemDungeonEntity& GetItemDungeon(uint32_t id);
    static const SpecialSkillEntity& GetSpecialSkill(uint32_t id);

    // Groups, in table order.
    static const std::vector<MonsterType>& GetStageWaveGroup(int group);
    static const std::vector<const MonsterRewardEntity*>& GetMonsterRewardGroup(int chapter);
    /// A row's position is the stat's level.
    static const std::vector<const AishaStatEntity*>& GetAishaStatEntity(eAISHASTAT kind);
    /// The four pieces of the set that the weapon begins, followed by the id of its effect.
    static const std::vector<uint32_t>& GetSetItemID(uint32_t weaponId);
    static bool HasSetItem(uint32_t weaponId);
    /// The step that leads from enchant level `index` to the next. `grade` is an `eEQUIPGRADE`.
    static const EnchantEntity& GetUpgrade(int grade, int index);
    /// The materials of that step.
    static const std::vector<MakeData>& GetEnchantMakeData(int grade, int enchantNum);
    static const std::vector<MakeData>& GetMakeMaterial(uint32_t recipeId);
    static const Dictionary<uint32_t, const StageCurseEntity*>& GetStageCures();
    /// Empty for a chapter without rewards.
    static std::vector<const StageRewardEntity*> GetStageRewardList(int groupIndex);
    /// The floors of a wave chapter, by stage index. Empty for a chapter without any.
    static std::vector<const StageEntity*> GetChapterStages(int chapter);
    static MakeData GetMakeData(uint32_t id, int count);

    static const std::vector<EquipEntity>& GetEquipItem() { return data().Equip; }
    static const std::vector<MakeMaterialEntity>& GetMaterialItem() { return data().MakeMaterial; }
    static const std::vector<AishaBuffEntity>& GetAishaBuffList() { return data().AishaBuff; }
    static const std::vector<QuestEntity>& GetQuest() { return data().Quest; }
    static const std::vector<SkinEntity>& GetSkin() { return data().Skin; }
    static const std::vector<SkillActiveEntity>& GetSkillActive() { return data().SkillActive; }
    static const std::vector<StageCurseEntity>& GetListStageCures() { return data().StageCurse; }
    static const std::vector<ItemPassiveEntity>& GetListItemPassive() { return data().ItemPassive; }
    static const std::vector<PassiveEntity>& GetListPassive() { return data().Passive; }
    static const std::vector<MonsterEntity>& GetMonsterData() { return data().Monster; }
    static const std::vector<StatusShopEntity>& GetListStatUp() { return data().StatusShop; }
    static const std::vector<ItemlibraryEntity>& GetItemlibrary() { return data().Itemlibrary; }
    static const std::vector<SetItemEntity>& GetSetItem() { return data().ItemSet; }
    static const std::vector<StageEntity>& GetStageList() { return data().Stage; }
    static const std::vector<StageEntity>& GetStage() { return data().Stage; }
    static const std::vector<ItemDungeonEntity>& GetItemDungeon() { return data().ItemDungeon; }
    static const std::vector<SpecialSkillEntity>& GetSpecialSkillList() { return data().SpecialSkill; }
    static const std::vector<InAppStoreEntity>& GetlistInApp() { return data().InAppPurchase; }
    static const std::vector<AishaStatEntity>& GetListAishaStat() { return data().AishaStat; }
};

/// The rows that pass a test, in table order: `RowsWhere(DataTableHelper::GetSkin(), [](auto& row) { ... })`.
template <class Row, class Test>
std::vector<const Row*> RowsWhere(const std::vector<Row>& rows, Test passes) {
    std::vector<const Row*> found;
    for (const Row& row : rows) {
        if (passes(row)) found.push_back(&row);
    }
    return found;
}

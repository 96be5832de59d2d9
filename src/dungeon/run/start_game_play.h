#pragma once

#include <vector>

#include "dungeon/run/dungeon_start_up.h"
#include "foundation/common/common_define.h"

class EventAreaSub;

/// The root of a story chapter's template.
class DungeonData : public Component {
public:
    static void Describe(Schema<DungeonData>& schema);
    void Validate() const override;

    const std::vector<DungeonMonster>& GetDungeonMonsters() const { return MonsterData; }

    std::vector<Asset<LevelFlow>> Dungeons;  // by stage index
    std::vector<DungeonMonster> MonsterData;
};

/// Sets up one stage of the story. The scene is loaded anew for each.
class StartGamePlay : public DungeonStartUp {
public:
    static void Describe(Schema<StartGamePlay>& schema);

    /// Loads the selected chapter and generates its current stage.
    void DungeonRelease();
    const AssetReference<>& GetAssetRef(CommonDefine::DungeonType eType) const;

private:
    void Start() override;
    void OnLevelReady() override { StartRoutine(IStartGame()); }

    void Generate(const DungeonData& chapter);
    Routine IStartGame();

    Ref<EventAreaSub> StoryEvent;
    CommonDefine::DungeonType DungeonType = CommonDefine::DungeonType::Start;
    AssetReference<> assetStart;
    AssetReference<> assetGhoul;
    AssetReference<> assetZombi;
    AssetReference<> assetSkeleton;
};

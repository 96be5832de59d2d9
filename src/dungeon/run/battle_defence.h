#pragma once

#include <vector>

#include "dungeon/run/dungeon_start_up.h"
#include "dungeon/run/stage_waves.h"

class BoxCollider;

/// The root of a wave floor's template.
class StageNormal : public Component {
public:
    static void Describe(Schema<StageNormal>& schema);

    const Asset<LevelFlow>& getDungeonFlow() const { return dungeonFlow; }
    Ref<BoxCollider> getBoxCol() const { return boxCol; }

private:
    Asset<LevelFlow> dungeonFlow;
    Ref<BoxCollider> boxCol;  // bounds the camera
};

/// Sets up one floor of the wave dungeon. The scene is loaded anew for each.
class BattleDefence : public DungeonStartUp {
public:
    struct DungeonStage {
        static void Describe(Schema<DungeonStage>& schema);

        std::vector<AssetReference<>> Dungeons;  // by stage index; position 0 is never played
    };

    static void Describe(Schema<BattleDefence>& schema);
    void Validate() const override;

    Routine StartPortal();
    /// The victory walk, which ends in the result.
    Routine StageClear();
    Routine NextStageMove();
    void SetDicMonsterType(const StageEntity& data) { m_dicStageWave = WavesOf(data); }

private:
    void Start() override { StartRoutine(SetUp()); }

    Routine SetUp();
    void Generate(Ref<SceneObject> stage);
    void OpenFloor();
    void ReturnToStart();

    std::vector<DungeonMonster> MonsterData;
    std::vector<DungeonStage> StageChapter;
    Ref<Transform> m_aproPos;
    Ref<Transform> m_aishaPos;
    Ref<Transform> m_Next;
    Ref<Transform> m_Start;
    Ref<Transform> m_BattleStart;
    Ref<Transform> m_BattleStartAisha;
    Ref<SceneObject> objStartPortal;
    std::vector<Ref<Transform>> VictoryPos;
    Ref<SceneObject> m_objCurStage;
    Ref<StageNormal> m_stageNormal;
    int m_RemainStageWave = 0;
    StageWaves m_dicStageWave;
    uint32_t m_stageId = 0;
    float m_stageClearTime = 0.0f;
    bool m_isWalkingOut = false;
};

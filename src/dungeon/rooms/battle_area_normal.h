#pragma once

#include <vector>

#include "dungeon/run/stage_waves.h"
#include "platform/engine.h"

class BattleAreaWall;
class BoxCollider;

/// A room of the wave dungeon. It plays the floor's next wave when the companion enters.
class BattleAreaNormal : public Component {
public:
    static void Describe(Schema<BattleAreaNormal>& schema);
    void Validate() const override;

    void SetDicMonsterType(const StageEntity& data) { m_dicStageWave = WavesOf(data); }
    MonsterType GetMonType();

private:
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void SpawnNext();
    void Refill();
    void EndWave();

    Ref<Transform> m_trMonGen;  // its children are the spawn points
    Ref<BoxCollider> boxCol;
    Ref<BattleAreaWall> BattleWall;
    std::vector<Ref<Transform>> trpos;
    int GenCurIndex = 0;
    int GenMaxIndex = 0;
    int m_MonsterGenCount = 0;
    int m_MonsterRefreshCount = 0;  // one more than the monsters that follow during the wave
    bool m_IsBoss = false;          // the group's fifth type has come
    StageWaves m_dicStageWave;
};

#pragma once

#include <vector>

#include "platform/engine.h"

class BattleAreaWall;

/// A room of two waves. The companion's entry starts an ordinary one; in the second, which the scene starts and stops,
/// every monster that falls is replaced.
class BattleAreaTimeAttack : public Component {
public:
    static void Describe(Schema<BattleAreaTimeAttack>& schema);
    void Validate() const override;

    void TimeAttackStart();
    /// No more replacements come, so that the room opens when those that are left have fallen.
    void TimeAttackStop();

private:
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    Vector3 NextSpawnPoint();
    void Reinforce();
    void EndBattle();

    int GenMaxCount = 6;  // never reached
    int GenMinCount = 4;
    std::vector<Ref<BattleAreaWall>> areaWalls;
    std::vector<Ref<Transform>> trGen;
    int GenMaxIndex = 0;
    int GenCurndex = 0;
    std::vector<Ref<SceneObject>> objGem;
    SceneEvent BattleEvent;  // when the first wave ends
    int m_MaxGenCount = 0;
};

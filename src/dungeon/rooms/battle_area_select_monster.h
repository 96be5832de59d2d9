#pragma once

#include <vector>

#include "foundation/base/scene_component.h"

class BattleAreaWall;
class BoxCollider;
class Monster;

/// A room that loads its own elites, or a boss, and counts their deaths by itself.
class BattleAreaSelectMonster : public SceneComponent {
public:
    enum class BATTLE { eELITE, eGHOUL, eZOMBIE, eDEMON };

    static void Describe(Schema<BattleAreaSelectMonster>& schema);
    void Validate() const override;

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    /// One for each spawn point, from the first.
    std::vector<AssetReference<>> Opponents() const;
    void Enlist(const Operation<Ref<SceneObject>>& load);
    void OnDeath(Ref<Monster> monster);
    void CountDown();

    BATTLE eBattletype = BATTLE::eELITE;
    std::vector<AssetReference<>> assetRefElite;
    AssetReference<> assetRefBossGhoul;
    AssetReference<> assetRefBossZombi;
    AssetReference<> assetRefBossDemons;
    std::vector<Ref<Transform>> trGenPos;
    Ref<BattleAreaWall> battleWall;
    Ref<BoxCollider> boxCol;
    int m_genIndex = 0;  // monsters that live or are loading
};

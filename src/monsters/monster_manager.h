#pragma once

#include <vector>

#include "foundation/base/scene_singleton.h"
#include "foundation/common/enums.h"

class Monster;

/// Owns the enemies of a scene: their templates and pools, the spawns, and the end of a battle.
class MonsterManager : public SceneSingleton<MonsterManager> {
public:
    void InitLoadAsset(const AssetReference<>& assetRef);
    void InitLoadAssetDefence(const AssetReference<>& assetRef);
    void GenMonsterType(const Vector3& pos, MonsterGrade grade, bool isReady);
    void GenDefenceAttack(const Vector3& pos, MonsterType type);

    void ActiveAdd(Ref<Monster> monster);
    void ActiveRemove(Ref<Monster> monster);
    /// By the id of its scene object; empty for anything else.
    Ref<Monster> TryGetMonster(int id) const;
    void BossClear(Ref<Monster> monster);
    void ClearBattle();

    bool IsBattle = false;
    Callback<> eventBattleEnd;  // called once, then cleared
    Callback<> eventBattleTimeAttack;
    std::vector<Ref<Monster>> m_ActiveMonster;
    std::vector<Ref<Monster>> m_listAirBornMonsters;
};

#pragma once

#include <string>
#include <vector>

#include "dungeon/rooms/battle_room.h"
#include "foundation/common/common_define.h"
#include "monsters/boss/boss_event_ani_zombi_king.h"

/// A room with a monster at each spawn point. It starts once, when the companion enters its box.
class SpawnPointRoom : public Component {
public:
    static void Describe(Schema<SpawnPointRoom>& schema);

protected:
    virtual void BattleEnd();
    virtual void BattleStart();
    virtual void SpawnMonsters() = 0;

    Ref<Transform> m_trMonGen;  // its children are the spawn points
    std::string strTriggerTag = CommonDefine::TagAisha;
    Ref<BattleAreaWall> battleWall;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

/// Its monsters are weak, and all go for the companion.
class BattleAreaAisha : public SpawnPointRoom {
private:
    void SpawnMonsters() override;
};

/// Its monsters' grades rise with the stage.
class BattleAreaBound : public SpawnPointRoom {
public:
    static void Describe(Schema<BattleAreaBound>& schema);

protected:
    void BattleEnd() override;
    void BattleStart() override;

private:
    void Start() override;
    void SpawnMonsters() override { battle_room::SpawnAtChildren(m_trMonGen, randMons); }

    battle_room::Walls battleWalls;
    std::vector<int> randMons;  // weights by grade
};

/// The zombie king joins in from outside, and runs off afterwards.
class BattleAreaOrc : public BattleAreaBound {
public:
    static void Describe(Schema<BattleAreaOrc>& schema);

private:
    void BattleEnd() override;
    void BattleStart() override;

    Routine AttackLater();

    Ref<BossEventAniZombiKing> bossKing;
    Ref<Transform> trGenPos;
    Ref<Transform> trRunAway;
    BossEventAniZombiKing::EBossKingSTATE attackState = BossEventAniZombiKing::EBossKingSTATE::THROWATTACK;
    RoutineHandle m_attack;
};

/// Afterwards the fighter walks on by himself.
class BattleAreaOrcTracking : public BattleAreaBound {
public:
    static void Describe(Schema<BattleAreaOrcTracking>& schema);

private:
    void BattleEnd() override;

    Ref<Transform> nextWayPoint;
    SceneEvent eventFunc;
};

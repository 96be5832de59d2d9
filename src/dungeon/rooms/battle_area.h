#pragma once

#include <vector>

#include "dungeon/rooms/battle_room.h"

class BoxCollider;

/// Shuts the heroes in with a monster at each of a few points drawn in its box, until they are dead.
class BattleArea : public Component {
public:
    static void Describe(Schema<BattleArea>& schema);

private:
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    int GenCount = 2;
    Ref<BoxCollider> area;
    Ref<SceneObject> objBlock;
    bool IsRanCount = false;
    std::vector<Vector3> m_points;  // drawn on entry
};

/// A walled room with a few monsters, at fixed points or scattered over one of its areas.
class BattleAreaMulti : public Component {
public:
    static void Describe(Schema<BattleAreaMulti>& schema);
    void Validate() const override;

private:
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void SpawnMonsters(int count);
    Ref<BoxCollider> RandomArea() const;
    void BattleEnd();
    void GenFunction() {}

    int GenMaxCount = 4;  // never reached
    int GenMinCount = 2;
    battle_room::Walls areaWalls;
    std::vector<Ref<BoxCollider>> genArea;
    Ref<BoxCollider> m_battleArea;
    Ref<Transform> m_GenPos;        // its children are the fixed points
    bool IsInstanceBattle = false;  // a smaller battle, which takes place every other time
    bool IsRandGenPos = false;
    std::vector<int> randMons;  // weights by grade
};

/// Elites that a scene event calls up, with no walls.
class BattleAreaPosion : public Component {
public:
    static void Describe(Schema<BattleAreaPosion>& schema);

    void BattleStart();

private:
    std::vector<Ref<Transform>> trGenPos;
};

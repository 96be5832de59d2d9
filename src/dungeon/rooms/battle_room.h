#pragma once

#include <vector>

#include "platform/engine.h"

class BattleAreaWall;

/// The steps that the kinds of battle room have in common.
namespace battle_room {

using Walls = std::vector<Ref<BattleAreaWall>>;

// Both skip a wall that is unset.
void Raise(const Walls& walls);
void Lower(const Walls& walls);
/// One monster at each child of `points`, its grade drawn by `gradeWeights`.
void SpawnAtChildren(Ref<Transform> points, const std::vector<int>& gradeWeights);
void Spawn(const Vector3& position, const std::vector<int>& gradeWeights);
void LetCompanionFollow();
/// The bonus for ending a battle unhurt, with the buff that grants it.
void PayFullHpGold();

}  // namespace battle_room

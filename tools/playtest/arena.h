#pragma once

#include <functional>

#include "foundation/common/enums.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class Monster;

/// Stages fights, for playthroughs and tests. `step` advances the game by one frame.
namespace arena {

using Step = std::function<void()>;

/// Does what the title does for a game that has not been there: the data table, the account and the sound effects.
void PrepareGame();
/// Loads the scene "Arena" and starts both heroes as a dungeon does, hands loose, with the fighter at the origin.
void Open(const Step& step);
/// Asks for a floor of a wave run, as the town does.
void LoadWaves(int chapter, int floor);
/// Both count from 0.
void LoadStory(int chapter, int stage);
/// Starts or joins a battle, in any dungeon scene.
Ref<Monster> Spawn(MonsterType type, const Vector3& position, const Step& step);

}  // namespace arena

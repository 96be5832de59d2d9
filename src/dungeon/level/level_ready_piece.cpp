/*
 * Start defers set-up to eventGenerator; an override must call it.
 */
#include "dungeon/level/level_ready_piece.h"

#include "dungeon/run/in_game_manager.h"

void LevelReadyPiece::Start() {
    InGameManager::Instance()->eventGenerator.Subscribe(Bind(this, &LevelReadyPiece::OnLevelReady));
}

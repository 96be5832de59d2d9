#pragma once

#include <string>

#include "dungeon/level/level_ready_piece.h"

/// The companion's hint at a puzzle that closes the way on: said to a player who lingers near it while the way from
/// `from` to `to` (points in the object's own frame) is still shut, and again now and then, until it opens.
class WayHint : public LevelReadyPiece {
public:
    static void Describe(Schema<WayHint>& schema);

    /// Whether the way is still shut.
    bool IsShut() const;

private:
    void OnLevelReady() override;

    std::string hintKey;
    Vector3 from{0.0f, 0.0f, -3.0f};
    Vector3 to{0.0f, 0.0f, 5.5f};
};

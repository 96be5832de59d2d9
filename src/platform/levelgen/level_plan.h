#pragma once

#include "platform/core/random.h"
#include "platform/levelgen/level_flow.h"

struct PlannedPiece {
    Ref<LevelPiece> original;  // the template's
    Vector2 position;          // of its origin, in x and z
    Rect footprint;
    std::vector<bool> open;  // for each of its doorways
    bool onMainPath = true;
};

/// Lays the flow out with its first piece at the origin: the main path in order, then the branches. Throws a
/// `ContentError` that names the flow when no attempt succeeds.
std::vector<PlannedPiece> PlanLevel(const LevelFlow& flow, RandomStream& random);

/// Covers the land that can be seen from the pieces with the flow's backdrop, the largest squares first.
std::vector<PlannedPiece> PlanBackdrop(const LevelFlow& flow, std::span<const PlannedPiece> pieces,
                                       RandomStream& random);

/// The piece at the root of a template. Throws a `ContentError` when there is none.
Ref<LevelPiece> LoadLevelPiece(std::string_view address);

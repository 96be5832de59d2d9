#pragma once

#include <optional>

#include "platform/engine.h"

/// Which corner of the walkable way towards a goal a guiding arrow points at. Two ways round a fence are often nearly
/// as long as each other, and the shorter one changes with every step; so the corner aimed at is kept while it can
/// still be walked to straight and its way is not clearly the longer, and the arrow does not swing from side to side.
class WayAim {
public:
    static constexpr float kCornerReached = 0.5f;  // metres: a corner this near the walker is behind him already
    static constexpr float kShorterBy = 1.5f;      // metres by which another way must be shorter to be taken instead

    /// The point to aim at now; the goal itself when there is no way, or none but straight at it.
    Vector3 Next(const Vector3& from, const Vector3& goal);

private:
    std::optional<Vector3> m_corner;
    Vector3 m_goal{0.0f};
};

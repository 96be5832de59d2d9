#pragma once

#include "platform/core/math.h"

/// How a finger pulls on a stick, in screen pixels.
struct StickPull {
    static constexpr float kAimingTimeScale = 0.1f;

    StickPull(const Vector3& centre, Vector2 finger)
        : direction(math::Normalized(finger - Vector2(centre)), 0.0f),
          distance(glm::distance(finger, Vector2(centre))) {}

    Vector3 KnobOffset(float radius) const { return direction * std::min(distance, radius); }
    /// Euler angles: the yaw is clockwise from up the screen.
    Vector3 Heading() const { return {0.0f, math::Atan2(direction.x, direction.y) * math::kRadToDeg, 0.0f}; }

    Vector3 direction;
    float distance;
};

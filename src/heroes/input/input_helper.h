#pragma once

#include <vector>

#include "platform/input/input.h"

/// This frame's touches, in a few words.
class InputHelper {
public:
    static bool IsPressed();
    /// The second finger has landed.
    static bool IsPressedMult();
    static bool IsPress() { return !input::touches().empty(); }
    static bool IsPressedBackButton() { return input::GetKeyDown(Key::Escape); }
    static bool IsLeave();
    /// Of the first finger; zero without one.
    static Vector3 TouchPos();
    static Vector3 TouchPos01() { return ToScreenShare(TouchPos()); }
    static std::vector<Vector3> TouchPosArray();
    static Vector3 tilt() { return input::acceleration(); }

    static Vector3 ToScreenShare(const Vector3& pixels) {
        return {pixels.x / kScreenWidth, pixels.y / kScreenHeight, 0.0f};
    }
};

/*
 * Answers questions about the current frame's touch list, and remembers nothing between calls.
 */
#include "heroes/input/input_helper.h"

namespace {

bool AnyTouchIs(TouchPhase phase) {
    const std::span<const Touch> touches = input::touches();
    return std::any_of(touches.begin(), touches.end(), [phase](const Touch& touch) { return touch.phase == phase; });
}

}  // namespace

bool InputHelper::IsPressed() {
    return AnyTouchIs(TouchPhase::Began);
}

bool InputHelper::IsPressedMult() {
    // The size is tested first, since index 1 does not exist with fewer than two touches. A third
    // finger landing does not count.
    return input::touches().size() > 1 && input::touches()[1].phase == TouchPhase::Began;
}

bool InputHelper::IsLeave() {
    return AnyTouchIs(TouchPhase::Ended);
}

Vector3 InputHelper::TouchPos() {
    // front() must not be called on an empty list.
    return IsPress() ? Vector3(input::touches().front().position, 0.0f) : math::kZero;
}

std::vector<Vector3> InputHelper::TouchPosArray() {
    std::vector<Vector3> positions;
    for (const Touch& touch : input::touches()) positions.emplace_back(touch.position, 0.0f);
    return positions;
}

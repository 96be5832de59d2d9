/*
 * Runs a hint routine near the object that asks the navigation, through IsShut, whether a path
 * joins its two points.
 */
#include "dungeon/objects/way_hint.h"

#include "dungeon/objects/object_trigger.h"
#include "platform/navigation/navigation.h"

void WayHint::Describe(Schema<WayHint>& schema) {
    schema.Required("hintKey", &WayHint::hintKey);
    schema.Optional("from", &WayHint::from);
    schema.Optional("to", &WayHint::to);
}

bool WayHint::IsShut() const {
    const NavPath way = navigation::FindPath(transform()->TransformPoint(from), transform()->TransformPoint(to));
    // A path that gets only part of the way counts as shut too.
    return way.status != NavPath::Status::Complete;
}

// Only the finished level has the way to try.
void WayHint::OnLevelReady() {
    StartRoutine(object_action::HintWhileNear(transform()->position(), hintKey, [this] { return IsShut(); }));
}

#pragma once

// What the source files of the monsters share.

#include "foundation/common/utility.h"
#include "heroes/apro/apro_support.h"
#include "platform/navigation/nav_agent.h"

namespace monsters {

using apro::Effect;
using apro::kFighterAgro;
using apro::Shake;
using apro::Show;
using apro::Sound;
using Aim = Fx_Pool::eFxAimType;

// Squared distances.
inline constexpr float kShortReach = 8.0f;
inline constexpr float kLongReach = 16.0f;

inline constexpr float kRockLiftSeconds = 0.12f;

inline bool Chance(int percent) {
    return Utility::RandValue(0, 100) < percent;
}

/// One of `count` motions, as the animator's float.
inline float DrawVariant(int count) {
    return static_cast<float>(Utility::RandValue(0, count));
}

/// A point at that distance, somewhere on the half circle to the north.
inline Vector3 PointAround(const Vector3& centre, float distance) {
    const float angle = Utility::RandValue(0.0f, 180.0f) * math::kDegToRad;
    return centre + Vector3(math::Cos(angle), 0.0f, math::Sin(angle)) * distance;
}

inline void ShowScaled(Effect effect, const Vector3& position, float scale) {
    if (const Ref<SceneObject> shown = Show(effect, position)) shown->transform()->localScale(Vector3(scale));
}

inline void ShowSmash(const Vector3& position, float scale = 1.0f) {
    ShowScaled(Effect::Fx_P_Smash, position, scale);
}

/// Marks the ground that a blow of that squared reach will hit.
inline void ShowAimCircle(const Vector3& centre, float squaredReach = kShortReach) {
    ShowScaled(Effect::AimCircle, centre, std::sqrt(squaredReach / kShortReach));
}

/// For the objects that only some templates have.
inline void SetShown(Ref<SceneObject> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

}  // namespace monsters

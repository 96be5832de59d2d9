/*
 * Builds the ready-made tweens on top of Custom. A Channel says which vector of a transform is
 * read and written, and a helper turns progress into values: a straight line, one axis, arcs, a
 * turn or a shake. Public functions pair a channel with a helper. The closures use their target
 * unchecked and rely on the tween state to call them only while it lives.
 */
#include "platform/core/random.h"
#include "platform/scene/tween.h"

namespace tween {
namespace {

/// One vector of a transform.
struct Channel {
    // Plain function pointers are enough because the lambdas below capture nothing, and they let a
    // Channel be constexpr.
    Vector3 (*get)(const Transform&);
    void (*set)(Transform&, const Vector3&);
};

constexpr Channel kPosition{[](const Transform& t) { return t.position(); },
                            [](Transform& t, const Vector3& v) { t.position(v); }};
constexpr Channel kLocalPosition{[](const Transform& t) { return t.localPosition(); },
                                 [](Transform& t, const Vector3& v) { t.localPosition(v); }};
// Euler angles are worked out from a quaternion, so reading back what was just written can give
// another triple for the same rotation. Tweens on this channel therefore compute from the captured
// start, not from the present angles.
constexpr Channel kAngles{[](const Transform& t) { return t.eulerAngles(); },
                          [](Transform& t, const Vector3& v) { t.eulerAngles(v); }};
constexpr Channel kLocalAngles{[](const Transform& t) { return t.localEulerAngles(); },
                               [](Transform& t, const Vector3& v) { t.localEulerAngles(v); }};
constexpr Channel kScale{[](const Transform& t) { return t.localScale(); },
                         [](Transform& t, const Vector3& v) { t.localScale(v); }};
// Uses rectTransform() unchecked, so only functions that take a RectTransform choose this channel.
// The z of 0 is padding and is dropped on writing.
constexpr Channel kAnchoredPosition{
    [](const Transform& t) { return Vector3(t.rectTransform()->anchoredPosition(), 0.0f); },
    [](Transform& t, const Vector3& v) { t.rectTransform()->anchoredPosition(Vector2(v)); }};
constexpr Channel kSizeDelta{[](const Transform& t) { return Vector3(t.rectTransform()->sizeDelta(), 0.0f); },
                             [](Transform& t, const Vector3& v) { t.rectTransform()->sizeDelta(Vector2(v)); }};

/// `path(from, to, t)` gives the channel's value.
template <class Path>
Tween Along(Ref<Transform> target, Channel channel, const Vector3& to, float seconds, Path path) {
    const auto read = [=] { return Vector4(channel.get(*target), 0.0f); };
    const auto write = [=](const Vector4& a, const Vector4& b, float t) {
        channel.set(*target, path(Vector3(a), Vector3(b), t));
    };
    // The target is dereferenced here, so it must be present when the tween is made.
    return Custom(&*target, read, write, Vector4(to, 0.0f), seconds);
}

Tween Straight(Ref<Transform> target, Channel channel, const Vector3& to, float seconds) {
    // mix does not clamp, so progress above 1 goes past the end value.
    return Along(target, channel, to, seconds, [](Vector3 a, Vector3 b, float t) { return glm::mix(a, b, t); });
}

/// Leaves the other axes to whoever else moves them.
Tween OneAxis(Ref<Transform> target, Channel channel, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        // Reads the whole vector anew at each write, so MoveX and MoveY can run together on one
        // target without undoing each other.
        Vector3 vector = channel.get(*target);
        vector[axis] = value;
        channel.set(*target, vector);
    };
    return Float(
        &*target, [=] { return channel.get(*target)[axis]; }, set, to, seconds);
}

Tween Arcs(Ref<Transform> target, Channel channel, const Vector3& to, float height, int jumps, float seconds) {
    const auto path = [=](Vector3 a, Vector3 b, float t) {
        // With 2 jumps and height 3, t = 0.25 gives phase 0.5 and a lift of 4 * 3 * 0.5 * 0.5 = 3.
        // At t = 0.5 and t = 1 the phase is 0, so each jump lands on the straight line. Fewer than
        // one jump counts as one.
        const float phase = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
        return glm::mix(a, b, t) + math::kUp * (4.0f * height * phase * (1.0f - phase));
    };
    return Along(target, channel, to, seconds, path).SetEase(Ease::Linear);
}

Tween Turning(Ref<Transform> target, Channel channel, const Vector3& to, float seconds, Turn turn) {
    // Full interpolates the raw numbers, so 0 to 720 makes two whole turns.
    if (turn == Turn::Full) return Straight(target, channel, to, seconds);
    return Along(target, channel, to, seconds, [](Vector3 a, Vector3 b, float t) {
        // Each axis takes its shorter way round: from 350 to 10 the difference is 20, and halfway
        // the angle is 360.
        return a + Vector3(math::DeltaAngle(a.x, b.x), math::DeltaAngle(a.y, b.y), math::DeltaAngle(a.z, b.z)) * t;
    });
}

Tween Shaking(Ref<Transform> target, Channel channel, float seconds, const ShakeOptions& options) {
    // Vibrato 10 over 0.5 s makes 5 swings, with keys at 0, 0.2, 0.4, 0.6, 0.8 and 1. The minimum
    // of two leaves one key between the resting ends.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(options.vibrato) * seconds));
    Keyed<Vector3> offsets{{{0.0f, math::kZero}}};
    Vector3 direction = Random().OnUnitSphere();
    for (int i = 1; i < swings; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(swings);
        // Key times are fractions of the whole, since the path receives progress. Strength works
        // per axis, so 0 keeps an axis still; fading scales the key at 0.2 by 0.8.
        offsets.keys.push_back({time, direction * options.strength * (options.fadeOut ? 1.0f - time : 1.0f)});
        const float stray = Random().Range(-options.randomness, options.randomness);
        // Swings to the opposite side, turned by at most the stray angle; with randomness 0 it
        // goes back and forth on one line.
        direction = math::AngleAxis(stray, Random().OnUnitSphere()) * -direction;
    }
    offsets.keys.push_back({1.0f, math::kZero});
    // The keys are copied into the closure, so each loop repeats the same shake.
    const auto path = [offsets](Vector3 start, Vector3, float t) { return start + offsets.Evaluate(t); };
    return Along(target, channel, math::kZero, seconds, path).SetEase(Ease::Linear);
}

}  // namespace

Tween Float(Ref<Tracked> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    // The number fills all four components, but only x is used for writing.
    const auto read = [get = std::move(get)] { return Vector4(get()); };
    const auto write = [set = std::move(set)](const Vector4& a, const Vector4& b, float t) {
        set(std::lerp(a.x, b.x, t));
    };
    return Custom(target, read, write, Vector4(to), seconds);
}

Tween Move(Ref<Transform> target, const Vector3& to, float seconds) {
    // World position is written at each step, so a moving parent does not bend the path.
    return Straight(target, kPosition, to, seconds);
}

Tween MoveX(Ref<Transform> target, float to, float seconds) {
    return OneAxis(target, kPosition, 0, to, seconds);
}

Tween MoveY(Ref<Transform> target, float to, float seconds) {
    return OneAxis(target, kPosition, 1, to, seconds);
}

Tween MoveZ(Ref<Transform> target, float to, float seconds) {
    return OneAxis(target, kPosition, 2, to, seconds);
}

Tween LocalMove(Ref<Transform> target, const Vector3& to, float seconds) {
    return Straight(target, kLocalPosition, to, seconds);
}

Tween LocalMoveX(Ref<Transform> target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, 0, to, seconds);
}

Tween LocalMoveY(Ref<Transform> target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, 1, to, seconds);
}

Tween LocalMoveZ(Ref<Transform> target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, 2, to, seconds);
}

Tween Scale(Ref<Transform> target, const Vector3& to, float seconds) {
    return Straight(target, kScale, to, seconds);
}

Tween ScaleX(Ref<Transform> target, float to, float seconds) {
    return OneAxis(target, kScale, 0, to, seconds);
}

Tween ScaleY(Ref<Transform> target, float to, float seconds) {
    return OneAxis(target, kScale, 1, to, seconds);
}

Tween ScaleZ(Ref<Transform> target, float to, float seconds) {
    return OneAxis(target, kScale, 2, to, seconds);
}

Tween Scale(Ref<Transform> target, float to, float seconds) {
    return Scale(target, Vector3(to), seconds);
}

Tween Jump(Ref<Transform> target, const Vector3& to, float height, int jumps, float seconds) {
    return Arcs(target, kPosition, to, height, jumps, seconds);
}

Tween LocalJump(Ref<Transform> target, const Vector3& to, float height, int jumps, float seconds) {
    return Arcs(target, kLocalPosition, to, height, jumps, seconds);
}

Tween Rotate(Ref<Transform> target, const Vector3& toDegrees, float seconds, Turn turn) {
    return Turning(target, kAngles, toDegrees, seconds, turn);
}

Tween LocalRotate(Ref<Transform> target, const Vector3& toDegrees, float seconds, Turn turn) {
    return Turning(target, kLocalAngles, toDegrees, seconds, turn);
}

Tween ShakePosition(Ref<Transform> target, float seconds, const ShakeOptions& options) {
    // Local position lets a moving parent still carry the target along during the shake.
    return Shaking(target, kLocalPosition, seconds, options);
}

Tween ShakeRotation(Ref<Transform> target, float seconds, const ShakeOptions& options) {
    // Strength counts in degrees here.
    return Shaking(target, kLocalAngles, seconds, options);
}

Tween ShakeScale(Ref<Transform> target, float seconds, const ShakeOptions& options) {
    return Shaking(target, kScale, seconds, options);
}

Tween AnchorPos(Ref<RectTransform> target, Vector2 to, float seconds) {
    return Straight(target, kAnchoredPosition, Vector3(to, 0.0f), seconds);
}

Tween SizeDelta(Ref<RectTransform> target, Vector2 to, float seconds) {
    return Straight(target, kSizeDelta, Vector3(to, 0.0f), seconds);
}

Tween AnchorPosX(Ref<RectTransform> target, float to, float seconds) {
    return OneAxis(target, kAnchoredPosition, 0, to, seconds);
}

Tween AnchorPosY(Ref<RectTransform> target, float to, float seconds) {
    return OneAxis(target, kAnchoredPosition, 1, to, seconds);
}

}  // namespace tween

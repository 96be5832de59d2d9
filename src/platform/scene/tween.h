#pragma once

#include <functional>

#include "platform/core/callback.h"
#include "platform/core/curve.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_object.h"

class TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over time. A tween begins in the next tween step, reads its start value then, runs
/// whether or not its target is active, and dies when it completes or its target is destroyed. Every operation on a
/// dead tween does nothing.
class Tween {
public:
    Tween() = default;
    Tween(std::nullptr_t) {}
    explicit Tween(Ref<TweenState> state) : m_state(state) {}

    /// The default is `OutQuad`; for a sequence it is `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// -1 repeats for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween InRealTime() const;
    /// The end value counts from the start value.
    Tween Relative() const;
    /// Runs from the given end value to the present one, and jumps there now.
    Tween From() const;
    /// Survives its completion, so that it can be restarted.
    Tween KeepAlive() const;

    /// After the delay, on every start and restart.
    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    /// After each loop.
    Tween OnLoop(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Back to the start value, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end and runs the completion callback.
    void Complete() const;
    void Kill() const;

    /// False once dead.
    explicit operator bool() const { return static_cast<bool>(m_state); }
    bool IsPlaying() const;
    bool IsComplete() const;

    /// Waits until the tween completes or dies.
    auto operator co_await() const {
        return WaitUntil([tween = *this] { return !tween || tween.IsComplete(); });
    }

protected:
    friend class Sequence;

    Ref<TweenState> m_state;
};

/// Tweens and calls on one time line. It takes over the tweens that it is given; set their options first.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    /// Runs beside what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
};

namespace tween {

/// The general form. `read` gives the start value, and `write(from, to, t)` shows eased progress `t`. Neither is called
/// once `target` is gone.
Tween Custom(Ref<Tracked> target, std::function<Vector4()> read,
             std::function<void(const Vector4& from, const Vector4& to, float t)> write, const Vector4& to,
             float seconds);
Tween Float(Ref<Tracked> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);

Sequence MakeSequence(Ref<Tracked> owner);
Tween DelayedCall(float seconds, Callback<> callback);
/// Kills every tween of that target, without completing it.
void KillAll(Ref<Tracked> target);
/// Makes room for so many tweens and sequences; there is no upper limit.
void Reserve(int tweens, int sequences);

Tween Move(Ref<Transform> target, const Vector3& to, float seconds);
Tween MoveX(Ref<Transform> target, float to, float seconds);
Tween MoveY(Ref<Transform> target, float to, float seconds);
Tween MoveZ(Ref<Transform> target, float to, float seconds);
Tween LocalMove(Ref<Transform> target, const Vector3& to, float seconds);
Tween LocalMoveX(Ref<Transform> target, float to, float seconds);
Tween LocalMoveY(Ref<Transform> target, float to, float seconds);
Tween LocalMoveZ(Ref<Transform> target, float to, float seconds);
/// Travels evenly to `to` in `jumps` arcs of that height.
Tween Jump(Ref<Transform> target, const Vector3& to, float height, int jumps, float seconds);
Tween LocalJump(Ref<Transform> target, const Vector3& to, float height, int jumps, float seconds);

enum class Turn {
    Shortest,
    Full,  // through the whole difference of the angles, also beyond 360
};
Tween Rotate(Ref<Transform> target, const Vector3& toDegrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<Transform> target, const Vector3& toDegrees, float seconds, Turn turn = Turn::Shortest);

Tween Scale(Ref<Transform> target, const Vector3& to, float seconds);
Tween Scale(Ref<Transform> target, float to, float seconds);
Tween ScaleX(Ref<Transform> target, float to, float seconds);
Tween ScaleY(Ref<Transform> target, float to, float seconds);
Tween ScaleZ(Ref<Transform> target, float to, float seconds);

struct ShakeOptions {
    Vector3 strength{1.0f};
    int vibrato = 10;          // swings a second
    float randomness = 90.0f;  // degrees by which a swing may stray from the reverse of the last
    bool fadeOut = true;
};
/// Each ends where it began.
Tween ShakePosition(Ref<Transform> target, float seconds, const ShakeOptions& options = {});
Tween ShakeRotation(Ref<Transform> target, float seconds, const ShakeOptions& options);
Tween ShakeScale(Ref<Transform> target, float seconds, const ShakeOptions& options = {});

Tween AnchorPos(Ref<RectTransform> target, Vector2 to, float seconds);
Tween AnchorPosX(Ref<RectTransform> target, float to, float seconds);
Tween AnchorPosY(Ref<RectTransform> target, float to, float seconds);
Tween SizeDelta(Ref<RectTransform> target, Vector2 to, float seconds);

/// For anything with an `alpha` or a `color` property.
template <class T>
Tween Fade(Ref<T> target, float to, float seconds) {
    if constexpr (requires { target->alpha(to); }) {
        return Float(
            target, [=] { return target->alpha(); }, [=](float a) { target->alpha(a); }, to, seconds);
    } else {
        const auto set = [=](float a) { target->color(target->color().WithAlpha(a)); };
        return Float(
            target, [=] { return target->color().a; }, set, to, seconds);
    }
}

template <class T>
Tween Tint(Ref<T> target, const Color& to, float seconds) {
    const auto write = [=](const Vector4& a, const Vector4& b, float t) {
        target->color(Color::From(a + (b - a) * t));
    };
    return Custom(
        target, [=] { return target->color().vector(); }, write, to.vector(), seconds);
}

template <class T>
Tween FillAmount(Ref<T> target, float to, float seconds) {
    return Float(
        target, [=] { return target->fillAmount(); }, [=](float v) { target->fillAmount(v); }, to, seconds);
}

}  // namespace tween

#pragma once

#include <memory>
#include <vector>

#include "platform/scene/tween.h"

/// A tween or a sequence. For the platform only: game code holds a `Tween`.
class TweenState final : public Tracked {
public:
    struct Member {
        float at;  // seconds into the sequence
        Ref<TweenState> tween;
    };

    /// From its own beginning to its end, with the delay and all loops.
    float span() const;
    /// Moves forward to so many seconds after its beginning, and runs the callbacks on the way.
    void AdvanceTo(float seconds);
    void Capture();
    /// Shows a position within one loop, and runs no callback.
    void Show(float position);
    /// Makes it ready to run again from its beginning.
    void Reset();
    void Kill();

    Ref<Tracked> target;
    bool owned = true;
    std::function<Vector4()> read;
    std::function<void(const Vector4&, const Vector4&, float)> write;
    Vector4 from;
    Vector4 to;
    std::vector<Member> members;
    float lastAppendedAt = 0.0f;

    float duration = 0.0f;  // of one loop
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool relative = false;
    bool keepAlive = false;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onLoop;
    Callback<> onComplete;

    double elapsed = 0.0;
    int loopsDone = 0;
    int run = 0;  // differs after every reset, so that a step notices that a callback has restarted its tween
    bool captured = false;
    bool started = false;
    bool complete = false;
    bool paused = false;
    bool inSequence = false;

private:
    void Play(float position, bool backwards);
};

class TweenSystem {
public:
    TweenState& Add(Ref<Tracked> target, float duration);
    void Step();
    void KillAll(Ref<Tracked> target);
    void Reserve(size_t count) { m_tweens.reserve(count); }

private:
    std::vector<std::unique_ptr<TweenState>> m_tweens;
};

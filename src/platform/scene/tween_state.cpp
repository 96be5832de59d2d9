/*
 * Keeps the time of tweens and shows their values. Step adds the frame time to a tween's elapsed
 * time and passes the total to AdvanceTo, which handles delay, start, loops and completion and
 * shows values through Play and Show. A sequence passes its own time on to its members. Callbacks
 * may kill or reset the tween that runs them, so this is checked before going on.
 */
#include "platform/scene/tween_state.h"

#include "platform/core/clock.h"

namespace {
// Thirty frames of 1/60 s must make half a second, whatever the rounding.
constexpr float kSlackSeconds = 1e-5f;
}  // namespace

float TweenState::span() const {
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

void TweenState::Capture() {
    // Happens once, even across Reset: a second pass would add the start value to a relative end
    // again.
    if (std::exchange(captured, true) || !read) return;
    from = read();
    if (relative) to += from;
}

void TweenState::Show(float position) {
    if (!captured || (owned && !target)) return;
    const float progress = Eased(ease, duration > 0.0f ? position / duration : 1.0f);
    if (write) write(from, to, progress);
    // Last first, so that of two members that move one value the earlier has the last word.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (!member->tween) continue;
        const float local = progress * duration - member->at - member->tween->delay;
        // A member that has already ended is not touched; one still ahead shows its start.
        if (local <= member->tween->duration) member->tween->Show(std::max(local, 0.0f));
    }
}

void TweenState::Play(float position, bool backwards) {
    if (backwards || members.empty()) return Show(backwards ? duration - position : position);
    const float seconds = duration > 0.0f ? Eased(ease, position / duration) * duration : 0.0f;
    const int thisRun = run;
    // A member's callback may grow the list, or kill or reset this tween; hence the index, the
    // copy and the two checks.
    for (size_t i = 0; i < members.size() && alive() && run == thisRun; ++i) {
        if (const Member member = members[i]; member.tween) member.tween->AdvanceTo(seconds - member.at);
    }
}

void TweenState::AdvanceTo(float seconds) {
    if (owned && !target) return Kill();
    seconds -= delay;
    if (complete || seconds < -kSlackSeconds) return;
    const auto interrupted = [this, thisRun = run] { return !alive() || run != thisRun || (owned && !target); };

    if (!std::exchange(started, true)) {
        // Comes before Capture, so that the callback can still move the target to its starting
        // place.
        onStart();
        if (interrupted()) return;
        Capture();
    }
    // One step may pass several loops: with a length of 1 s and 2.5 s gone, two loops end and the
    // third stands at 0.5.
    for (;;) {
        const float position = seconds - duration * static_cast<float>(loopsDone);
        const bool loopEnds = position >= duration - kSlackSeconds;
        Play(loopEnds ? duration : std::max(position, 0.0f), loopType == LoopType::Yoyo && loopsDone % 2 == 1);
        if (!interrupted()) onUpdate();
        if (!loopEnds || interrupted()) return;

        complete = ++loopsDone == loops;
        onLoop();
        if (interrupted()) return;
        if (complete) break;
        for (const Member& member : members) {
            if (member.tween) member.tween->Reset();
        }
        if (loopType == LoopType::Restart) Show(0.0f);
        if (duration <= 0.0f) return;  // a loop without length turns once a frame
    }
    onComplete();
    if (!interrupted() && !keepAlive && !inSequence) Kill();
}

void TweenState::Reset() {
    // Stops an AdvanceTo or Play of this tween that is still on the stack.
    ++run;
    elapsed = 0.0;
    loopsDone = 0;
    started = complete = false;
    for (const Member& member : members) {
        if (member.tween) member.tween->Reset();
    }
}

void TweenState::Kill() {
    Expire();
    for (const Member& member : members) {
        if (member.tween) member.tween->Kill();
    }
}

TweenState& TweenSystem::Add(Ref<Tracked> target, float duration) {
    TweenState& tween = *m_tweens.emplace_back(std::make_unique<TweenState>());
    tween.target = target;
    tween.duration = std::max(duration, 0.0f);
    return tween;
}

void TweenSystem::Step() {
    // Callbacks may add tweens; the fixed count leaves those to the next step.
    for (size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        TweenState& tween = *m_tweens[i];
        if (tween.owned && !tween.target) tween.Kill();
        const float seconds = tween.realTime ? Clock::realDeltaTime() : Clock::deltaTime();
        if (!tween.alive() || tween.inSequence || tween.paused || seconds == 0.0f) continue;
        tween.elapsed += seconds;
        try {
            tween.AdvanceTo(static_cast<float>(tween.elapsed));
        } catch (...) {
            LogCurrentException(tween.target.get());
            tween.Kill();
        }
    }
    // Dead states are freed only after the walk, as a callback may kill the very tween that is
    // running it.
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->alive(); });
}

void TweenSystem::KillAll(Ref<Tracked> target) {
    // An empty target would match the tweens that have no owner.
    if (!target) return;
    for (const auto& tween : m_tweens) {
        if (tween->target == target) tween->Kill();
    }
}

/*
 * Turns calls on a handle into changes of a shared TweenState, which TweenSystem holds and
 * advances. Copies of a handle point to one state, so chained setters can return the handle
 * itself. The factories add a state to the system; a Sequence drives its member states in the
 * system's place. Set a member's options before inserting it, as the sequence's length is computed
 * then.
 */
#include "platform/scene/tween.h"

#include "platform/core/process_state.h"
#include "platform/scene/tween_state.h"

namespace {

template <class Value, class Given>
void Set(const Ref<TweenState>& state, Value TweenState::*option, Given value) {
    if (state) state.get()->*option = std::move(value);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    Set(m_state, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Set(m_state, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Completion is tested as equality after the loop counter rises, so a count of 0 would never
    // match and would repeat like -1.
    Set(m_state, &TweenState::loops, count == 0 ? 1 : count);
    Set(m_state, &TweenState::loopType, type);
    return *this;
}

Tween Tween::InRealTime() const {
    Set(m_state, &TweenState::realTime, true);
    return *this;
}

Tween Tween::Relative() const {
    Set(m_state, &TweenState::relative, true);
    return *this;
}

Tween Tween::From() const {
    if (m_state && m_state->target) {
        // Capturing now fixes the start value, and the later start does not read it again. With 2
        // present and 10 given, the swap makes it run from 10 to 2. Relative must come first, as
        // it is applied only during capture.
        m_state->Capture();
        std::swap(m_state->from, m_state->to);
        m_state->Show(0.0f);
    }
    return *this;
}

Tween Tween::KeepAlive() const {
    Set(m_state, &TweenState::keepAlive, true);
    return *this;
}

Tween Tween::OnStart(Callback<> callback) const {
    Set(m_state, &TweenState::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
    Set(m_state, &TweenState::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnLoop(Callback<> callback) const {
    Set(m_state, &TweenState::onLoop, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    Set(m_state, &TweenState::onComplete, std::move(callback));
    return *this;
}

Tween Tween::Play() const {
    Set(m_state, &TweenState::paused, false);
    return *this;
}

Tween Tween::Pause() const {
    Set(m_state, &TweenState::paused, true);
    return *this;
}

void Tween::Rewind() const {
    if (!m_state) return;
    // Reset keeps the captured values, so Show can put the first start value back.
    m_state->Reset();
    m_state->Show(0.0f);
    Pause();
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Complete() const {
    // An endless tween has no end to jump to and is left as it is.
    if (m_state && m_state->loops > 0) m_state->AdvanceTo(m_state->span());
}

void Tween::Kill() const {
    if (m_state) m_state->Kill();
}

bool Tween::IsPlaying() const {
    return m_state && !m_state->paused && !m_state->complete;
}

bool Tween::IsComplete() const {
    return m_state && m_state->complete;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (!m_state || !tween) return *this;
    tween.m_state->inSequence = true;
    // An endless member would leave the sequence without a finite length, so it runs once.
    tween.m_state->loops = std::max(tween.m_state->loops, 1);
    m_state->members.push_back({atSeconds, tween.m_state});
    // At 1 s, a tween with a delay of 0.5 s and two loops of 2 s makes the sequence last at least
    // 5.5 s.
    m_state->duration = std::max(m_state->duration, atSeconds + tween.m_state->span());
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    // After a 2 s Append at 0 and a 3 s Join beside it, the next Append starts at 3 s.
    if (m_state) m_state->lastAppendedAt = m_state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return m_state ? Insert(m_state->lastAppendedAt, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(tween::DelayedCall(seconds, nullptr));
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    return Append(tween::DelayedCall(0.0f, std::move(callback)));
}

namespace tween {

Tween Custom(Ref<Tracked> target, std::function<Vector4()> read,
             std::function<void(const Vector4&, const Vector4&, float)> write, const Vector4& to, float seconds) {
    TweenState& state = Global<TweenSystem>().Add(target, seconds);
    state.read = std::move(read);
    state.write = std::move(write);
    state.to = to;
    return Tween(&state);
}

Sequence MakeSequence(Ref<Tracked> owner) {
    TweenState& state = Global<TweenSystem>().Add(owner, 0.0f);
    state.ease = Ease::Linear;
    return Sequence(&state);
}

Tween DelayedCall(float seconds, Callback<> callback) {
    TweenState& state = Global<TweenSystem>().Add(callback.owner(), seconds);
    // Without an owner, the empty target must not count as destroyed, or the call would be killed
    // before it ran.
    state.owned = static_cast<bool>(callback.owner());
    state.onComplete = std::move(callback);
    return Tween(&state);
}

void KillAll(Ref<Tracked> target) {
    Global<TweenSystem>().KillAll(target);
}

void Reserve(int tweens, int sequences) {
    Global<TweenSystem>().Reserve(static_cast<size_t>(tweens) + static_cast<size_t>(sequences));
}

}  // namespace tween

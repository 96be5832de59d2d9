/*
 * Turns a state machine into a pose, once per Step. A step follows at most one transition,
 * resolves the state's motion to one or two clips, advances m_passes, poses the skeleton, and then
 * applies root motion and fires events. Time within a state is counted in passes, so 1.5 is
 * halfway through the second. Enter is the one way into a state; it resets that count and starts a
 * fade from the last pose. Events come last because they may call back and change the state.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

namespace {

constexpr float kDirectPlayFadeSeconds = 0.05f;  // too short to see as a transition, long enough to hide the jump
constexpr float kSelectionFadeSeconds = 0.2f;

// A motion is either a clip or a set of choices that may hold further choices, hence the
// recursion.
void CheckEvents(const StateMachine::Motion& motion, const SceneObject& receiver) {
    if (motion.clip) motion.clip->CheckEvents(receiver);
    for (const StateMachine::Motion& choice : motion.choices) CheckEvents(choice, receiver);
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Required("machine", &Animator::m_machine);
    schema.Optional("receiver", &Animator::m_receiver);
    schema.Optional("leftHand", &Animator::m_leftHand);
    schema.Optional("rightHand", &Animator::m_rightHand);
    schema.Optional("speed", &Animator::m_speed);
    schema.Optional("applyRootMotion", &Animator::m_applyRootMotion);
    schema.Optional("realTime", &Animator::m_realTime);
}

void Animator::Validate() const {
    for (const StateMachine::State& each : m_machine->states) CheckEvents(each.motion, *receiver());
}

void Animator::Awake() {
    m_skeleton.Bind(m_machine->targets, transform());
    m_pose.resize(m_machine->targets.targets().size());
    // The pose buffers share one size and order, that of the machine's targets, since blending
    // pairs them by index.
    m_otherPose = m_fadeFrom = m_pose;
}

void Animator::OnEnable() {
    Global<LiveList<Animator>>().Add(this);
}

void Animator::OnDisable() {
    Global<LiveList<Animator>>().Remove(this);
    // With no values stored, reads fall back to the initial ones.
    m_values.clear();
    m_state.reset();
    m_passes = 0.0;
    m_posed = false;
    // If an event disables the animator in the middle of a step, the changed count stops the
    // remaining events.
    ++m_entries;
    // Back to rest, which a clone of the inactive figure will take for its own.
    std::fill(m_pose.begin(), m_pose.end(), TargetPose());
    m_skeleton.Apply(m_machine->targets, m_pose);
}

size_t Animator::ParameterIndex(AnimationId id) const {
    if (const std::optional<size_t> index = m_machine->FindParameter(id)) return *index;
    throw std::invalid_argument(fmt::format("animators/{} has no parameter '{}'", m_machine->address, id.text));
}

size_t Animator::StateIndex(AnimationId id) const {
    if (const std::optional<size_t> index = m_machine->FindState(id)) return *index;
    throw std::invalid_argument(fmt::format("animators/{} has no state '{}'", m_machine->address, id.text));
}

float Animator::Value(size_t parameter) const {
    return m_values.empty() ? m_machine->parameters[parameter].initial : m_values[parameter];
}

float Animator::GetFloat(AnimationId id) const {
    return Value(ParameterIndex(id));
}

void Animator::SetFloat(AnimationId id, float value) {
    Value(ParameterIndex(id), value);
}

void Animator::Value(size_t parameter, float value) {
    // The first write copies all the initial values, so that the other parameters keep theirs.
    if (m_values.empty()) {
        for (const StateMachine::Parameter& each : m_machine->parameters) m_values.push_back(each.initial);
    }
    m_values[parameter] = value;
}

void Animator::ResetTriggers() {
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (m_machine->parameters[i].type == StateMachine::ParameterType::Trigger) m_values[i] = 0.0f;
    }
}

void Animator::Play(AnimationId stateId) {
    CrossFade(stateId, kDirectPlayFadeSeconds);
}

void Animator::CrossFade(AnimationId stateId, float fadeSeconds) {
    const size_t index = StateIndex(stateId);
    // Before the first step m_state is empty and equals no index, so even the start state is
    // entered.
    if (m_state != index || !state().loops) Enter(index, fadeSeconds);
}

Animator::StateInfo Animator::currentState() const {
    return {state().name, state().nameId, state().pathId, static_cast<float>(m_passes)};
}

Vector3 Animator::GetIKPosition(IKGoal hand) const {
    return (hand == IKGoal::LeftHand ? m_leftHand : m_rightHand)->position();
}

// Finds the two choices around the parameter's value and makes the nearer one the main clip. With
// thresholds 2 and 6, a value of 3 gives the first choice with 0.25 of the second; a value of 5
// gives weight 0.75, so the two swap and the second leads with 0.25 of the first.
Animator::Mix Animator::Resolve(const StateMachine::Motion& motion) const {
    if (motion.clip) return {&*motion.clip, nullptr, 0.0f, motion.clip->length() / motion.speed};

    const float value = Value(motion.parameter);
    size_t below = 0;
    while (below + 1 < motion.choices.size() && motion.choices[below + 1].threshold <= value) ++below;
    const StateMachine::Motion* nearer = &motion.choices[below];
    // At the last choice both pointers name the same one, so the index stays in range.
    const StateMachine::Motion* farther = &motion.choices[std::min(below + 1, motion.choices.size() - 1)];
    float weight = math::InverseLerp(nearer->threshold, farther->threshold, value);
    if (weight > 0.5f) {
        std::swap(nearer, farther);
        weight = 1.0f - weight;
    }
    Mix mix = Resolve(*nearer);
    if (motion.blends && weight > 0.0f) {
        const Mix other = Resolve(*farther);
        // A mix holds two clips at most, so a nested choice adds only its main one. Rates are
        // blended, not durations: passes of 1 s and 0.5 s at weight 0.25 give a rate of 1.25 and a
        // pass of 0.8 s.
        mix = {mix.main, other.main, weight, 1.0f / math::Lerp(1.0f / mix.seconds, 1.0f / other.seconds, weight)};
    }
    mix.seconds /= motion.speed;
    return mix;
}

bool Animator::Take(const StateMachine::Transition& transition) {
    // Counted in passes: 0.9 holds the transition back until nine tenths of the first pass are
    // over.
    if (m_passes < transition.earliest) return false;
    for (const StateMachine::Condition& condition : transition.conditions) {
        if (!condition.Holds(Value(condition.parameter))) return false;
    }
    // Triggers are used up only once all conditions hold, so a refused transition leaves them set
    // for another.
    for (const StateMachine::Condition& condition : transition.conditions) {
        if (IsTrigger(condition)) Value(condition.parameter, 0.0f);
    }
    Enter(transition.to, transition.fadeSeconds);
    return true;
}

bool Animator::IsTrigger(const StateMachine::Condition& condition) const {
    return m_machine->parameters[condition.parameter].type == StateMachine::ParameterType::Trigger;
}

void Animator::FollowTransitions() {
    // A final state is closed to the transitions from any state, but its own can still leave it.
    if (!state().isFinal) {
        for (const StateMachine::Transition& transition : m_machine->fromAnyState) {
            // Only a trigger restarts the state that is playing; a condition that goes on holding would do so for ever.
            const auto& conditions = transition.conditions;
            const bool byTrigger =
                std::any_of(conditions.begin(), conditions.end(), [this](const auto& c) { return IsTrigger(c); });
            if ((transition.to != m_state || byTrigger) && Take(transition)) return;
        }
    }
    for (const StateMachine::Transition& transition : state().transitions) {
        if (Take(transition)) return;
    }
}

void Animator::Enter(size_t stateIndex, float fadeSeconds) {
    m_state = stateIndex;
    // An empty mix makes UpdateMix choose a clip anew, and keeps it from replacing the fade begun
    // here with its own.
    m_mix = {};
    m_passes = 0.0;
    ++m_entries;
    BeginFade(fadeSeconds);
}

void Animator::BeginFade(float seconds) {
    // The last pose may itself be part of a fade, so an interrupted fade goes on from what was
    // shown. Before the first pose there is nothing to fade from, and the time is zero.
    m_fadeFrom = m_pose;
    m_fadeLeft = m_fadeSeconds = m_posed ? seconds : 0.0f;
}

void Animator::UpdateMix() {
    // A state that plays once keeps the clip that it began with, so that each of its events fires.
    if (m_mix.main && !state().loops) return;
    const Mix mix = Resolve(state().motion);
    // A clip shared in one of these ways means that the blend has only shifted, as when A with
    // some B becomes B with some A. Only a real change needs a fade.
    const bool isNewClip = mix.main != m_mix.main && mix.main != m_mix.other && mix.other != m_mix.main;
    if (m_mix.main && isNewClip) BeginFade(kSelectionFadeSeconds);
    m_mix = mix;
}

void Animator::Pose(float seconds) {
    // A loop at 2.25 passes shows 0.25 of the clip; a state that plays once stays at its end.
    const auto progress = static_cast<float>(state().loops ? m_passes - std::floor(m_passes) : std::min(m_passes, 1.0));
    const auto sample = [progress](const ClipMotion& clip, std::vector<TargetPose>& pose) {
        // Cleared to rest first, so that targets the clip does not move keep nothing from the
        // previous frame.
        std::fill(pose.begin(), pose.end(), TargetPose());
        clip.Sample(progress, pose);
    };
    const auto blendIn = [this](const std::vector<TargetPose>& pose, float weight) {
        for (size_t i = 0; i < m_pose.size(); ++i) m_pose[i] = TargetPose::Blend(m_pose[i], pose[i], weight);
    };

    sample(*m_mix.main, m_pose);
    if (m_mix.other) {
        sample(*m_mix.other, m_otherPose);
        blendIn(m_otherPose, m_mix.otherWeight);
    }
    m_fadeLeft -= seconds;
    // The old pose's share shrinks to nothing: with 0.15 s left of 0.2 s it is 0.75.
    if (m_fadeLeft > 0.0f) blendIn(m_fadeFrom, m_fadeLeft / m_fadeSeconds);
    m_skeleton.Apply(m_machine->targets, m_pose);
    m_posed = true;
}

void Animator::Step() {
    if (!m_state) Enter(m_machine->start, 0.0f);
    const float seconds = (m_realTime ? Clock::realDeltaTime() : Clock::deltaTime()) * m_speed;
    // While time stands still no transition is taken, but the pose is still applied.
    if (seconds > 0.0f) FollowTransitions();
    UpdateMix();

    const bool loops = state().loops;
    const float rate = state().speedParameter ? std::max(Value(*state().speedParameter), 0.0f) : 1.0f;
    const double before = m_passes;
    // Neither a negative speed nor a negative speed parameter plays backwards. At rate 1, 0.02 s
    // of a pass of 0.8 s adds 0.025.
    m_passes += std::max(seconds, 0.0f) * rate / m_mix.seconds;
    Pose(seconds);
    // Without progress the same stretch would move the object or fire events again.
    if (m_passes == before) return;

    if (m_applyRootMotion) {
        // A single pass from 0.95 to 1.05 travels only up to 1, and the next step from 1 to 1,
        // which is nowhere.
        const double last = loops ? m_passes : std::min(m_passes, 1.0);
        const Vector3 travel = m_mix.main->RootTravel(std::min(before, last), last);
        if (travel != math::kZero) transform()->Translate(travel * transform()->worldScale());
    }
    // The first stretch begins below zero so that it takes in an event at time 0. The callback
    // returns false once an event has entered another state, which drops the old state's remaining
    // events.
    m_mix.main->ForEvents(before > 0.0 ? before : -1.0, m_passes, loops,
                          [this, entries = m_entries](const ClipEvent& event) {
                              SendClipEvent(event, *receiver());
                              return m_entries == entries;
                          });
}

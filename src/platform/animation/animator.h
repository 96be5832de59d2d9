#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/state_machine.h"

enum class IKGoal { LeftHand, RightHand };

/// Poses the bones below its object by a state machine, moves the object by the clips' root motion, and calls the
/// clips' events on the object's components. A transition enters its state at once, and only the pose fades. Disabling
/// it returns it to the first state and the first parameter values. An unknown parameter or state throws.
class Animator : public SystemComponent {
public:
    struct StateInfo {
        /// By bare name or by full path.
        bool Is(AnimationId id) const { return id.hash == nameHash || id.hash == fullPathHash; }

        std::string_view name;
        int32_t nameHash;
        int32_t fullPathHash;
        float normalizedTime;  // passes through the state; it goes on counting after the end of a clip
    };

    static void Describe(Schema<Animator>& schema);
    void Validate() const override;

    bool GetBool(AnimationId id) const { return GetFloat(id) != 0.0f; }
    void SetBool(AnimationId id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }
    int GetInteger(AnimationId id) const { return static_cast<int>(GetFloat(id)); }
    void SetInteger(AnimationId id, int value) { SetFloat(id, static_cast<float>(value)); }
    float GetFloat(AnimationId id) const;
    void SetFloat(AnimationId id, float value);
    /// Stays set until a transition takes it.
    void SetTrigger(AnimationId id) { SetBool(id, true); }
    void ResetTrigger(AnimationId id) { SetBool(id, false); }
    void ResetTriggers();

    /// Enters the state at once. One that is playing begins again, unless it loops.
    void Play(AnimationId state);
    void CrossFade(AnimationId state, float fadeSeconds);
    StateInfo currentState() const;

    float speed() const { return m_speed; }
    void speed(float value) { m_speed = value; }
    bool applyRootMotion() const { return m_applyRootMotion; }
    void applyRootMotion(bool value) { m_applyRootMotion = value; }

    Vector3 GetIKPosition(IKGoal hand) const;
    /// A hand's goal faces where the figure does, so that what leaves the hand flies straight ahead.
    Quaternion GetIKRotation(IKGoal) const { return transform()->rotation(); }

    const Asset<StateMachine>& machine() const { return m_machine; }

    /// One frame; for the animation system.
    void Step();

private:
    /// The one or two clips that a state's motion comes to under the present parameters.
    struct Mix {
        const ClipMotion* main = nullptr;  // the heavier one, whose events fire
        const ClipMotion* other = nullptr;
        float otherWeight = 0.0f;
        float seconds = 1.0f;  // of one pass
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    size_t ParameterIndex(AnimationId id) const;
    size_t StateIndex(AnimationId id) const;
    const StateMachine::State& state() const { return m_machine->states[m_state.value_or(m_machine->start)]; }
    Ref<SceneObject> receiver() const { return m_receiver ? m_receiver : object(); }
    float Value(size_t parameter) const;
    void Value(size_t parameter, float value);
    bool IsTrigger(const StateMachine::Condition& condition) const;
    Mix Resolve(const StateMachine::Motion& motion) const;
    bool Take(const StateMachine::Transition& transition);
    void FollowTransitions();
    void Enter(size_t stateIndex, float fadeSeconds);
    void BeginFade(float seconds);
    void UpdateMix();
    void Pose(float seconds);

    Asset<StateMachine> m_machine;
    Ref<SceneObject> m_receiver;  // of the events; by default its own object
    Ref<Transform> m_leftHand;
    Ref<Transform> m_rightHand;
    float m_speed = 1.0f;
    bool m_applyRootMotion = false;
    bool m_realTime = false;

    std::vector<float> m_values;  // empty until one is set
    std::optional<size_t> m_state;
    Mix m_mix;
    double m_passes = 0.0;
    int m_entries = 0;  // counts entries into states, so that a step notices that an event has changed the state
    Skeleton m_skeleton;
    std::vector<TargetPose> m_pose;
    std::vector<TargetPose> m_otherPose;
    std::vector<TargetPose> m_fadeFrom;
    float m_fadeSeconds = 0.0f;
    float m_fadeLeft = 0.0f;
    bool m_posed = false;
};

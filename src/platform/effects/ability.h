#pragma once

#include <string>
#include <vector>

#include "platform/render/mesh_renderer.h"

/// What an `AbilityRunner` calls on the components of an effect. A component overrides what it needs.
class Ability {
public:
    virtual void Activate() {}
    virtual Ref<Transform> Emitter() const { return m_emitter; }
    virtual void Emitter(Ref<Transform> value) { m_emitter = value; }
    virtual Vector3 TargetPosition() const { return m_targetPosition; }
    virtual void TargetPosition(const Vector3& value) { m_targetPosition = value; }
    virtual Ref<Transform> Target() const { return m_target; }
    virtual void Target(Ref<Transform> value) { m_target = value; }
    virtual void Launch() = 0;

protected:
    ~Ability() = default;

private:
    Ref<Transform> m_emitter;
    Vector3 m_targetPosition;
    Ref<Transform> m_target;
};

/// Each time it is enabled, runs the abilities on its object and below: from the next frame on, and after `delay`,
/// it hands them the emitter and the target, activates them and launches them.
class AbilityRunner : public Component {
public:
    static void Describe(Schema<AbilityRunner>& schema);

    Ref<Transform> emitter;  // none: this object
    Ref<Transform> target;   // none: the abilities are aimed at this object's position
    float delay = 0.0f;
    float lifeTime = 0.0f;  // above 0: the object is destroyed so long after the launch

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Run();
};

/// Finds the colliders around a point.
class ObjectFinder : public Component {
public:
    static void Describe(Schema<ObjectFinder>& schema);

    std::vector<Ref<Collider>> Find(const Vector3& point) const;

    float radius = 2.0f;
    LayerMask layers = LayerMask::Everything();
};

/// Wraps a figure in glowing copies of its pose that swell and fade. Copy its object onto the figure, set it up and
/// run it; the aura ends with the copy.
class AuraCloner : public Component {
public:
    static void Describe(Schema<AuraCloner>& schema);

    /// Takes the first skinned mesh below `figure`; without one there will be no aura.
    void SetUp(Ref<Transform> figure);
    /// Begins after the delay that content gives.
    void Run();

private:
    Routine Pulse();

    Color m_color{0.5f, 0.2f, 0.9f, 0.6f};
    float m_delay = 0.0f;
    float m_pulseSeconds = 0.5f;
    float m_swell = 0.25f;
    Ref<SkinnedMeshRenderer> m_figure;
    Ref<MeshRenderer> m_shell;
};

/// Makes a figure play one state of its animator.
class AnimatorAffector : public Component {
public:
    static void Describe(Schema<AnimatorAffector>& schema);

    /// Nothing happens to a figure without an animator, or without that state.
    void Play(Ref<Transform> figure) const;

private:
    std::string m_clip;
};

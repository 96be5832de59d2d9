#pragma once

#include "platform/particles/particle_system.h"

/// Lets its particle system's particles scatter, then draws them into a target, where they end.
class HomingEffect : public SystemComponent {
public:
    static void Describe(Schema<HomingEffect>& schema);

    void Run();
    /// Also removes the particles.
    void Stop();
    Ref<Transform> Target() const { return m_target; }
    void Target(Ref<Transform> target) { m_target = target; }

    void Validate() const override;

private:
    void Update() override;

    Ref<Transform> m_target;
    Vector3 m_targetOffset{0.0f, 1.0f, 0.0f};
    float m_scatterSeconds = 0.4f;
    float m_speed = 12.0f;
    float m_agility = 6.0f;  // how fast a particle's velocity turns to the target, a second
};

#pragma once

#include <array>

#include "platform/scene/scene_object.h"

/// Bends an arm after the animation, so that its hand reaches for a target. The forearm and the upper arm are the
/// hand's parent and grandparent. Two solvers that reach for each other's hands meet between them.
class LimbSolver : public SystemComponent {
public:
    static void Describe(Schema<LimbSolver>& schema);
    void Validate() const override;

    Ref<Transform> hand() const { return m_hand; }
    Ref<Transform> target() const { return m_target; }
    void target(Ref<Transform> value) { m_target = value; }
    /// 0 leaves the animation alone. The arm follows a change within a moment.
    float positionWeight() const { return m_weight; }
    void positionWeight(float value) { m_weight = value; }

    // For the animation system: `Undo` before the animators, `Begin` and then `Solve` after them.
    void Undo();
    void Begin();
    void Solve();

protected:
    /// A bone that leans towards a target out of reach, or empty.
    virtual Ref<Transform> spine() const { return nullptr; }

private:
    struct Saved {
        Ref<Transform> bone;
        Quaternion rotation;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Restore() const;

    Ref<Transform> m_hand;
    Ref<Transform> m_target;
    Vector3 m_elbowDirection{0.0f, -1.0f, -0.5f};  // in the figure's space
    float m_weight = 1.0f;
    float m_shownWeight = 0.0f;
    std::array<Saved, 3> m_saved;  // the animated pose, while this frame's solution replaces it
};

/// A limb solver that also leans the body into the reach.
class BodySolver : public LimbSolver {
public:
    static void Describe(Schema<BodySolver>& schema);

private:
    Ref<Transform> spine() const override { return m_spine; }

    Ref<Transform> m_spine;
};

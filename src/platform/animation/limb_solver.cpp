/*
 * Bends an arm of two bones so that its hand reaches a point, on top of the animated pose. Begin
 * saves the bones' local rotations, Solve replaces them, and Undo puts them back before the next
 * animation. An empty m_saved marks a solver with nothing to do in this frame. The body solver
 * adds a spine, which leans only when the arm is too short.
 */
#include "platform/animation/limb_solver.h"

#include "platform/core/clock.h"
#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

namespace {

constexpr float kWeightPerSecond = 8.0f;
constexpr float kMostLeanDegrees = 30.0f;
constexpr float kFullLeanDistance = 0.4f;  // beyond the arm's reach

/// Turns the bone so that `tip`, which moves with it, comes to lie towards `point`.
void Aim(Transform& bone, const Vector3& tip, const Vector3& point, float mostDegrees = 180.0f) {
    const Quaternion turn = math::FromToRotation(tip - bone.position(), point - bone.position());
    // The turn is cut to the limit: one of 50 degrees under a limit of 30 turns the bone by 30.
    bone.rotation(math::RotateTowards(math::kIdentity, turn, mostDegrees) * bone.rotation());
}

}  // namespace

void LimbSolver::Describe(Schema<LimbSolver>& schema) {
    schema.Required("hand", &LimbSolver::m_hand);
    schema.Optional("target", &LimbSolver::m_target);
    schema.Optional("weight", &LimbSolver::m_weight);
    schema.Optional("elbowDirection", &LimbSolver::m_elbowDirection);
}

void BodySolver::Describe(Schema<BodySolver>& schema) {
    schema.Inherit<LimbSolver>();
    schema.Required("spine", &BodySolver::m_spine);
}

void LimbSolver::Validate() const {
    if (!m_hand->parent() || !m_hand->parent()->parent()) Reject("the hand has no arm above it");
}

void LimbSolver::OnEnable() {
    Global<LiveList<LimbSolver>>().Add(this);
}

void LimbSolver::OnDisable() {
    Global<LiveList<LimbSolver>>().Remove(this);
    Undo();
    m_shownWeight = 0.0f;
}

void LimbSolver::Restore() const {
    for (const Saved& saved : m_saved) {
        if (saved.bone) saved.bone->localRotation(saved.rotation);
    }
}

void LimbSolver::Undo() {
    Restore();
    m_saved = {};
}

void LimbSolver::Begin() {
    // At 8 per second the arm takes an eighth of a second from no weight to full.
    m_shownWeight = math::MoveTowards(m_shownWeight, math::Clamp01(m_weight), kWeightPerSecond * Clock::deltaTime());
    if (m_shownWeight == 0.0f || !m_target) return;
    m_saved = {Saved{m_hand->parent()}, Saved{m_hand->parent()->parent()}, Saved{spine()}};
    for (Saved& saved : m_saved) {
        if (saved.bone) saved.rotation = saved.bone->localRotation();
    }
}

void LimbSolver::Solve() {
    if (!m_saved[0].bone || !m_target) return;
    // Each round starts from the animated pose again, so that rounds do not add up; only the
    // target may have moved since.
    Restore();
    Transform& forearm = *m_saved[0].bone;
    Transform& upperArm = *m_saved[1].bone;
    const Vector3 goal = math::Lerp(m_hand->position(), m_target->position(), m_shownWeight);
    const float upper = glm::distance(upperArm.position(), forearm.position());
    const float lower = glm::distance(forearm.position(), m_hand->position());

    // The lean carries the shoulder along, so it must come before the shoulder's position is read.
    if (const Ref<Transform> body = spine()) {
        // An arm of 0.6 with its goal 0.8 away lacks 0.2, half the full distance, and leans by up
        // to 15 degrees. Within reach the value is negative and the lean is zero.
        const float lacking = glm::distance(upperArm.position(), goal) - upper - lower;
        Aim(*body, upperArm.position(), goal, kMostLeanDegrees * math::Clamp01(lacking / kFullLeanDistance));
    }

    // The elbow lies on a circle around the line from shoulder to goal.
    const Vector3 shoulder = upperArm.position();
    const Vector3 line = math::Normalized(goal - shoulder);
    // Keeps the distance to one that the two bones can span, and above zero for the division
    // below.
    const float reach =
        std::clamp(glm::distance(shoulder, goal), std::abs(upper - lower) + 1e-4f, upper + lower + 1e-4f);
    // The law of cosines gives the elbow's place along the line: with bones of 3 and 4 and a reach
    // of 5 it is 1.8, and the elbow stands 2.4 off the line.
    const float along = (upper * upper - lower * lower + reach * reach) / (2.0f * reach);
    const Vector3 wished =
        math::Lerp(forearm.position() - shoulder, transform()->TransformDirection(m_elbowDirection), m_shownWeight);
    // Removing the part along the line leaves the direction in which the elbow should point.
    const Vector3 outward = math::Normalized(wished - line * glm::dot(wished, line));
    // For a stretched arm `along` can slightly exceed the upper bone, and the root of a negative
    // number must be avoided.
    const Vector3 elbow = shoulder + line * along + outward * std::sqrt(std::max(0.0f, upper * upper - along * along));

    // The upper arm goes first because it carries the forearm, whose new position the second turn
    // reads.
    Aim(upperArm, forearm.position(), elbow);
    Aim(forearm, m_hand->position(), goal);
}

#pragma once

#include <memory>

#include "platform/navigation/navigation.h"

class Crowd;
class Walker;

/// How far ahead an agent looks for others. With `None` it neither swerves nor gives way.
enum class AvoidanceQuality { None, Low, Medium, High };

/// Walks its object to a destination, and keeps it on the navigation mesh whoever moves the transform: such a move
/// slides along walls and stops at closed doors. To put the object elsewhere, `Warp` it or move it while the agent is
/// off. Every operation is harmless on an agent that is off or has no mesh under it.
class NavAgent final : public SystemComponent {
public:
    static void Describe(Schema<NavAgent>& schema);

    NavAgent();
    ~NavAgent() override;

    /// Finds the path at once. A goal that cannot be reached is approached as far as possible. False without a mesh.
    bool SetDestination(const Vector3& goal);
    /// The end of the path; the agent's own position when it has none.
    Vector3 destination() const;
    void ResetPath();
    /// False again on arrival.
    bool hasPath() const;
    /// Never true: paths are found in the call that asks for them.
    bool pathPending() const { return false; }
    /// Along the path; 0 without one.
    float remainingDistance() const;
    /// What is left of the path.
    NavPath path() const;

    /// A stopped agent keeps its path. Switching an agent off clears the path and this flag.
    bool isStopped() const { return m_isStopped; }
    void isStopped(bool value) { m_isStopped = value; }
    /// Of its own walking, without the moves that others make for it.
    Vector3 velocity() const;
    void velocity(const Vector3& value);

    bool isOnNavMesh() const;
    /// Jumps to the nearest point of the mesh, through walls, and drops the path. False when no mesh is near.
    bool Warp(const Vector3& position);

    float speed() const { return m_speed; }
    void speed(float value) { m_speed = value; }
    float radius() const { return m_radius; }
    void radius(float value) { m_radius = value; }
    float height() const { return m_height; }
    float stoppingDistance() const { return m_stoppingDistance; }
    void stoppingDistance(float value) { m_stoppingDistance = value; }
    /// Whether it turns its object the way it walks.
    bool updateRotation() const { return m_updateRotation; }
    void updateRotation(bool value) { m_updateRotation = value; }
    /// Of two agents that meet, the one with the higher number gives way; of equals, the one that walks into the other.
    int avoidancePriority() const { return m_avoidancePriority; }
    void avoidancePriority(int value) { m_avoidancePriority = value; }
    AvoidanceQuality avoidance() const { return m_avoidance; }
    void avoidance(AvoidanceQuality value) { m_avoidance = value; }

private:
    friend class Crowd;
    friend class Walker;

    void OnEnable() override;
    void OnDisable() override;

    int m_agentType = 0;
    float m_speed = 3.5f;
    float m_acceleration = 40.0f;
    float m_angularSpeed = 720.0f;  // degrees a second
    float m_stoppingDistance = 0.0f;
    float m_radius = 0.4f;  // towards other agents; walls are kept at the distance that the mesh was built for
    float m_height = 2.0f;
    float m_baseOffset = 0.0f;  // of the object above the mesh
    int m_avoidancePriority = 50;
    AvoidanceQuality m_avoidance = AvoidanceQuality::Medium;
    bool m_updateRotation = true;
    bool m_isStopped = false;
    std::unique_ptr<Walker> m_walker;
};

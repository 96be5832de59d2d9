/*
 * Passes the calls on an agent to its `Walker`, which holds the path and the velocity, and enters
 * that walker in the `Crowd` for as long as the agent is enabled. Questions about the path or the
 * mesh go through `CatchUp` first, so that a transform moved since the last step is taken into
 * account.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/core/process_state.h"
#include "platform/navigation/crowd.h"
#include "platform/navigation/walker.h"

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Optional("agentType", &NavAgent::m_agentType);
    schema.Optional("speed", &NavAgent::m_speed);
    schema.Optional("acceleration", &NavAgent::m_acceleration);
    schema.Optional("angularSpeed", &NavAgent::m_angularSpeed);
    schema.Optional("stoppingDistance", &NavAgent::m_stoppingDistance);
    schema.Optional("radius", &NavAgent::m_radius);
    schema.Optional("height", &NavAgent::m_height);
    schema.Optional("baseOffset", &NavAgent::m_baseOffset);
    schema.Optional("avoidancePriority", &NavAgent::m_avoidancePriority);
    schema.Optional("avoidance", &NavAgent::m_avoidance);
    schema.Optional("updateRotation", &NavAgent::m_updateRotation);
}

NavAgent::NavAgent() : m_walker(std::make_unique<Walker>(*this)) {}

// Defined here because `unique_ptr` needs the complete `Walker` to delete it, and the header only
// declares it.
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    // Has the crowd start from the present position, so that a move made while the agent was off
    // does not count as an approach.
    m_walker->newcomer = true;
    Global<Crowd>().Add(*m_walker);
}

void NavAgent::OnDisable() {
    Global<Crowd>().Remove(*m_walker);
    m_walker->DropPath();
    m_walker->velocity = math::kZero;
    m_isStopped = false;
}

bool NavAgent::SetDestination(const Vector3& goal) {
    return m_walker->CatchUp() && m_walker->Head(goal);
}

Vector3 NavAgent::destination() const {
    return hasPath() ? m_walker->pathEnd() : transform()->position();
}

void NavAgent::ResetPath() {
    m_walker->DropPath();
}

bool NavAgent::hasPath() const {
    return m_walker->CatchUp() && m_walker->hasPath();
}

float NavAgent::remainingDistance() const {
    return hasPath() ? m_walker->path().Length() : 0.0f;
}

NavPath NavAgent::path() const {
    return hasPath() ? m_walker->path() : NavPath();
}

Vector3 NavAgent::velocity() const {
    return m_walker->velocity;
}

void NavAgent::velocity(const Vector3& value) {
    m_walker->velocity = value;
}

bool NavAgent::isOnNavMesh() const {
    return m_walker->CatchUp();
}

bool NavAgent::Warp(const Vector3& position) {
    m_walker->DropPath();
    transform()->position(position);
    // An agent that is off is not in the crowd, so only its transform is moved.
    if (!isActiveAndEnabled()) return false;
    m_walker->PlaceAt(position);
    m_walker->Show();
    return m_walker->onMesh();
}

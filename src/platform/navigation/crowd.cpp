/*
 * Walks agents along their paths and parts those that overlap. `Step` first brings every walker up
 * to date with the mesh, then walks the members one after another, so that later ones see where
 * earlier ones went. Only then does it gather the pushes of all overlapping pairs and apply them
 * together. `Member` carries positions and pushes between these phases, and the last step and the
 * waiting time from one call to the next.
 */
#include "platform/navigation/crowd.h"

#include "platform/core/clock.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/walker.h"

namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr std::array<float, 4> kLookAhead{0.0f, 1.0f, 1.75f, 2.5f};  // metres, by avoidance quality
constexpr float kStraightOn = 0.999f;                                // a cosine
constexpr float kLeastHeadway = 0.1f;                                // of a step
constexpr float kSwerveStrength = 1.5f;
constexpr float kPassingRoom = 1.15f;  // times the two radii
constexpr float kPartingSpeed = 3.0f;  // of agents that find themselves inside each other
// One that stands in the way is leant on a little, so that it can never plug a passage for good.
constexpr float kNudge = 0.15f;
constexpr float kLeastShare = 0.08f;
constexpr float kTouching = 0.001f;
// One that is hemmed in waits so many seconds before it tries again, and does not tremble.
constexpr float kPatience = 0.3f;
constexpr float kGoldenAngle = 137.5f;

// Not exclusive: two equals both give way, and two agents without avoidance both refuse. Callers
// therefore ask in both directions.
bool GivesWay(const NavAgent& agent, const NavAgent& other) {
    return agent.avoidance() != AvoidanceQuality::None && agent.avoidancePriority() >= other.avoidancePriority();
}

/// Towards the first corner that the walker does not stand on already.
Vector3 HeadingAlong(const NavPath& path, const Vector3& position) {
    for (const Vector3& corner : path.corners) {
        const Vector3 offset = math::Flat(corner - position);
        if (glm::length(offset) > kArrivalDistance) return glm::normalize(offset);
    }
    // No corner is left to walk to, which `Walk` takes for arrival.
    return math::kZero;
}

}  // namespace

void Crowd::Remove(Walker& walker) {
    std::erase_if(m_members, [&](const Member& member) { return member.walker == &walker; });
}

void Crowd::Hold() {
    for (const Member& member : m_members) member.walker->CatchUp();
}

void Crowd::Step() {
    for (Member& member : m_members) {
        Guarded(&member.walker->agent(), [&] { member.onMesh = member.walker->CatchUp(); });
        member.position = member.walker->position();
        // A new member has no last step to measure from. Without this, `Separate` would take the
        // distance from a default position for an approach.
        if (std::exchange(member.walker->newcomer, false)) member.lastPosition = member.position;
    }
    const float seconds = Clock::deltaTime();
    // With the clock at rest the positions above are still brought up to date, but `Walk` divides
    // by the time and must not run.
    if (seconds <= 0.0f) return;

    for (Member& member : m_members) {
        if (member.onMesh) Walk(member, seconds);
    }
    for (auto a = m_members.begin(); a != m_members.end(); ++a) {
        // Starting after `a` visits each pair once. Pushes are only collected here, so a pair's
        // result does not depend on the pairs before it.
        for (auto b = a + 1; a->onMesh && b != m_members.end(); ++b) {
            if (b->onMesh) Separate(*a, *b, seconds);
        }
    }
    for (Member& member : m_members) {
        if (!member.onMesh) continue;
        // The mean of the pushes, where their sum would throw one that is hemmed in to and fro.
        if (member.pushers > 0) member.walker->Slide(member.push / static_cast<float>(member.pushers));
        member.push = math::kZero;
        member.pushers = 0;
        // Read after the push, so the next step's approach counts walking and moves made by
        // others, but not this parting.
        member.lastPosition = member.walker->position();
        member.walker->Show();
    }
}

void Crowd::Walk(Member& member, float seconds) {
    Walker& walker = *member.walker;
    const NavAgent& agent = walker.agent();
    // Cleared up front, so that each early return below leaves the agent with no velocity for
    // others to reckon with. The old value is still needed for the acceleration.
    const Vector3 lastVelocity = std::exchange(walker.velocity, math::kZero);
    member.waiting -= seconds;
    if (member.waiting > 0.0f) return;
    if (!walker.hasPath() || agent.isStopped() || agent.speed() <= 0.0f) return;

    const NavPath& path = walker.path();
    const float remaining = path.Length();
    const Vector3 heading = HeadingAlong(path, member.position);
    if (heading == math::kZero) {
        // The end of a partial path is kept: the way may open.
        if (path.status == NavPath::Status::Complete) walker.DropPath();
        return;
    }
    const float toGo = remaining - agent.stoppingDistance();
    if (toGo <= 0.0f) return;

    const Vector3 direction = Swerve(member, heading, toGo);
    // The least of top speed, what acceleration allows and what just reaches the mark. From rest,
    // with an acceleration of 40 and a step of 0.02 s, the limit is 0.8 m/s; with 0.01 m to go it
    // is 0.5 m/s, which does not overshoot.
    const float speed =
        std::min({agent.speed(), glm::length(lastVelocity) + agent.m_acceleration * seconds, toGo / seconds});
    const Vector3 wanted = direction * speed * seconds;
    const Vector3 step = StepPastOthers(member, wanted);
    // A step that others have cut to nothing, or bent back against the last one, would have the
    // agent jitter between neighbours. It waits instead, and clearing `lastStep` lets it set off
    // in any direction afterwards.
    if (step != wanted && (step == math::kZero || glm::dot(step, member.lastStep) < 0.0f)) {
        member.waiting = kPatience;
        member.lastStep = math::kZero;
        return;
    }
    member.lastStep = step;
    // The velocity it meant to have, not the shortened step, so that gliding past someone does not
    // cost speed in the next step.
    walker.velocity = direction * speed;
    walker.Slide(step);
    const bool unhindered = step == wanted && glm::dot(direction, heading) > kStraightOn;
    // Nobody was in the way and the agent went almost straight for its corner, yet the path shrank
    // by less than a tenth of the step: under 0.007 m of 0.07 m at 3.5 m/s and 0.02 s. What holds
    // it is then the mesh, not another agent.
    if (unhindered && walker.path().Length() > remaining - kLeastHeadway * speed * seconds) walker.StepOffEdge();
    member.position = walker.position();

    if (agent.updateRotation()) {
        Transform& transform = *agent.transform();
        transform.rotation(
            math::RotateTowards(transform.rotation(), math::LookRotation(direction), agent.m_angularSpeed * seconds));
    }
}

Vector3 Crowd::Swerve(const Member& member, const Vector3& heading, float remaining) const {
    const NavAgent& agent = member.walker->agent();
    const float lookAhead = kLookAhead[static_cast<size_t>(agent.avoidance())];
    const Vector3 right(heading.z, 0.0f, -heading.x);
    const Vector3 goal = member.walker->pathEnd();
    float sideways = 0.0f;
    for (const Member& other : m_members) {
        if (&other == &member || !other.onMesh || !GivesWay(agent, other.walker->agent())) continue;
        const float room = (agent.radius() + other.walker->agent().radius()) * kPassingRoom;
        const Vector3 offset = other.position - member.position;
        const float ahead = glm::dot(offset, heading);
        const float beside = glm::dot(offset, right);
        if (ahead <= 0.0f || ahead >= std::min(room + lookAhead, remaining) || std::abs(beside) >= room) continue;
        // Whoever stands at the goal is walked up to, not round.
        if (math::SqrLength(math::Flat(other.position - goal)) < room * room) continue;

        // 1 where the two are about to touch, 0 at the end of the look-ahead. With two radii of
        // 0.4 the room is 0.92, so at medium quality someone 1.8 m ahead gives about 0.5. The
        // look-ahead is 0 only for `None`, and `GivesWay` has skipped that.
        const float nearness = math::Clamp01(1.0f - (ahead - room) / lookAhead);
        // Someone walking the same way at the agent's full speed gives 0 and is simply followed;
        // one that stands or comes closer gives 1.
        const float closing = math::Clamp01(1.0f - glm::dot(other.walker->velocity, heading) / agent.speed());
        // Someone exactly ahead has a `beside` of 0 and is passed on the right. Neighbours on both
        // sides cancel each other out.
        sideways += (beside > 0.0f ? -1.0f : 1.0f) * (1.0f - std::abs(beside) / room) * nearness * closing;
    }
    // The clamp limits the turn to about 56 degrees, so the heading keeps its part and the sum is
    // never zero.
    return glm::normalize(heading + right * (std::clamp(sideways, -1.0f, 1.0f) * kSwerveStrength));
}

Vector3 Crowd::StepPastOthers(const Member& member, const Vector3& wanted) const {
    const NavAgent& agent = member.walker->agent();
    const Member* passed = nullptr;
    Vector3 step = wanted;
    // Twice, since gliding along one neighbour may lead into another that was in nobody's way before.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Member& other : m_members) {
            if (&other == &member || &other == passed || !other.onMesh) continue;
            const Vector3 offset = math::Flat(other.position - member.position);
            const float reach = agent.radius() + other.walker->agent().radius();
            // Only a neighbour on the side the step leads to can block it, so an agent may always
            // walk out of an overlap.
            if (glm::dot(offset, step) <= 0.0f || math::SqrLength(offset - step) >= reach * reach) continue;
            if (!GivesWay(agent, other.walker->agent())) continue;
            // The step already glides along one neighbour and now meets a second. No third way is
            // sought.
            if (passed) return math::kZero;

            passed = &other;
            const Vector3 towards = math::Normalized(offset);
            // The part of the step that goes beyond the gap. With a gap of 0.05 m and 0.07 m
            // towards the other it is 0.02; taking off just that leaves the sideways part, and the
            // agent glides.
            const float excess = glm::dot(step, towards) - std::max(0.0f, glm::length(offset) - reach);
            const bool atGoal = glm::distance(other.position, member.walker->pathEnd()) < reach;
            // There is no gliding round someone at the goal: the agent closes the gap straight on
            // and stops just short of contact.
            if (atGoal) return towards * std::max(0.0f, glm::dot(step, towards) - std::max(0.0f, excess) - kTouching);
            const bool nudges = GivesWay(other.walker->agent(), agent);
            // When the other would give way too, 15% of the excess stays in the step. The small
            // overlap lets `Separate` push the other aside.
            step -= towards * (std::max(0.0f, excess) * (nudges ? 1.0f - kNudge : 1.0f));
        }
    }
    return step;
}

void Crowd::Separate(Member& a, Member& b, float seconds) {
    const NavAgent& agentA = a.walker->agent();
    const NavAgent& agentB = b.walker->agent();
    const Vector3 offset = math::Flat(b.position - a.position);
    const float reach = agentA.radius() + agentB.radius();
    if (math::SqrLength(offset) >= reach * reach) return;
    if (std::abs(b.position.y - a.position.y) > std::max(agentA.height(), agentB.height())) return;

    Vector3 apart = math::Normalized(offset);
    // Two agents on the same spot have no direction between them. The index of `b` supplies one,
    // and the golden angle spreads several that are piled up.
    if (apart == math::kZero) apart = math::Euler(0.0f, kGoldenAngle * (&b - m_members.data()), 0.0f) * math::kForward;
    const float approachA = std::max(0.0f, glm::dot(a.position - a.lastPosition, apart));
    const float approachB = std::max(0.0f, -glm::dot(b.position - b.lastPosition, apart));
    const float approach = approachA + approachB;
    // Undoes this step's approach and parts at 3 m/s on top, so a deep overlap dissolves over
    // several steps. An overlap of 0.5 m with an approach of 0.02 m in 0.02 s yields 0.08 m.
    const float depth = std::min(reach - glm::length(offset), approach + kPartingSpeed * seconds);

    const bool yieldsA = GivesWay(agentA, agentB);
    const bool yieldsB = GivesWay(agentB, agentA);
    float shareA = yieldsA ? 1.0f : 0.0f;
    if (yieldsA && yieldsB) {
        // Whoever walked in goes back the most: approaches of 0.06 and 0.02 give `a` 0.75 of the
        // depth. The clamp makes even one that stood still yield 0.08 of it.
        shareA = approach > 0.0f ? std::clamp(approachA / approach, kLeastShare, 1.0f - kLeastShare) : 0.5f;
    }
    if (yieldsA) {
        a.push -= apart * (depth * shareA);
        ++a.pushers;
    }
    if (yieldsB) {
        b.push += apart * (depth * (1.0f - shareA));
        ++b.pushers;
    }
}

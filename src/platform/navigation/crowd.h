#pragma once

#include <vector>

#include "platform/core/math.h"

class Walker;

/// Moves the enabled agents, in the order in which they were enabled, and keeps them out of each other.
class Crowd {
public:
    void Add(Walker& walker) { m_members.push_back({&walker}); }
    void Remove(Walker& walker);

    void Step();
    /// Puts every agent that was moved since the step back on the mesh.
    void Hold();

private:
    struct Member {
        Walker* walker = nullptr;
        bool onMesh = false;
        Vector3 lastPosition;  // at the end of the last step
        Vector3 position;
        Vector3 push;
        int pushers = 0;
        Vector3 lastStep;
        float waiting = 0.0f;  // seconds
    };

    void Walk(Member& member, float seconds);
    Vector3 Swerve(const Member& member, const Vector3& heading, float remaining) const;
    /// What is left of a step that may not lead into another agent.
    Vector3 StepPastOthers(const Member& member, const Vector3& wanted) const;
    void Separate(Member& a, Member& b, float seconds);

    std::vector<Member> m_members;
};

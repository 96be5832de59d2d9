#include "dungeon/screen/way_aim.h"

#include "platform/navigation/navigation.h"

namespace {

float FlatDistance(const Vector3& a, const Vector3& b) {
    return glm::length(math::Flat(a - b));
}

}  // namespace

Vector3 WayAim::Next(const Vector3& from, const Vector3& goal) {
    const NavPath way = navigation::FindPath(from, goal);
    if (way.status == NavPath::Status::Invalid) {
        m_corner.reset();
        return goal;
    }
    Vector3 next = goal;
    for (const Vector3& corner : way.corners) {
        if (FlatDistance(corner, from) > kCornerReached) {
            next = corner;
            break;
        }
    }
    if (m_corner && m_goal == goal && *m_corner != next && FlatDistance(*m_corner, from) > kCornerReached) {
        // Kept only while nothing stands between him and it, and its way on is about as short.
        const NavPath straight = navigation::FindPath(from, *m_corner);
        const bool inLine = straight.status == NavPath::Status::Complete && straight.corners.size() <= 2;
        if (inLine) {
            const NavPath onward = navigation::FindPath(*m_corner, goal);
            const float kept = FlatDistance(from, *m_corner) + onward.Length();
            if (onward.status == way.status && kept < way.Length() + kShorterBy) return *m_corner;
        }
    }
    m_corner = next;
    m_goal = goal;
    return next;
}

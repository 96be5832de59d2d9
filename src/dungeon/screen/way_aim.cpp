#include "dungeon/screen/way_aim.h"

#include "platform/navigation/navigation.h"

namespace {

float FlatDistance(const Vector3& a, const Vector3& b) {
    return glm::length(math::Flat(a - b));
}

/// Nothing stands between the two: the way from one to the other has no corner between them.
bool IsStraight(const Vector3& from, const Vector3& to) {
    const NavPath straight = navigation::FindPath(from, to);
    return straight.status == NavPath::Status::Complete && straight.corners.size() <= 2;
}

}  // namespace

Vector3 WayAim::Next(const Vector3& from, const Vector3& goal) {
    const NavPath way = navigation::FindPath(from, goal);
    if (way.status == NavPath::Status::Invalid) {
        m_corner.reset();
        return goal;
    }
    Vector3 next = goal;
    for (size_t i = 0; i < way.corners.size(); ++i) {
        const Vector3& corner = way.corners[i];
        // A corner at his feet is behind him, unless the way on still bends there: pressed against the end of a
        // fence, the way round it is a step aside first, and an arrow past the corner would push him into the fence.
        const bool behind = FlatDistance(corner, from) <= kCornerReached &&
                            (i + 1 == way.corners.size() || IsStraight(from, way.corners[i + 1]));
        if (!behind) {
            next = corner;
            break;
        }
    }
    if (m_corner && m_goal == goal && *m_corner != next && FlatDistance(*m_corner, from) > kCornerReached) {
        // Kept only while nothing stands between him and it, and its way on is about as short.
        if (IsStraight(from, *m_corner)) {
            const NavPath onward = navigation::FindPath(*m_corner, goal);
            const float kept = FlatDistance(from, *m_corner) + onward.Length();
            if (onward.status == way.status && kept < way.Length() + kShorterBy) return *m_corner;
        }
    }
    m_corner = next;
    m_goal = goal;
    return next;
}

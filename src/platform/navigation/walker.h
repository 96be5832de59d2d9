#pragma once

#include <DetourPathCorridor.h>

#include "platform/navigation/nav_mesh.h"

class NavAgent;

/// An agent's footing: its place on the mesh, and the polygons that lead on from there.
class Walker {
public:
    static constexpr float kPlacingReach = 4.0f;  // how far from the mesh an agent still finds it

    explicit Walker(NavAgent& agent);

    NavAgent& agent() const { return m_agent; }
    bool onMesh() const { return m_corridor.getFirstPoly() != 0; }
    Vector3 position() const;

    /// Takes the nearest point of the mesh. The path is found again from there.
    void PlaceAt(const Vector3& point);
    /// Catches up with changes of the mesh, and with moves that others made to the transform. False off the mesh.
    bool CatchUp();
    /// Moves as far as the mesh allows, sliding along its edges.
    void Slide(const Vector3& offset);
    /// Steps a little into its polygon and finds the path again. From a point exactly on an edge or a corner, the line
    /// through the polygons can lead backwards or into a wall.
    void StepOffEdge();
    /// Puts the transform where the walker is.
    void Show();

    bool Head(const Vector3& goal);
    void DropPath();
    bool hasPath() const { return m_hasPath; }
    Vector3 pathEnd() const;
    const NavPath& path();

    Vector3 velocity;
    /// Until its first step, a move of the transform puts the agent there: code switches a figure on, then places it.
    bool newcomer = false;

private:
    NavMesh& mesh() const;
    void TakeShortcut();

    NavAgent& m_agent;
    dtPathCorridor m_corridor;
    Vector3 m_shownAt;
    Vector3 m_goal;
    NavPath m_path;
    int m_meshRevision = -1;
    bool m_hasPath = false;
    bool m_pathIsStale = true;
};

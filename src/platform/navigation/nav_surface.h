#pragma once

#include "platform/navigation/navigation.h"

/// Makes the geometry at and below its object walkable, for as long as it is enabled.
class NavSurface final : public SystemComponent {
public:
    static void Describe(Schema<NavSurface>& schema);

    /// Builds from the geometry as it stands now, in place of what this surface built before.
    void BuildNavMesh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Publish();

    int m_agentType = 0;
    LayerMask m_layers = LayerMask::Everything();
    NavGeometry m_geometry = NavGeometry::RenderMeshes;
    bool m_buildOnEnable = true;  // otherwise it waits for `BuildNavMesh`
    std::optional<NavData> m_data;
    NavDataInstance m_instance;
};

/*
 * Bakes the geometry below the surface's object and keeps the result in the surface's own frame.
 * Enabling places that data in the world, baking first if there is none and the setting allows it,
 * and disabling takes it out but keeps it for the next time.
 */
#include "platform/navigation/nav_surface.h"

namespace {
constexpr float kReach = 1000.0f;  // from the surface's origin
}

void NavSurface::Describe(Schema<NavSurface>& schema) {
    schema.Optional("agentType", &NavSurface::m_agentType);
    schema.Optional("layers", &NavSurface::m_layers);
    schema.Optional("geometry", &NavSurface::m_geometry);
    schema.Optional("buildOnEnable", &NavSurface::m_buildOnEnable);
    schema.Command("BuildNavMesh", &NavSurface::BuildNavMesh);
}

void NavSurface::BuildNavMesh() {
    m_data = navigation::Build(navigation::SettingsOf(m_agentType),
                               navigation::CollectSources(*transform(), m_layers, m_geometry),
                               {Vector3(-kReach), Vector3(kReach)}, transform()->position(), transform()->rotation());
    // A bake on a disabled surface is just stored, and `OnEnable` publishes it later.
    if (isActiveAndEnabled()) Publish();
}

void NavSurface::Publish() {
    m_instance.Remove();
    m_instance = navigation::Add(*m_data, transform()->position(), transform()->rotation());
    m_instance.owner(this);
}

void NavSurface::OnEnable() {
    if (m_data) {
        Publish();
    } else if (m_buildOnEnable) {
        BuildNavMesh();
    }
}

void NavSurface::OnDisable() {
    m_instance.Remove();
}

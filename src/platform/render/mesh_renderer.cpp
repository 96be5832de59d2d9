/*
 * Ties a mesh to its surface, its bounds in the world and the messages about being seen. The
 * renderer is itself the Surface that its material writes to, while the property block is laid
 * over a copy. UpdateVisibility tests the enabled renderers against the enabled cameras, and
 * SetVisible passes on only changes.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/process_state.h"
#include "platform/render/camera.h"
#include "platform/scene/live_list.h"

namespace {

// Kept between calls so that the vector's memory is reused.
struct Sights {
    std::vector<std::pair<Frustum, LayerMask>> cameras;
};

}  // namespace

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Optional("mesh", &MeshRenderer::m_mesh);
    schema.Optional("static", &MeshRenderer::m_static);
    schema.Optional("shadow", &MeshRenderer::m_shadow);
    schema.Optional("throughWalls", &MeshRenderer::m_throughWalls);
    schema.Optional("blend", &Surface::blend);
    schema.Optional("tint", &Surface::tint);
    schema.Optional("overlay", &Surface::overlay);
    schema.Optional("emission", &Surface::emission);
    schema.Optional("dissolve", &Surface::dissolve);
    schema.Optional("dissolveEdge", &Surface::dissolveEdge);
    schema.Optional("edgeColor", &Surface::edgeColor);
    schema.Optional("rim", &Surface::rim);
}

void MeshRenderer::OnEnable() {
    Global<LiveList<MeshRenderer>>().Add(this);
}

void MeshRenderer::OnDisable() {
    Global<LiveList<MeshRenderer>>().Remove(this);
    // Once off the list, UpdateVisibility no longer reaches this renderer, so its listeners must
    // be told here.
    SetVisible(false);
}

void MeshRenderer::sharedMesh(Asset<Mesh> mesh) {
    m_mesh = std::move(mesh);
    // The transform may not have moved, and its unchanged version would keep the old mesh's bounds
    // in use.
    m_boundsVersion.reset();
}

Ref<Material> MeshRenderer::material() {
    // Made at the first request; later ones get the same material.
    if (!m_material) m_material = std::make_unique<Material>(*this);
    return m_material.get();
}

Surface MeshRenderer::surface() const {
    // A copy, so the renderer's own values show again once the block is cleared.
    Surface result = *this;
    m_block.ApplyTo(result);
    return result;
}

const Bounds& MeshRenderer::bounds() const {
    const Transform& placement = *transform();
    // Worked out again only when the transform's version differs from the one last used.
    if (m_boundsVersion != placement.version()) {
        m_bounds = (m_mesh ? LocalBounds() : Bounds()).Transformed(placement.localToWorld());
        m_boundsVersion = placement.version();
    }
    return m_bounds;
}

void MeshRenderer::SetVisible(bool visible) {
    // The new state is stored before the messages go out. Setting true twice sends one message.
    if (std::exchange(m_visible, visible) == visible) return;
    object()->Send([&](Component& listener) { visible ? listener.OnBecameVisible() : listener.OnBecameInvisible(); });
}

void MeshRenderer::UpdateVisibility() {
    auto& cameras = Global<Sights>().cameras;
    cameras.clear();
    Global<LiveList<Camera>>().ForEach(
        [&](const Camera& camera) { cameras.emplace_back(Frustum(camera.WorldToClip()), camera.cullingMask()); });

    Global<LiveList<MeshRenderer>>().ForEach([&](MeshRenderer& renderer) {
        // Static renderers get no visibility messages from this pass.
        if (renderer.m_static) return;
        const auto sees = [&](const auto& camera) {
            // The layer is tested first, which spares working out bounds for cameras that leave it
            // out.
            return camera.second.Contains(renderer.object()->layer()) && camera.first.Touches(renderer.bounds());
        };
        // Without a mesh, or without any camera, the renderer counts as unseen.
        renderer.SetVisible(renderer.m_mesh && std::ranges::any_of(cameras, sees));
    });
}

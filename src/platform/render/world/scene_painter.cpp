/*
 * Draws a view in a fixed order of passes: opaque meshes, merged scenery, opaque particles,
 * silhouettes, floor sprites, see-through meshes, then blended and additive effects. `Paint` walks
 * the live renderers once and sorts them into these passes, while `AddShadow` collects their
 * shadows on the way. The `Draw` overloads hand the mesh shader either a mesh's cached geometry or
 * `m_stream`, which is filled anew for each deformed mesh or particle batch. Later passes are
 * tested against the depth that earlier ones leave, so the order matters.
 */
#include "platform/render/world/scene_painter.h"

#include "platform/render/stage_clock.h"
#include "platform/scene/live_list.h"

namespace render {
namespace {

constexpr float kShadowOpacity = 0.9f;
constexpr float kShadowSpread = 1.75f;  // the sprite is faint over its outer half
constexpr float kShadowHeight = 0.02f;
constexpr float kShadowFadeHeight = 6.0f;
constexpr float kShadowFadeDepth = 0.8f;

/// Where the body is, which a leap or a fall carries away from the object's origin.
Vector3 ShadowCaster(const MeshRenderer& renderer) {
    const Vector3 origin = renderer.transform()->position();
    const auto* figure = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (!figure || figure->bones().empty()) return origin;
    Vector3 sum;
    // A missing bone counts as the origin, so the divisor still fits. The bones give the place on
    // the ground, while the height by which `AddShadow` fades stays the object's own.
    for (const Ref<Transform>& bone : figure->bones()) sum += bone ? bone->position() : origin;
    return math::Flat(sum / static_cast<float>(figure->bones().size())) + math::kUp * origin.y;
}

}  // namespace

void ScenePainter::Paint(const View& view) {
    // The map is keyed by address, which a later mesh may get again, so the entries of dead meshes
    // go before `GeometryOf` can find them.
    std::erase_if(m_uploaded, [](const auto& entry) { return entry.second.mesh.expired(); });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    m_meshShader.Begin(view);
    std::optional<stage_clock::Scope> stage(std::in_place, "figures and props");

    std::vector<const MeshRenderer*> seeThrough;
    std::vector<const MeshRenderer*> silhouettes;
    Global<LiveList<MeshRenderer>>().ForEach([&](const MeshRenderer& renderer) {
        if (!renderer.sharedMesh()) return;
        const Surface surface = renderer.surface();
        // Taken even when this view does not show it: `Scenery::Draw` forgets whatever was not
        // taken, and would have to merge it anew for the next view that does.
        const bool merged = m_scenery.Take(renderer, surface);
        if (!view.Shows(renderer)) return;
        // Comes before the frustum test of the mesh, since a shadow can lie in sight while its
        // caster does not. Merged meshes get theirs here too.
        AddShadow(view, renderer);
        if (merged || !view.frustum.Touches(renderer.bounds())) return;
        if (renderer.throughWalls().a > 0.0f && EffectiveBlend(surface) == Blend::Opaque) {
            silhouettes.push_back(&renderer);
        } else if (EffectiveBlend(surface) == Blend::Opaque) {
            Draw(view, renderer);
        } else {
            seeThrough.push_back(&renderer);
        }
    });
    stage.emplace("merged scenery");
    m_scenery.Draw(view, m_meshShader);
    stage.emplace("effects gathered, opaque ones and silhouettes");
    GatherParticles(view, m_sprites, m_particleMeshes);
    GatherLinesAndTrails(view, m_sprites);
    Draw(Blend::Opaque, m_particleMeshes[static_cast<int>(Blend::Opaque)]);

    DrawSilhouettes(view, silhouettes);

    stage.emplace("sprites on the floor");
    m_spriteShader.Flush(view, m_sprites.floor);
    stage.emplace("see-through meshes");
    // Farthest first, so that nearer surfaces blend over those behind. The eye is not subtracted,
    // as that would shift every depth alike and leave the order unchanged.
    std::ranges::stable_sort(seeThrough, std::greater(), [&](const MeshRenderer* renderer) {
        return glm::dot(renderer->bounds().center(), view.forward);
    });
    for (const MeshRenderer* renderer : seeThrough) Draw(view, *renderer);
    for (const Blend blend : {Blend::Alpha, Blend::Additive}) {
        stage.emplace(blend == Blend::Alpha ? "blended effects" : "additive effects");
        Draw(blend, m_particleMeshes[static_cast<int>(blend)]);
        m_spriteShader.Flush(view, m_sprites.For(blend));
    }
}

void ScenePainter::Draw(const View& view, const MeshRenderer& renderer) {
    Draw(view, renderer, renderer.surface());
}

void ScenePainter::Draw(const View& view, const MeshRenderer& renderer, const Surface& surface) {
    // A deformed mesh is drawn without a placement and compared with the eye as it stands, so
    // `Deform` has to give world positions. It must be drawn before the next upload replaces it in
    // `m_stream`.
    if (renderer.Deform(m_deformed)) {
        KeepFacing(m_deformed, renderer.sharedMesh()->indices, view.Eye(), 0.0f, m_facing);
        m_stream.Upload(m_deformed, m_facing, GL_STREAM_DRAW);
        m_meshShader.Draw(m_stream, surface, {}, &renderer.bounds());
    } else {
        m_meshShader.Draw(GeometryOf(renderer.sharedMesh()), surface, renderer.transform()->localToWorld(),
                          &renderer.bounds());
    }
}

void ScenePainter::DrawSilhouettes(const View& view, const std::vector<const MeshRenderer*>& renderers) {
    if (renderers.empty()) return;
    // Before the figures themselves, and only where the opaque world lies nearer: a figure behind a wall or a fence
    // still shows, and none of it shows through its own body.
    glDepthFunc(GL_GREATER);
    for (const MeshRenderer* renderer : renderers) {
        const Color& colour = renderer->throughWalls();
        if (renderer->surface().dissolve > 0.0f) continue;  // fading away: no ghost of it
        // Added light, strongest where the body turns away from the eye: a glowing outline with a faint fill, which
        // reads as a figure behind the wall and not as a coloured stain on it, in the same single pass.
        Draw(view, *renderer,
             {.blend = Blend::Additive,
              .tint = Color::White().WithAlpha(colour.a),
              .overlay = colour.WithAlpha(1.0f),
              .rim = 1.0f});
    }
    // Back to the usual test, on which these figures and the later passes rely. A dissolving
    // figure has no ghost but is still drawn here.
    glDepthFunc(GL_LEQUAL);
    for (const MeshRenderer* renderer : renderers) Draw(view, *renderer);
}

void ScenePainter::Draw(Blend blend, Triangles& particles) {
    if (particles.empty()) return;
    m_stream.Upload(particles.vertices, particles.indices, GL_STREAM_DRAW);
    m_meshShader.Draw(m_stream, {.blend = blend, .rim = 1.0f});
    particles.Clear();
}

// Reads and refines a mesh at its first use only, so vertices changed in place later are not
// picked up. The reference outlasts further insertions, since an unordered map does not move its
// elements.
const gl::Geometry& ScenePainter::GeometryOf(const Asset<Mesh>& mesh) {
    auto found = m_uploaded.find(mesh.get());
    if (found == m_uploaded.end()) {
        Triangles triangles{mesh->vertices, mesh->indices};
        triangles.Refine();
        const std::vector<ShadedVertex> shaded(triangles.vertices.begin(), triangles.vertices.end());
        found = m_uploaded.emplace(mesh.get(), Uploaded{mesh, MakeMeshGeometry<ShadedVertex>()}).first;
        found->second.geometry.Upload(shaded, triangles.indices);
    }
    return found->second.geometry;
}

void ScenePainter::AddShadow(const View& view, const MeshRenderer& renderer) {
    if (renderer.shadowRadius() <= 0.0f) return;
    const float radius = renderer.shadowRadius() * std::abs(renderer.transform()->worldScale().x) * kShadowSpread;
    const Vector3 caster = ShadowCaster(renderer);
    const Vector3 spot(caster.x, kShadowHeight, caster.z);
    if (!view.frustum.Touches(spot, radius)) return;

    const Surface surface = renderer.surface();
    // At height 3 half is left, 0.9 * (1 - 3 / 6) = 0.45 for an opaque caster, and 0.4 below the
    // floor gives the same. A dissolve of 0.8 is enough to remove it.
    const float away = caster.y >= 0.0f ? caster.y / kShadowFadeHeight : -caster.y / kShadowFadeDepth;
    const float opacity = kShadowOpacity * surface.tint.a * math::Clamp01(1.0f - away - surface.dissolve * 1.25f);
    m_sprites.floor.AddQuad(Nearer(view, spot), math::kRight * radius, math::kForward * radius, SpriteShape::Glow,
                            Color::Black().WithAlpha(opacity));
}

}  // namespace render

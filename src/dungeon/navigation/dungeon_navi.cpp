/*
 * Gathers the render meshes under the level's root, puts one box around them and bakes a mesh for
 * each agent type within it. `Generate` begins by dropping the results of the last run, and
 * `OnDisable` drops them too, so navMeshDataInstance holds just the handles that are still
 * registered.
 */
#include "dungeon/navigation/dungeon_navi.h"

namespace {

constexpr float kBoundsGrowth = 0.1f;  // of the size, on each axis

Bounds LocalBounds(const NavSource& source) {
    switch (source.shape) {
        case NavSource::Shape::Mesh: return source.mesh->bounds;
        // A terrain starts at its corner, not its middle: a size of 100 spans 0 to 100 here, and
        // -50 to 50 in the default case.
        case NavSource::Shape::Terrain: return Bounds::Around(source.size * 0.5f, source.size);
        default: return Bounds::Around(math::kZero, source.size);
    }
}

}  // namespace

void DungeonNavi::Describe(Schema<DungeonNavi>& schema) {
    schema.Optional("layerMask", &DungeonNavi::layerMask);
    schema.Optional("overrideAgentRadius", &DungeonNavi::overrideAgentRadius);
    schema.Optional("overrideStepHeight", &DungeonNavi::overrideStepHeight);
}

void DungeonNavi::Generate(const Level& level) {
    Clear();
    const Transform& root = *level.root->transform();
    const std::vector<NavSource> sources = navigation::CollectSources(root, layerMask, NavGeometry::RenderMeshes);
    const Bounds bounds = CalculateWorldBounds(sources);

    for (int agentType = 0; agentType < navigation::AgentTypeCount(); ++agentType) {
        NavBuildSettings settings = navigation::SettingsOf(agentType);
        // Radius and climb are the same for each agent type; the other settings stay the type's
        // own.
        settings.agentRadius = overrideAgentRadius;
        settings.agentClimb = overrideStepHeight;
        const NavData data = navigation::Build(settings, sources, bounds, root.position(), root.rotation());
        navMeshDataInstance.push_back(navigation::Add(data, root.position(), root.rotation()));
        navMeshDataInstance.back().owner(this);
    }
}

void DungeonNavi::Clear() {
    // The list is emptied before the handles are removed, so a second call finds nothing to
    // remove.
    for (const NavDataInstance& instance : std::exchange(navMeshDataInstance, {})) instance.Remove();
}

void DungeonNavi::OnDisable() {
    Clear();
    NavigationAdapter::OnDisable();
}

Bounds DungeonNavi::CalculateWorldBounds(std::span<const NavSource> sources) const {
    // The scale is left out, so the box keeps world lengths even under a scaled adapter.
    const Matrix4 worldToLocal =
        glm::inverse(math::Compose(transform()->position(), transform()->rotation(), math::kOne));
    Bounds all;
    for (const NavSource& source : sources) {
        const Bounds bounds = GetWorldBounds(worldToLocal * source.transform, LocalBounds(source));
        all.Include(bounds.min);
        all.Include(bounds.max);
    }
    // The growth is added to the size: 20 becomes 20.1, which is 0.05 more at each side.
    return Bounds::Around(all.center(), all.size() + kBoundsGrowth);
}

Bounds DungeonNavi::GetWorldBounds(const Matrix4& matrix, const Bounds& bounds) {
    const Vector3 size = bounds.size();
    // The matrix columns show where the local axes land, and their absolute values add up to the
    // extent of the turned box. A box of 2 by 1 by 4, turned a quarter about y, gives 4 by 1 by 2.
    return Bounds::Around(matrix * Vector4(bounds.center(), 1.0f),
                          Abs(matrix[0]) * size.x + Abs(matrix[1]) * size.y + Abs(matrix[2]) * size.z);
}

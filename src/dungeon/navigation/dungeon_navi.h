#pragma once

#include "platform/levelgen/level_adapter.h"
#include "platform/navigation/navigation.h"

/// Bakes the navigation mesh of a generated level, once for each agent type.
class DungeonNavi : public NavigationAdapter {
public:
    static void Describe(Schema<DungeonNavi>& schema);

    void Generate(const Level& level) override;

    /// In the adapter's own frame. They always include its position.
    Bounds CalculateWorldBounds(std::span<const NavSource> sources) const;
    static Bounds GetWorldBounds(const Matrix4& matrix, const Bounds& bounds);
    static Vector3 Abs(const Vector3& vector) { return glm::abs(vector); }

private:
    void OnDisable() override;
    void Clear() override;

    LayerMask layerMask = LayerMask::Everything();
    float overrideAgentRadius = 0.3f;
    float overrideStepHeight = 0.6f;
    std::vector<NavDataInstance> navMeshDataInstance;
};

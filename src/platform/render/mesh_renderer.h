#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

/// Holds a mesh and draws it at its object's place while it is enabled. Unless it is static, its object is told
/// `OnBecameVisible` and `OnBecameInvisible`, whether or not frames are drawn.
class MeshRenderer : public SystemComponent, public Surface {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const Asset<Mesh>& sharedMesh() const { return m_mesh; }
    void sharedMesh(Asset<Mesh> mesh);

    /// This renderer's own values: a change affects no other.
    Ref<Material> material();
    /// The tint, for tweens.
    Color color() const { return tint; }
    void color(const Color& value) { tint = value; }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void ClearPropertyBlock() { m_block.Clear(); }
    /// The renderer's own values under its property block.
    Surface surface() const;
    /// Replaces the renderer's own values.
    void surface(const Surface& value) { static_cast<Surface&>(*this) = value; }

    /// Scenery that seldom moves or changes is merged with its neighbours, and so costs no draw call of its own.
    bool isStatic() const { return m_static; }
    void isStatic(bool value) { m_static = value; }
    /// The colour in which the parts that something nearer hides still show, as a faint silhouette; clear for none.
    const Color& throughWalls() const { return m_throughWalls; }
    /// The radius of the soft shadow on the floor, before scaling; 0 for none.
    virtual float shadowRadius() const { return m_shadow.value_or(0.0f); }
    void shadowRadius(float radius) { m_shadow = radius; }

    /// A box in the world around whatever the mesh may cover.
    const Bounds& bounds() const;
    /// Whether a camera saw it at the end of the last frame.
    bool isVisible() const { return m_visible; }

    /// The vertices in the world as they are now, for a mesh that changes shape. False for a rigid one.
    virtual bool Deform(std::vector<Mesh::Vertex>& /*world*/) const { return false; }

    /// Sends the visibility messages; once a frame.
    static void UpdateVisibility();

protected:
    virtual Bounds LocalBounds() const { return m_mesh->bounds; }
    void OnEnable() override;
    void OnDisable() override;

    std::optional<float> m_shadow;
    Color m_throughWalls = Color::Clear();

private:
    void SetVisible(bool visible);

    Asset<Mesh> m_mesh;
    bool m_static = false;
    bool m_visible = false;
    MaterialPropertyBlock m_block;
    std::unique_ptr<Material> m_material;
    mutable Bounds m_bounds;
    mutable std::optional<uint32_t> m_boundsVersion;  // of the transform
};

/// A mesh that bones and blend shapes deform. Each joint follows the nearest descendant of its name, also after the
/// mesh is swapped, or else one below the parent. It has a rim light and a shadow by default.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer();

    /// One for each joint of the mesh; empty where no transform has the joint's name.
    const std::vector<Ref<Transform>>& bones() const;
    /// Holds until the mesh is swapped.
    void bones(std::vector<Ref<Transform>> value);

    /// From 0 to 100. An index that the mesh does not have is ignored.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The present pose as a rigid mesh in this object's space.
    Asset<Mesh> BakeMesh() const;

    using MeshRenderer::shadowRadius;
    float shadowRadius() const override;
    bool Deform(std::vector<Mesh::Vertex>& world) const override;

private:
    Bounds LocalBounds() const override;

    std::vector<float> m_weights;
    mutable std::vector<Ref<Transform>> m_bones;
    mutable Asset<Mesh> m_boundMesh;  // the mesh that `m_bones` is for
};

/*
 * Poses a mesh on the processor. `Deform` copies the resting vertices, adds the weighted blend
 * shapes and then lets the joints carry each vertex into the world; `BakeMesh` runs it and brings
 * the result back into the object's space. The transforms for the joints are looked up on demand
 * and kept together with the mesh that they belong to, so a swapped mesh causes a new search at
 * the next use.
 */
#include "platform/core/process_state.h"
#include "platform/render/mesh_renderer.h"

namespace {

constexpr float kFigureRim = 1.0f;
constexpr float kReach = 0.75f;  // how far a pose may leave the resting box, as a share of its longest side
constexpr float kFullWeight = 100.0f;
// Weights are shares of 255, so a first weight of 255 leaves nothing for the other joints.
constexpr uint8_t kOnlyJoint = 255;

/// An affine transformation without its constant last row: the skinning loop is the hottest of drawing.
struct Affine {
    Affine() = default;
    explicit Affine(const Matrix4& m) : x(m[0]), y(m[1]), z(m[2]), origin(m[3]) {}

    // Leaves out the origin, because a normal has no place that could move.
    Vector3 Direction(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 Point(const Vector3& v) const { return Direction(v) + origin; }

    Vector3 x, y, z, origin;
};

// `Deform` refills only the entries of the mesh's own joints, so the joints that a vertex names
// with a weight must lie below that count.
struct Palette {
    std::array<Affine, 256> joints;
};

void Skin(Mesh::Vertex& vertex, const Palette& palette) {
    if (vertex.weights[0] == kOnlyJoint) {
        const Affine& joint = palette.joints[vertex.joints[0]];
        vertex.position = joint.Point(vertex.position);
        vertex.normal = joint.Direction(vertex.normal);
        return;
    }
    Vector3 position;
    Vector3 normal;
    for (size_t i = 0; i < vertex.weights.size(); ++i) {
        if (vertex.weights[i] == 0) continue;
        const Affine& joint = palette.joints[vertex.joints[i]];
        const float weight = vertex.weights[i] / 255.0f;
        position += joint.Point(vertex.position) * weight;
        normal += joint.Direction(vertex.normal) * weight;
    }
    vertex.position = position;
    vertex.normal = normal;
}

void TransformAll(std::vector<Mesh::Vertex>& vertices, const Affine& transformation) {
    for (Mesh::Vertex& vertex : vertices) {
        vertex.position = transformation.Point(vertex.position);
        vertex.normal = math::Normalized(transformation.Direction(vertex.normal));
    }
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer() {
    rim = kFigureRim;
}

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::bones() const {
    // Having no mesh on both sides also matches, and gives the empty list.
    if (m_boundMesh == sharedMesh()) return m_bones;
    m_boundMesh = sharedMesh();
    m_bones.clear();
    if (!m_boundMesh) return m_bones;

    const Ref<Transform> own = transform();
    for (const Mesh::Joint& joint : m_boundMesh->joints) {
        const std::string path = "**/" + joint.name;
        Ref<Transform> bone = own->Find(path);
        if (!bone && own->parent()) bone = own->parent()->Find(path);
        // An empty entry is kept too, so that a bone has the same index as its joint.
        m_bones.push_back(bone);
    }
    return m_bones;
}

void SkinnedMeshRenderer::bones(std::vector<Ref<Transform>> value) {
    // Marks the list as belonging to the present mesh; otherwise the getter would search again and
    // overwrite it.
    m_boundMesh = sharedMesh();
    m_bones = std::move(value);
    m_bones.resize(m_boundMesh ? m_boundMesh->joints.size() : 0);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // A negative index becomes a huge unsigned number and fails the same comparison.
    return static_cast<size_t>(index) < m_weights.size() ? m_weights[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!sharedMesh() || static_cast<size_t>(index) >= sharedMesh()->blendShapes.size()) return;
    m_weights.resize(sharedMesh()->blendShapes.size());
    m_weights[index] = weight;
}

float SkinnedMeshRenderer::shadowRadius() const {
    if (m_shadow || !sharedMesh()) return MeshRenderer::shadowRadius();
    // Outstretched arms and weapons would make the shadow too wide, so the height limits it.
    const Vector3 size = sharedMesh()->bounds.size();
    // A figure 3 wide, 0.4 deep and 1.8 tall gets the smaller of 1.02 and 0.756.
    return std::min((size.x + size.z) * 0.3f, size.y * 0.42f);
}

// A resting box of 1 by 2 by 1 gains 1.5 on every side and becomes 4 by 5 by 4.
Bounds SkinnedMeshRenderer::LocalBounds() const {
    const Bounds& rest = sharedMesh()->bounds;
    const float margin = std::max({rest.size().x, rest.size().y, rest.size().z}) * kReach;
    return {rest.min - margin, rest.max + margin};
}

bool SkinnedMeshRenderer::Deform(std::vector<Mesh::Vertex>& world) const {
    if (!sharedMesh()) return false;
    const Mesh& mesh = *sharedMesh();
    world = mesh.vertices;

    // The offsets apply to the resting shape, so they come before the joints. A weight of 50 adds
    // half of an offset.
    for (size_t shape = 0; shape < std::min(m_weights.size(), mesh.blendShapes.size()); ++shape) {
        if (m_weights[shape] == 0.0f) continue;
        const std::vector<Vector3>& offsets = mesh.blendShapes[shape].offsets;
        for (size_t i = 0; i < std::min(world.size(), offsets.size()); ++i) {
            world[i].position += offsets[i] * (m_weights[shape] / kFullWeight);
        }
    }

    const Affine atRest(transform()->localToWorld());
    if (mesh.joints.empty()) {
        TransformAll(world, atRest);
        return true;
    }
    Palette& palette = Global<Palette>();
    const std::vector<Ref<Transform>>& found = bones();
    for (size_t i = 0; i < std::min(found.size(), palette.joints.size()); ++i) {
        // `inverseBind` takes a vertex from the resting mesh into the joint's space, and the bone
        // takes it on into the world. Without a bone, the joint's share stays in the resting pose
        // at the object's place.
        palette.joints[i] = found[i] ? Affine(found[i]->localToWorld() * mesh.joints[i].inverseBind) : atRest;
    }
    for (Mesh::Vertex& vertex : world) Skin(vertex, palette);
    return true;
}

Asset<Mesh> SkinnedMeshRenderer::BakeMesh() const {
    auto baked = std::make_shared<Mesh>();
    // `Deform` refuses when there is no mesh, and the box below needs a first vertex.
    if (!Deform(baked->vertices) || baked->vertices.empty()) return baked;
    TransformAll(baked->vertices, Affine(glm::inverse(transform()->localToWorld())));
    baked->indices = sharedMesh()->indices;
    // The box grows from a real vertex, since one begun at the origin would take in the origin as
    // well.
    baked->bounds = Bounds::Around(baked->vertices.front().position, {});
    for (const Mesh::Vertex& vertex : baked->vertices) baked->bounds.Include(vertex.position);
    return baked;
}

#include "platform/render/world/scenery.h"

namespace render {
namespace {

constexpr float kSquareSize = 5.0f;
constexpr float kEyeSlack = 1.5f;
constexpr uint32_t kUnused = UINT32_MAX;

}  // namespace

bool Scenery::Take(const MeshRenderer& renderer, const Surface& surface) {
    const bool plain = EffectiveBlend(surface) == Blend::Opaque && surface.dissolve <= 0.0f &&
                       surface.overlay.a <= 0.0f && surface.rim <= 0.0f;
    if (!renderer.isStatic() || !plain) return false;

    Member& member = m_members[renderer.id()];
    member.taken = true;
    State state{renderer.sharedMesh(), renderer.transform()->localToWorld(), surface, renderer.object()->layer()};
    if (member.state != state) {
        Remove(renderer.id(), member);
        member.state = std::move(state);
        Add(renderer.id(), member);
    }
    return true;
}

void Scenery::Add(int id, Member& member) {
    const State& state = member.state;
    Triangles whole;
    whole.Append(*state.mesh, state.placement, state.surface.tint, state.surface.emission / Surface::kFullEmission);
    whole.Refine();

    std::map<Square, std::vector<uint32_t>> cornersBySquare;
    for (auto corner = whole.indices.begin(); corner != whole.indices.end(); corner += 3) {
        const Vector3 cell = glm::floor(whole.vertices[*corner].position / kSquareSize);
        std::vector<uint32_t>& corners =
            cornersBySquare[{static_cast<int>(cell.x), static_cast<int>(cell.z), state.layer}];
        corners.insert(corners.end(), corner, corner + 3);
    }

    std::vector<uint32_t> renumbered(whole.vertices.size(), kUnused);
    for (const auto& [square, corners] : cornersBySquare) {
        member.squares.push_back(square);
        Chunk& chunk = m_chunks[square];
        chunk.geometry.reset();
        Triangles& part = chunk.parts[id];
        for (const uint32_t corner : corners) {
            if (renumbered[corner] == kUnused) {
                const Mesh::Vertex& vertex = whole.vertices[corner];
                renumbered[corner] = part.vertices.size();
                part.vertices.push_back(vertex);
                if (!chunk.bounds) chunk.bounds = Bounds::Around(vertex.position, {});
                chunk.bounds->Include(vertex.position);
            }
            part.indices.push_back(renumbered[corner]);
        }
        for (const uint32_t corner : corners) renumbered[corner] = kUnused;
    }
}

void Scenery::Remove(int id, Member& member) {
    for (const Square& square : std::exchange(member.squares, {})) {
        Chunk& chunk = m_chunks.at(square);
        chunk.parts.erase(id);
        chunk.geometry.reset();
        if (chunk.parts.empty()) m_chunks.erase(square);
    }
}

void Scenery::Draw(const View& view, const MeshShader& shader) {
    for (auto entry = m_members.begin(); entry != m_members.end();) {
        if (std::exchange(entry->second.taken, false)) {
            ++entry;
        } else {
            Remove(entry->first, entry->second);
            entry = m_members.erase(entry);
        }
    }

    for (auto& [square, chunk] : m_chunks) {
        if (!view.mask.Contains(square[2]) || !view.frustum.Touches(*chunk.bounds)) continue;
        const bool changed = !chunk.geometry;
        if (changed) {
            chunk.merged.Clear();
            for (const auto& [id, part] : chunk.parts) chunk.merged.Append(part);
            chunk.geometry = MakeMeshGeometry();
            chunk.geometry->Upload(chunk.merged.vertices, {});
        }
        if (changed || glm::distance(chunk.eye, view.Eye()) > kEyeSlack) {
            chunk.eye = view.Eye();
            KeepFacing(chunk.merged.vertices, chunk.merged.indices, chunk.eye, kEyeSlack, m_facing);
            chunk.geometry->UploadIndices(m_facing, GL_DYNAMIC_DRAW);
        }
        shader.Draw(*chunk.geometry);
    }
}

}  // namespace render

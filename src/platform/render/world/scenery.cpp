/*
 * Merges static opaque meshes into grid squares, so that many renderers need few draws. `Take`
 * only notes the state wanted for a renderer; `Draw` then removes what was not taken or has
 * changed, adds the changed ones again and draws the squares in sight. `Add` and `Remove` drop the
 * geometry of the squares they touch, and `Draw` rebuilds it once such a square is in sight. A
 * member has to be taken again before each `Draw`, which clears the marks.
 */
#include "platform/render/world/scenery.h"

namespace render {
namespace {

constexpr float kSquareSize = 5.0f;
constexpr float kEyeSlack = 1.5f;
constexpr uint32_t kUnused = UINT32_MAX;
constexpr int kForgottenAfterViews = 300;  // five seconds of one camera

}  // namespace

bool Scenery::Take(const MeshRenderer& renderer, const Surface& surface) {
    // A chunk is drawn with a default surface. `Add` puts tint and emission into the vertices, but
    // nothing there carries dissolve, overlay or rim, so meshes that use them stay out.
    const bool plain = EffectiveBlend(surface) == Blend::Opaque && surface.dissolve <= 0.0f &&
                       surface.overlay.a <= 0.0f && surface.rim <= 0.0f;
    if (!renderer.isStatic() || !plain) return false;

    Member& member = m_members[renderer.id()];
    member.taken = true;
    State state{renderer.sharedMesh(), renderer.transform()->localToWorld(), surface, renderer.object()->layer()};
    // Compared with the pending state if there is one, else with the merged one. A new member
    // holds no mesh yet, so its first take counts as a change.
    if (member.changed ? *member.changed != state : member.state != state) member.changed = std::move(state);
    return true;
}

void Scenery::Add(int id, Member& member) {
    const State& state = member.state;
    Triangles whole;
    whole.Append(*state.mesh, state.placement, state.surface.tint, state.surface.emission / Surface::kFullEmission);
    whole.Refine();

    std::map<Square, std::vector<uint32_t>> cornersBySquare;
    for (auto corner = whole.indices.begin(); corner != whole.indices.end(); corner += 3) {
        // A triangle goes whole to the square of its first corner and may stick out of it. `floor`
        // keeps negative places apart from positive ones: x = 12 falls in cell 2, x = -3 in cell
        // -1.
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
        Part& part = chunk.parts[id];
        for (const uint32_t corner : corners) {
            if (renumbered[corner] == kUnused) {
                const Mesh::Vertex& vertex = whole.vertices[corner];
                renumbered[corner] = part.vertices.size();
                part.vertices.emplace_back(vertex);
                if (!chunk.bounds) chunk.bounds = Bounds::Around(vertex.position, {});
                chunk.bounds->Include(vertex.position);
            }
            part.indices.push_back(renumbered[corner]);
        }
        // A vertex used in two squares needs a number in each, so the entries are cleared for the
        // next square.
        for (const uint32_t corner : corners) renumbered[corner] = kUnused;
        part.vertices.shrink_to_fit();
        part.indices.shrink_to_fit();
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
    bool changes = false;
    for (auto entry = m_members.begin(); entry != m_members.end();) {
        Member& member = entry->second;
        if (!std::exchange(member.taken, false)) {
            Remove(entry->first, member);
            entry = m_members.erase(entry);
            continue;
        }
        if (member.changed) {
            Remove(entry->first, member);
            changes = true;
        }
        ++entry;
    }
    if (changes) {
        for (auto& [id, member] : m_members) {
            if (!member.changed) continue;
            member.state = std::move(*std::exchange(member.changed, std::nullopt));
            Add(id, member);
        }
    }

    m_inSight.clear();
    for (auto& [square, chunk] : m_chunks) {
        if (!view.mask.Contains(square[2]) || !view.frustum.Touches(*chunk.bounds)) {
            // The parts stay in memory, so the geometry can be built again.
            if (chunk.geometry && ++chunk.unseen > kForgottenAfterViews) chunk.geometry.reset();
            continue;
        }
        chunk.unseen = 0;
        const bool changed = !chunk.geometry;
        if (changed) Upload(chunk);
        // `KeepFacing` gets the same slack, so the chosen triangles serve until the eye has moved
        // farther than that: after 1.2 they are kept, after 1.6 chosen again.
        if (changed || glm::distance(chunk.eye, view.Eye()) > kEyeSlack) {
            chunk.eye = view.Eye();
            KeepChunkFacing(chunk);
            chunk.geometry->UploadIndices(m_facing, GL_DYNAMIC_DRAW);
        }
        m_inSight.emplace_back(glm::dot(chunk.bounds->center() - view.position, view.forward), &chunk);
    }
    // Nearest first, so that the depth test turns away what lies behind before it is shaded and written.
    std::ranges::sort(m_inSight, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [depth, chunk] : m_inSight) shader.Draw(*chunk->geometry, {}, {}, &*chunk->bounds);
}

void Scenery::Upload(Chunk& chunk) {
    size_t count = 0;
    for (const auto& [id, part] : chunk.parts) count += part.vertices.size();
    std::vector<ShadedVertex> merged;
    merged.reserve(count);
    for (const auto& [id, part] : chunk.parts) merged.insert(merged.end(), part.vertices.begin(), part.vertices.end());
    chunk.geometry = MakeMeshGeometry<ShadedVertex>();
    chunk.geometry->Upload(merged, {});
}

// Walks the parts in the map's order, as `Upload` does, or the indices would name the wrong
// vertices. After a first part of 100 vertices, index 7 of the next becomes 107.
void Scenery::KeepChunkFacing(const Chunk& chunk) {
    m_facing.clear();
    uint32_t first = 0;
    for (const auto& [id, part] : chunk.parts) {
        KeepFacing(part.vertices, part.indices, chunk.eye, kEyeSlack, m_partFacing);
        for (const uint32_t index : m_partFacing) m_facing.push_back(first + index);
        first += part.vertices.size();
    }
}

}  // namespace render

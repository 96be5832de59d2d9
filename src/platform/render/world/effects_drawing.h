#pragma once

#include "platform/render/world/sprite_batch.h"
#include "platform/render/world/triangles.h"

namespace render {

/// Mesh particles, by the number of their `Blend`.
using ParticleMeshes = std::array<Triangles, 3>;

void GatherParticles(const View& view, SpriteLayers& sprites, ParticleMeshes& meshes);
void GatherLinesAndTrails(const View& view, SpriteLayers& sprites);

}  // namespace render

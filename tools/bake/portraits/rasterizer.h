#pragma once

#include "platform/render/mesh.h"
#include "platform/render/picture.h"

namespace bake {

/// Paints a mesh under studio light, on a clear ground and with a dark outline. It looks along +z without
/// perspective; x and y of the vertices are pixels from the bottom left, and z is in the same unit.
Picture Rasterize(const Mesh& mesh, int width, int height);

}  // namespace bake

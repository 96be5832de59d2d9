#pragma once

#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_shape.h"

namespace render::sprite_atlas {

/// Every shape in one picture: red is cover, green the white-hot core, blue the shading. Painted anew at each call, so
/// that no copy stays beside the texture.
Picture Paint();

/// In texture coordinates, from the shape's bottom left to its top right.
Rect Region(SpriteShape shape);

}  // namespace render::sprite_atlas

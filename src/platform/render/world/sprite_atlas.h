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

/// The least outline that holds every pixel of a shape that shows, in the shape's own [-1, 1] by [-1, 1], so that no
/// pixel is drawn only to be found empty. Measured by `Paint`; until then the whole square.
struct Outline {
    Rect box{{-1, -1}, {1, 1}};
    float diamond = 0.0f;  // else the half diagonal of a diamond about the middle that holds it in less area
};
const Outline& OutlineOf(SpriteShape shape);

}  // namespace render::sprite_atlas

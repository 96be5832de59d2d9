#pragma once

#include "platform/render/picture.h"

namespace ui {

/// Turns the picture's opacity into the distance from its contour: one half on it, 0 at `reach` pixels outside and 1 as
/// far inside. Every channel receives the value.
void MakeDistanceField(Picture& picture, int reach);

}  // namespace ui

#pragma once

#include "bake/bake.h"

namespace bake {

/// Draws the game's icon as PNG pictures of the listed sizes, "web/icon-192.png" and so on.
void BakeIcons(Job& job);

}  // namespace bake

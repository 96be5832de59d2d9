#pragma once

#include "bake/bake.h"

namespace bake {

/// Bakes a list of pictures, each a stack of recoloured SVG parts, into a folder of the list's name.
void BakeComposedPictures(Job& job);

/// Checks the palettes. They leave no output of their own.
void CheckPalettes(Job& job);

}  // namespace bake

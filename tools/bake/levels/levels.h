#pragma once

#include "bake/bake.h"

namespace bake {

/// levels/layouts/NAME.yaml: the template levels/KIT/NAME and its meshes, for each kit.
void BakeLayout(Job& job);
/// levels/kits.yaml: the templates levels/KIT/backdrop/*, for each kit.
void BakeBackdrops(Job& job);

}  // namespace bake

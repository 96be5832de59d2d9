#pragma once

#include "bake/bake.h"

namespace bake {

/// portraits/*.yaml: pictures of posed models, painted without a graphics device.
void BakePortraits(Job& job);

}  // namespace bake

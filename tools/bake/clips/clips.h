#pragma once

#include "bake/bake.h"

namespace bake {

/// clips/*.yaml
void BakeClips(Job& job);
/// clips/*.glb
void BakeClipFile(Job& job);

}  // namespace bake

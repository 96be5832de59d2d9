#pragma once

#include "bake/audio/signal.h"
#include "bake/bake.h"

// docs/content.md describes how sounds and music are written.
namespace bake {

/// Both throw a `ContentError`.
Recording RenderSound(const Node& document);
Recording RenderMusic(const Node& document);

void BakeSound(Job& job);
void BakeMusic(Job& job);

}  // namespace bake

#pragma once

#include "bake/bake.h"

namespace bake {

/// Bakes one installed font into the content, keeping only the glyphs of the characters that the game can show: those
/// of the string tables and the few that fonts/glyphs.yaml adds. The whole CJK fonts are tens of megabytes.
void BakeFont(Job& job);

/// Checks the list of what every font keeps. It leaves no output of its own.
void CheckGlyphSources(Job& job);

}  // namespace bake

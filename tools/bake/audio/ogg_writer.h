#pragma once

#include <string>

#include "bake/audio/signal.h"

namespace bake {

/// On the encoder's scale from 0 to 1. Effects are short, and can afford the detail of a sharp attack.
inline constexpr double kEffectQuality = 0.5;
/// Music is most of what sound costs a page to load.
inline constexpr double kMusicQuality = 0.2;

/// The bytes of an Ogg Vorbis file; the same recording always gives the same bytes.
std::string EncodeOgg(const Recording& recording, double quality = kEffectQuality);

}  // namespace bake

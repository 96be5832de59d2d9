#pragma once

#include <string>

#include "bake/audio/signal.h"

namespace bake {

/// The bytes of an Ogg Vorbis file; the same recording always gives the same bytes.
std::string EncodeOgg(const Recording& recording);

}  // namespace bake

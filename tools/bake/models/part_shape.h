#pragma once

#include <optional>

#include "bake/models/shapes.h"
#include "platform/core/node.h"

namespace bake {

/// The shape that a part of a model names, if it names one. `salt` varies the roughness between copies.
std::optional<Shape> ReadShape(const Node& part, int salt);

}  // namespace bake

#pragma once

#include <string_view>

#include "platform/core/node.h"

/// Throws a `ContentError` for bad syntax and for a key that stands twice in one map.
Node ParseYaml(std::string_view text, std::string_view fileName);

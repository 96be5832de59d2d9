#pragma once

#include <string_view>

#include "platform/core/node.h"

/// Throws a `ContentError` for bad syntax, for a key that stands twice in one map, and for a document whose aliases
/// would make it much larger than its text: what it yields stays in proportion to what was read.
Node ParseYaml(std::string_view text, std::string_view fileName);

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace ui {

struct MarkedCharacter {
    char32_t code;
    std::string_view bytes;  // within the parsed text
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

/// Decodes UTF-8 and applies the tags. What only looks like a tag stays text, and a broken byte becomes U+FFFD.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text);

}  // namespace ui

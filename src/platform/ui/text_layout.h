#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/widget.h"

/// Lengths are in the unit of `size`: pixels in the interface, anything in the world.
struct TextStyle {
    FontFace face = FontFace::Body;
    float size = 36.0f;    // of the em
    float minSize = 0.0f;  // the text shrinks down to this to fit its box; 0 never shrinks
    Align align = Align::Center;
    bool wrap = true;
    float lineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

/// How laid-out text is painted.
struct TextLook {
    Color color;
    Color shade;           // multiplies the colour towards the foot of each line
    float outline = 0.0f;  // its width; at most an eighth of the size shows
    Color outlineColor = Color::Black();
};

/// Glyphs in their places. It needs no window.
struct TextLayout {
    struct Placed {
        const Glyph* glyph;
        Vector2 pen;  // on the base line, from the bottom left of the box
        float size;
        std::optional<Color> color;  // from markup
    };

    /// Sets UTF-8 text in a box. Markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red>, <size=48> and <b>, each with
    /// its closing tag. Lines break at spaces, and in Japanese between characters; a no-break space holds words
    /// together. With an empty box and no wrapping, the text is aligned about the origin.
    static TextLayout Of(std::string_view text, const TextStyle& style, Vector2 box = {});

    std::vector<Placed> glyphs;  // without spaces
    Vector2 extent;
    float size = 0.0f;  // after shrinking
    int lines = 0;
    bool overflows = false;
    bool splitsWord = false;  // a word was wider than the box
};

namespace ui {

/// The text without its markup.
std::string PlainText(std::string_view text);

}  // namespace ui

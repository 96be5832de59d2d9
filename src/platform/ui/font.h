#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/render/picture.h"

enum class FontFace { Body, Bold, Heading };

/// One character in one of the installed fonts. It stays valid for the whole process.
struct Glyph {
    int font;
    char32_t character;
    float advance;  // in ems
    bool missing;   // no font has it, and a box is drawn
};

/// A glyph as a distance field, which is sharp at every size: opacity is 0.5 on the contour and falls to 0 at
/// `kReach` outside it.
struct GlyphField {
    static constexpr float kReach = 0.15625f;  // ems

    Picture picture;
    Rect box;  // in ems, from the pen on the base line
};

namespace ui {

/// "en", "ja" or "ko": chooses among the regional forms of the characters that Japanese and Korean share.
void SetTextLanguage(std::string_view code);
/// Differs whenever the same text could come out differently.
int FontVersion();

/// Falls back to another font for a character that the face lacks. Throws when a font is not installed.
const Glyph& FindGlyph(FontFace face, char32_t character);
/// In ems.
float Kerning(const Glyph& left, const Glyph& right);
GlyphField RenderGlyph(const Glyph& glyph);

}  // namespace ui

/*
 * Turns characters into glyph measures and distance fields through SDL_ttf. FindGlyph picks one of
 * the baked fonts by face and language, and the Glyph it returns carries the font index with which
 * Kerning and RenderGlyph later open the same font. Open fonts and measures are cached in one
 * library for the whole process, while the language is kept apart from them. Advances and kerning
 * are measured at a large size and pictures are drawn at a small one; both are divided by their
 * own scale, so they meet in ems.
 */
#include "platform/ui/font.h"

#include <SDL_ttf.h>

#include "platform/content/catalogue.h"
#include "platform/core/process_state.h"
#include "platform/ui/distance_field.h"

namespace {

constexpr int kFieldPixelsPerEm = 64;
constexpr int kMetricPixelsPerEm = 1024;  // the library rounds every measure to whole pixels

// The baked fonts of the three faces for Japanese, the same for Korean, and the headings' own letters. Each keeps only
// the glyphs that the game can show.
constexpr std::array<std::string_view, 7> kFonts{
    "sans_ja", "sans_bold_ja", "serif_bold_ja", "sans_ko", "sans_bold_ko", "serif_bold_ko", "heading",
};
constexpr AssetKind kFontKind{"fonts", ".otf"};
// FindGlyph adds this to the number of the face, so the Korean fonts must stand in the order of
// FontFace, as the Japanese do: Bold is 1, and in Korean 1 + 3 = 4, sans_bold_ko.
constexpr int kFirstKoreanFont = 3;
constexpr int kHeadingFont = 6;

struct Language {
    bool korean = false;
};

/// The shipped fonts never change, so this outlives every game of the process.
class FontLibrary {
public:
    static FontLibrary& Get() {
        static FontLibrary library;
        return library;
    }

    TTF_Font* Open(int font, int pixelsPerEm) {
        // The entry is made empty first. If OpenFont throws, it stays empty and the next call
        // tries again. The library keeps ownership of the font.
        Handle& handle = m_fonts.try_emplace({font, pixelsPerEm}, nullptr, TTF_CloseFont).first->second;
        if (!handle) handle.reset(OpenFont(kFonts.at(font), pixelsPerEm));
        return handle.get();
    }

    const Glyph& Find(int font, char32_t character) {
        // The font fills the upper 32 bits and the character the lower: font 6 with U+0041 gives
        // 0x600000041. Entries are never erased, and an unordered_map keeps references to them
        // valid when it grows, so callers may hold on to the Glyph.
        const uint64_t key = static_cast<uint64_t>(font) << 32 | character;
        if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;
        TTF_Font* metrics = Open(font, kMetricPixelsPerEm);
        int advance = 0;
        TTF_GlyphMetrics32(metrics, character, nullptr, nullptr, nullptr, nullptr, &advance);
        const bool missing = !TTF_GlyphIsProvided32(metrics, character);
        return m_glyphs[key] = {font, character, static_cast<float>(advance) / kMetricPixelsPerEm, missing};
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    FontLibrary() { TTF_Init(); }
    ~FontLibrary() {
        // Members are destroyed only after this body, so the fonts are closed by hand while the
        // library is still running.
        m_fonts.clear();
        TTF_Quit();
    }

    static TTF_Font* OpenFont(std::string_view address, int pixelsPerEm) {
        const AssetFile file = content::Require(kFontKind, address);
        TTF_Font* font = TTF_OpenFont(file.path.c_str(), pixelsPerEm);
        if (!font) throw ContentError(SourceLocation(file.name), fmt::format("not a font: {}", TTF_GetError()));
        // Hinting would bend outlines to the pixel grid differently at each size, and the small
        // pictures would no longer match the large measures.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }

    std::map<std::pair<int, int>, Handle> m_fonts;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
};

}  // namespace

namespace ui {

void SetTextLanguage(std::string_view code) {
    Global<Language>().korean = code.starts_with("ko");
}

int FontVersion() {
    return Global<Language>().korean ? 1 : 0;
}

const Glyph& FindGlyph(FontFace face, char32_t character) {
    FontLibrary& library = FontLibrary::Get();
    if (face == FontFace::Heading) {
        // A character that the heading font lacks falls through to the serif font, 2 or 5 by
        // language. If that lacks it too, the result is marked missing.
        if (const Glyph& own = library.Find(kHeadingFont, character); !own.missing) return own;
    }
    return library.Find(static_cast<int>(face) + (Global<Language>().korean ? kFirstKoreanFont : 0), character);
}

float Kerning(const Glyph& left, const Glyph& right) {
    if (left.font != kHeadingFont || right.font != kHeadingFont) return 0.0f;
    TTF_Font* font = FontLibrary::Get().Open(left.font, kMetricPixelsPerEm);
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left.character, right.character)) /
           kMetricPixelsPerEm;
}

GlyphField RenderGlyph(const Glyph& glyph) {
    // 0.15625 em at 64 pixels per em is exactly 10 pixels, so the cast drops nothing.
    constexpr int kMargin = static_cast<int>(GlyphField::kReach * kFieldPixelsPerEm);
    TTF_Font* font = FontLibrary::Get().Open(glyph.font, kFieldPixelsPerEm);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, glyph.character, {255, 255, 255, 255}), SDL_FreeSurface);
    const auto coverage = [&](int x, int y) {
        // The pitch counts bytes, so the row is found in bytes before it is read as 32-bit pixels,
        // whose top byte is the alpha.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };

    glm::ivec2 min(INT_MAX);
    glm::ivec2 max(0);
    for (int y = 0; surface && y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (coverage(x, y) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    // Still 0 when there was no surface or no inked pixel, as for a space; `min` is then
    // meaningless and must not be used.
    if (max.x == 0) return {Picture(1, 1), {}};

    Picture picture(max.x - min.x + 2 * kMargin, max.y - min.y + 2 * kMargin);
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) picture.at(x - min.x + kMargin, y - min.y + kMargin)[3] = coverage(x, y);
    }
    MakeDistanceField(picture, kMargin);

    // The surface holds a whole line, so the ink's corner is placed by the glyph's own measures.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, glyph.character, &left, nullptr, nullptr, &top, nullptr);
    // SDL_ttf moves the pen right when the ink begins left of it: a `left` of -2 puts the pen at
    // 2.
    const Vector2 pen(std::max(0, -left), std::max(TTF_FontAscent(font), top));
    // Rows count downwards and the box upwards. With the base line at row 50 and the ink ending at
    // row 52, the box begins at 50 - 52 - 10 = -12 pixels, or -0.1875 em.
    const Vector2 lowerLeft(min.x - kMargin - pen.x, pen.y - max.y - kMargin);
    const Vector2 size(picture.width, picture.height);
    constexpr float kEmsPerPixel = 1.0f / kFieldPixelsPerEm;
    return {std::move(picture), {lowerLeft * kEmsPerPixel, (lowerLeft + size) * kEmsPerPixel}};
}

}  // namespace ui

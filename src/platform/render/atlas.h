#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/gl.h"
#include "platform/ui/font.h"
#include "platform/ui/sprite.h"

/// Sprites and glyphs packed into a few textures, with premultiplied opacity. Reach it as `gl::PerContext<Atlas>()`.
/// Looking something up may upload it, which changes the texture bound to unit 0. A region holds for one frame.
class Atlas {
public:
    struct Region {
        /// From a point of the picture, counted in fractions from its bottom left.
        Vector2 At(Vector2 fraction) const { return bottomLeft + (topRight - bottomLeft) * fraction; }

        const gl::Texture* texture = nullptr;
        Vector2 bottomLeft;
        Vector2 topRight;
    };

    /// The texture's opacity is the glyph's distance field (see `GlyphField`).
    struct GlyphRegion : Region {
        Rect box;  // in ems from the pen
    };

    /// Starts afresh when the textures have grown too many or the frame's scale has changed.
    void BeginFrame(float pixelsPerScreenPixel);
    /// Whether a frame at that scale keeps the textures.
    bool Keeps(float pixelsPerScreenPixel) const;

    /// One that only makes the pictures and glyphs that are looked up in it, needing no drawing context, and keeps
    /// them for the first atlas of that scale to take: so that the first frame's pictures are made while the
    /// window is still opening. Its regions lie in no texture.
    static Atlas Preparing(float pixelsPerScreenPixel);
    /// Lets go of whatever was prepared and not taken.
    static void ForgetPrepared();

    const Region& White();
    /// Sharp enough to be shown at `magnification` times its own size. A damaged file is logged once and drawn white.
    const Region& Find(const Sprite& sprite, float magnification = 1.0f);
    const GlyphRegion& Find(const Glyph& glyph);
    /// The picture that a preparing atlas made for `Find` with these arguments, left for it to take; null if none.
    const Picture* PreparedPicture(const Sprite& sprite, float magnification) const;

private:
    /// A stretch of a page's width, filled from the top down to `y`.
    struct Step {
        int x;
        int y;
        int width;
    };

    struct Page {
        gl::Texture* texture;
        std::vector<Step> skyline;  // left to right, across the whole width
    };

    struct Place {
        gl::Texture* texture;
        glm::ivec2 corner;  // top left
    };

    struct Prepared;
    static Prepared& prepared();

    Region Add(const Picture& picture);
    /// Where a picture of that size goes: on the page where it reaches least far down, beside what is there already.
    Place PlaceFor(int width, int height);
    /// Where the top left of a picture of that size lies lowest on a page: the corner and how far down the picture
    /// then reaches. None where it does not fit.
    static std::optional<std::pair<glm::ivec2, int>> Lowest(const std::vector<Step>& skyline, int width, int height);
    /// The skyline once a picture of that width reaches down to `bottom` from `x`.
    static std::vector<Step> Raised(const std::vector<Step>& skyline, int x, int width, int bottom);
    gl::Texture& NewTexture(int width, int height);

    std::vector<std::unique_ptr<gl::Texture>> m_textures;
    std::vector<Page> m_pages;
    size_t m_texels = 0;
    float m_scale = 1.0f;
    bool m_preparing = false;
    Region m_white;
    std::unordered_map<std::string, std::map<int, Region>> m_sprites;  // by file, then by doubling of the size
    std::unordered_map<const Glyph*, GlyphRegion> m_glyphs;
};

#include "platform/render/atlas.h"

#include "platform/core/log.h"
#include "platform/render/sprite_raster.h"

namespace {

// A page is resident in full from its first picture, with software drawing as with a card, so pages are small.
constexpr int kPageSize = 1024;
constexpr int kLargestPacked = 512;
constexpr int kLargestPicture = 2048;
constexpr size_t kTexelBudget = size_t{6} * kLargestPicture * kLargestPicture;
constexpr int kFewestDoublings = -4;
constexpr int kMostDoublings = 3;
constexpr float kAcceptedBlur = 0.15f;  // doublings by which a picture may be enlarged before it is made anew

/// The picture with its outermost pixels repeated once more, so that filtering never reaches a neighbour.
Picture Bordered(const Picture& picture) {
    Picture bordered(picture.width + 2, picture.height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        for (int x = 0; x < bordered.width; ++x) {
            bordered.at(x, y) =
                picture.at(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
        }
    }
    return bordered;
}

/// How many times the picture is made twice as large as its own size at the atlas's scale. A soft picture stretched
/// over the whole screen would otherwise be drawn at full screen size, for nothing seen.
int Doublings(const Sprite& sprite, float magnification) {
    const float wanted = std::ceil(std::log2(std::max(magnification, 1e-3f)) - kAcceptedBlur);
    const int most = sprite.soft ? 0 : kMostDoublings;
    return static_cast<int>(std::clamp<float>(wanted, kFewestDoublings, most));
}

}  // namespace

/// What a preparing atlas made, until an atlas of its scale takes it.
struct Atlas::Prepared {
    float scale = 0.0f;
    std::map<std::pair<std::string, int>, Picture> sprites;  // by file and doubling
    std::unordered_map<const Glyph*, GlyphField> glyphs;
};

Atlas::Prepared& Atlas::prepared() {
    return Global<Prepared>();
}

Atlas Atlas::Preparing(float pixelsPerScreenPixel) {
    Atlas atlas;
    atlas.m_scale = pixelsPerScreenPixel;
    atlas.m_preparing = true;
    if (prepared().scale != pixelsPerScreenPixel) prepared() = {.scale = pixelsPerScreenPixel};
    return atlas;
}

bool Atlas::Keeps(float pixelsPerScreenPixel) const {
    return m_texels <= kTexelBudget && m_scale == pixelsPerScreenPixel;
}

void Atlas::BeginFrame(float pixelsPerScreenPixel) {
    if (Keeps(pixelsPerScreenPixel)) return;
    *this = Atlas();
    m_scale = pixelsPerScreenPixel;
}

const Atlas::Region& Atlas::White() {
    if (!m_white.texture && !m_preparing) m_white = Add(Picture(1, 1, {255, 255, 255, 255}));
    return m_white;
}

const Atlas::Region& Atlas::Find(const Sprite& sprite, float magnification) {
    const int doublings = Doublings(sprite, magnification);
    Region& region = m_sprites[sprite.file.path.native()][doublings];
    if (region.texture || (m_preparing && region.bottomLeft != region.topRight)) return region;
    try {
        std::map<std::pair<std::string, int>, Picture>& made = prepared().sprites;
        const auto key = std::pair(sprite.file.path.native(), doublings);
        if (auto ready = made.find(key); ready != made.end() && prepared().scale == m_scale) {
            region = Add(ready->second);
            made.erase(ready);
            return region;
        }
        const float scale = std::ldexp(m_scale, doublings);
        std::optional<Picture> baked = sprite_raster::FromBaked(sprite, scale);
        Picture picture = baked ? std::move(*baked) : sprite_raster::Draw(sprite, scale);
        if (m_preparing) {
            made.insert_or_assign(key, std::move(picture));
            region = {nullptr, {0, 0}, {1, 1}};
        } else {
            region = Add(picture);
        }
    } catch (const std::runtime_error& error) {
        // A preparing atlas leaves the error for the frame that draws the picture to tell.
        if (m_preparing) return region = {nullptr, {0, 0}, {1, 1}};
        Log::Error("{}", error.what());
        region = White();
    }
    return region;
}

const Atlas::GlyphRegion& Atlas::Find(const Glyph& glyph) {
    GlyphRegion& region = m_glyphs[&glyph];
    if (region.texture || (m_preparing && region.box.size() != Vector2())) return region;
    std::unordered_map<const Glyph*, GlyphField>& made = prepared().glyphs;
    if (m_preparing) {
        auto ready = made.find(&glyph);
        if (ready == made.end()) ready = made.emplace(&glyph, ui::RenderGlyph(glyph)).first;
        region.box = ready->second.box;
    } else if (auto ready = made.find(&glyph); ready != made.end()) {
        region = {Add(ready->second.picture), ready->second.box};
        made.erase(ready);
    } else {
        const GlyphField field = ui::RenderGlyph(glyph);
        region = {Add(field.picture), field.box};
    }
    return region;
}

const Picture* Atlas::PreparedPicture(const Sprite& sprite, float magnification) const {
    if (prepared().scale != m_scale) return nullptr;
    const auto made = prepared().sprites.find(std::pair(sprite.file.path.native(), Doublings(sprite, magnification)));
    return made == prepared().sprites.end() ? nullptr : &made->second;
}

void Atlas::ForgetPrepared() {
    if (!prepared().sprites.empty() || !prepared().glyphs.empty()) prepared() = {};
}

Atlas::Region Atlas::Add(const Picture& picture) {
    if (std::max(picture.width, picture.height) > kLargestPacked) {
        const gl::Texture& own = NewTexture(picture.width, picture.height);
        own.Write(0, 0, picture);
        return {&own, {0, 1}, {1, 0}};
    }
    const Picture bordered = Bordered(picture);
    const Place place = PlaceFor(bordered.width, bordered.height);
    place.texture->Write(place.corner.x, place.corner.y, bordered);
    const Vector2 topLeft(place.corner + 1);
    constexpr float kTexel = 1.0f / kPageSize;
    return {place.texture, (topLeft + Vector2(0, picture.height)) * kTexel,
            (topLeft + Vector2(picture.width, 0)) * kTexel};
}

// Pictures of many sizes come and none goes before the whole atlas does, so a page is filled by its skyline: each
// picture lies as high as it can, and the pages stay few (a page is resident in full from its first picture).
Atlas::Place Atlas::PlaceFor(int width, int height) {
    Page* best = nullptr;
    std::optional<std::pair<glm::ivec2, int>> lowest;
    for (Page& page : m_pages) {
        const auto found = Lowest(page.skyline, width, height);
        if (found && (!lowest || found->second < lowest->second)) {
            best = &page;
            lowest = found;
        }
    }
    if (!best) {
        best = &m_pages.emplace_back(Page{&NewTexture(kPageSize, kPageSize), {{0, 0, kPageSize}}});
        lowest = Lowest(best->skyline, width, height);
    }
    const glm::ivec2 corner = lowest->first;
    best->skyline = Raised(best->skyline, corner.x, width, lowest->second);
    return {best->texture, corner};
}

std::optional<std::pair<glm::ivec2, int>> Atlas::Lowest(const std::vector<Step>& skyline, int width, int height) {
    std::optional<std::pair<glm::ivec2, int>> lowest;
    for (size_t first = 0; first < skyline.size() && skyline[first].x + width <= kPageSize; ++first) {
        const int x = skyline[first].x;
        int y = 0;
        for (size_t step = first; step < skyline.size() && skyline[step].x < x + width; ++step) {
            y = std::max(y, skyline[step].y);
        }
        if (y + height <= kPageSize && (!lowest || y + height < lowest->second)) {
            lowest = {{glm::ivec2(x, y), y + height}};
        }
    }
    return lowest;
}

std::vector<Atlas::Step> Atlas::Raised(const std::vector<Step>& skyline, int x, int width, int bottom) {
    std::vector<Step> raised;
    const auto add = [&](Step step) {
        if (step.width <= 0) return;
        if (!raised.empty() && raised.back().y == step.y) {
            raised.back().width += step.width;
        } else {
            raised.push_back(step);
        }
    };
    bool added = false;
    for (const Step& step : skyline) {
        const int end = step.x + step.width;
        if (step.x < x) add({step.x, step.y, std::min(end, x) - step.x});
        if (!added && end > x) {
            add({x, bottom, width});
            added = true;
        }
        if (end > x + width) {
            const int from = std::max(step.x, x + width);
            add({from, step.y, end - from});
        }
    }
    return raised;
}

gl::Texture& Atlas::NewTexture(int width, int height) {
    m_texels += static_cast<size_t>(width) * height;
    return *m_textures.emplace_back(std::make_unique<gl::Texture>(width, height));
}

#pragma once

#include "platform/content/assets.h"
#include "platform/core/math.h"

/// A picture under pictures/. Loading reads only its measures; its pixels are made when it is first drawn.
struct Sprite {
    static constexpr AssetKind kKind{"pictures", ".svg", ".png"};
    static Asset<Sprite> Load(const AssetFile& file);

    /// The last part of the address.
    std::string name() const;

    AssetFile file;
    Vector2 size;    // in screen pixels
    Vector4 border;  // left, bottom, right, top: the part that is not stretched; an SVG gives it as `data-slice`
    /// Without edges (a glow, a vignette), so that stretched it looks as drawn larger: it is never drawn larger than
    /// its own size. An SVG says so with `data-soft`.
    bool soft = false;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/picture.h"
#include "platform/ui/sprite.h"

/// How a sprite becomes pixels, with premultiplied opacity: drawn from its file, or taken from the rasters that the
/// bake drew of an SVG ahead, so that a start draws no large picture. Needs no window.
namespace sprite_raster {

/// The bake draws an SVG at its own size and at a half, a quarter and an eighth of it, the divisors 1, 2, 4 and 8,
/// while its longer side keeps at least `kSmallestBakedSide` pixels: smaller ones draw quickly from the file.
constexpr int kLevels = 4;
constexpr float kSmallestBakedSide = 64.0f;
inline constexpr AssetKind kKind{"rasters", ".raster"};

/// At `scale` times the sprite's size, no larger than the largest picture.
Picture Draw(const Sprite& sprite, float scale);

/// The address of a baked raster: "title/cemetery@4" for the quarter of "pictures/title/cemetery.svg".
std::string Address(std::string_view spriteAddress, int divisor);

/// The same picture as `Draw`, from the smallest baked raster at least as large, shrunk to the size where that is
/// needed. None when the sprite is not an SVG, is shown larger than its own size, or has no raster from the same
/// content as its file (a downloaded picture is never shown through the raster of the one that it replaces).
std::optional<Picture> FromBaked(const Sprite& sprite, float scale);

/// A raster file: a small header, then each pixel as a run of the last, a recently seen one, a small step from the
/// last or itself whole. It keeps pictures drawn from shapes nearly as small as a PNG, and reads many times faster.
std::string Encode(const Picture& picture);
/// Throws, naming the file, when the bytes are not a whole raster.
Picture Decode(std::string_view bytes, std::string_view fileName);

/// Each pixel the average of the part of the picture that it covers. Premultiplied pictures only; never enlarges.
Picture Shrink(const Picture& picture, int width, int height);

}  // namespace sprite_raster

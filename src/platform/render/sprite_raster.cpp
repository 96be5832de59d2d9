/*
 * Produces a sprite's premultiplied pixels in two ways: `Draw` loads the picture file and halves
 * it while it is far too large, and `FromBaked` decodes a raster drawn ahead and shrinks it. Both
 * take the wanted size from `SizeAt`. `Encode` and `Decode` mirror each other: they start from the
 * same last pixel and the same empty table of recent pixels, and update both at the same points. A
 * change to a code, to `Slot` or to a starting value must therefore be made on both sides, and it
 * makes existing rasters unreadable or wrong.
 */
#include "platform/render/sprite_raster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "platform/content/catalogue.h"
#include "platform/core/files.h"

namespace sprite_raster {
namespace {

// The step from one byte to the next, wrapped into -128..127 as the decoder adds it back modulo 256.
int WrappedStep(uint8_t to, uint8_t from) {
    // From 250 to 3 the step is 9: -247 + 128 is -119, which the mask turns into 137, less 128.
    // The decoder gets 259, which wraps to 3.
    return ((to - from + 128) & 0xFF) - 128;
}

// Limits both what is drawn and what is decoded.
constexpr int kLargestPicture = 2048;

// The average is right only for premultiplied pixels. Adding 2 rounds to the nearest, and an odd
// last row or column is dropped.
Picture Halved(const Picture& picture) {
    Picture half(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const auto at = [&](int dx, int dy) { return picture.at(2 * x + dx, 2 * y + dy)[channel]; };
                half.at(x, y)[channel] = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
            }
        }
    }
    return half;
}

// A sprite of 4096 by 1024 at scale 1 is held to 0.5, and so to 2048 by 512.
float Clamped(const Sprite& sprite, float scale) {
    return std::min(scale, kLargestPicture / std::max(sprite.size.x, sprite.size.y));
}

// Each side keeps at least one pixel, however small the scale.
glm::ivec2 SizeAt(const Sprite& sprite, float scale) {
    return glm::ivec2(glm::max(glm::round(sprite.size * Clamped(sprite, scale)), 1.0f));
}

/// For each pixel of a row `to` long, the pixels of a row `from` long that it covers, with the share of each: the
/// `count[i]` pixels from `first[i]` on, weighed by `weights[i * stride ...]`.
struct Spans {
    // The stride has one place more than the step rounded up, because a span that begins inside a
    // pixel can touch one more. From 5 to 2 the step is 2.5: the first result takes pixels 0, 1
    // and 2 with shares 0.4, 0.4 and 0.2, the second takes 2, 3 and 4 with 0.2, 0.4 and 0.4.
    Spans(int from, int to) : first(to), count(to), stride(static_cast<int>(std::ceil(double(from) / to)) + 1) {
        weights.resize(static_cast<size_t>(to) * stride);
        const double step = static_cast<double>(from) / to;
        for (int i = 0; i < to; ++i) {
            const double begin = i * step;
            const double end = (i + 1) * step;
            first[i] = static_cast<int>(begin);
            // The test against `from` keeps a rounded-up `end` from reaching past the row.
            for (int source = first[i]; source < from && source < end; ++source) {
                const double covered = std::min<double>(source + 1, end) - std::max<double>(source, begin);
                weights[static_cast<size_t>(i) * stride + count[i]++] = static_cast<float>(covered / step);
            }
        }
    }

    std::vector<int> first;
    std::vector<int> count;
    int stride;
    std::vector<float> weights;
};

constexpr std::string_view kMagic = "GLR1";
constexpr size_t kHeaderSize = 12;
constexpr int kRecentPixels = 64;
// A run is stored less one, so 62 gives 0xFD. Runs of 63 and 64 would collide with `kColour` and
// `kWhole`.
constexpr int kLongestRun = 62;
constexpr uint8_t kRecent = 0x00;  // 00iiiiii: a recently seen pixel
constexpr uint8_t kStep = 0x40;    // 01rrggbb: each colour changed by -2 to 1, the opacity kept
constexpr uint8_t kGreen = 0x80;   // 10gggggg rrrrbbbb: green by -32 to 31, red and blue by -8 to 7 beside it
constexpr uint8_t kRun = 0xC0;     // 11nnnnnn: the last pixel 1 to 62 times more
constexpr uint8_t kColour = 0xFE;  // then red, green, blue
constexpr uint8_t kWhole = 0xFF;   // then red, green, blue, opacity
constexpr uint8_t kOpMask = 0xC0;

// Different pixels may share a slot, where the later one replaces the earlier. The result fits the
// six free bits of `kRecent`.
int Slot(const Picture::Pixel& pixel) {
    return (pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % kRecentPixels;
}

// Lowest byte first, whatever the machine's own order: 300 becomes 2C 01 00 00.
void PutNumber(std::string& bytes, uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(number >> shift & 0xFF));
}

uint32_t NumberAt(std::string_view bytes, size_t at) {
    uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
    return number;
}

}  // namespace

std::string Encode(const Picture& picture) {
    std::string bytes(kMagic);
    PutNumber(bytes, picture.width);
    PutNumber(bytes, picture.height);
    std::array<Picture::Pixel, kRecentPixels> recent{};
    Picture::Pixel last{0, 0, 0, 255};
    int run = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const Picture::Pixel& pixel = picture.pixels[i];
        if (pixel == last) {
            // A run is written when it reaches its limit or the picture ends, as no later pixel
            // would then close it.
            if (++run == kLongestRun || i + 1 == picture.pixels.size()) {
                bytes.push_back(static_cast<char>(kRun | (run - 1)));
                run = 0;
            }
            continue;
        }
        // The waiting run must go out before the pixel that ended it, since the decoder fills in
        // order.
        if (run > 0) {
            bytes.push_back(static_cast<char>(kRun | (run - 1)));
            run = 0;
        }
        const int slot = Slot(pixel);
        // The table starts zeroed, so a fully transparent black pixel is found in slot 0 even at
        // its first appearance.
        if (recent[slot] == pixel) {
            bytes.push_back(static_cast<char>(kRecent | slot));
        } else {
            recent[slot] = pixel;
            const int red = WrappedStep(pixel[0], last[0]);
            const int green = WrappedStep(pixel[1], last[1]);
            const int blue = WrappedStep(pixel[2], last[2]);
            const int redBeside = red - green;
            const int blueBeside = blue - green;
            // The shorter codes below carry no opacity, so any change of it needs the whole pixel.
            if (pixel[3] != last[3]) {
                bytes.push_back(static_cast<char>(kWhole));
                bytes.append(reinterpret_cast<const char*>(pixel.data()), 4);
            } else if (red >= -2 && red <= 1 && green >= -2 && green <= 1 && blue >= -2 && blue <= 1) {
                // Steps of 1, 0 and -1 are stored as 3, 2 and 1, which gives the byte 0x79.
                bytes.push_back(static_cast<char>(kStep | (red + 2) << 4 | (green + 2) << 2 | (blue + 2)));
            } else if (green >= -32 && green <= 31 && redBeside >= -8 && redBeside <= 7 && blueBeside >= -8 &&
                       blueBeside <= 7) {
                // With steps of red 12, green 10 and blue 7, red lies 2 and blue -3 beside green,
                // and the bytes are 0xAA and 0xA5.
                bytes.push_back(static_cast<char>(kGreen | (green + 32)));
                bytes.push_back(static_cast<char>((redBeside + 8) << 4 | (blueBeside + 8)));
            } else {
                bytes.push_back(static_cast<char>(kColour));
                bytes.append(reinterpret_cast<const char*>(pixel.data()), 3);
            }
        }
        last = pixel;
    }
    return bytes;
}

Picture Decode(std::string_view bytes, std::string_view fileName) {
    const auto damaged = [&] { return std::runtime_error(fmt::format("{}: not a whole raster", fileName)); };
    if (bytes.size() < kHeaderSize || !bytes.starts_with(kMagic)) throw damaged();
    const uint32_t width = NumberAt(bytes, 4);
    const uint32_t height = NumberAt(bytes, 8);
    // Checked before the pixels are allocated, so a damaged header cannot ask for a huge picture.
    if (width == 0 || height == 0 || width > kLargestPicture || height > kLargestPicture) throw damaged();
    Picture picture(static_cast<int>(width), static_cast<int>(height));
    std::array<Picture::Pixel, kRecentPixels> recent{};
    Picture::Pixel pixel{0, 0, 0, 255};
    size_t at = kHeaderSize;
    // Every byte after the header is read through here, so a file that is cut short throws instead
    // of being read past its end.
    const auto next = [&] {
        if (at >= bytes.size()) throw damaged();
        return static_cast<uint8_t>(bytes[at++]);
    };
    for (size_t i = 0; i < picture.pixels.size();) {
        const uint8_t op = next();
        // These two share their top bits with `kRun` and must be tested before the masks.
        if (op == kWhole || op == kColour) {
            for (int channel = 0; channel < (op == kWhole ? 4 : 3); ++channel) pixel[channel] = next();
        } else if ((op & kOpMask) == kRecent) {
            // The top bits of `kRecent` are zero, so the code itself is the index, below 64.
            pixel = recent[op];
        } else if ((op & kOpMask) == kStep) {
            pixel[0] = static_cast<uint8_t>(pixel[0] + (op >> 4 & 3) - 2);
            pixel[1] = static_cast<uint8_t>(pixel[1] + (op >> 2 & 3) - 2);
            pixel[2] = static_cast<uint8_t>(pixel[2] + (op & 3) - 2);
        } else if ((op & kOpMask) == kGreen) {
            const int green = (op & 0x3F) - 32;
            const uint8_t beside = next();
            pixel[0] = static_cast<uint8_t>(pixel[0] + green + (beside >> 4) - 8);
            pixel[1] = static_cast<uint8_t>(pixel[1] + green);
            pixel[2] = static_cast<uint8_t>(pixel[2] + green + (beside & 0x0F) - 8);
        } else {
            const size_t run = (op & 0x3F) + 1;
            // Tested before filling, as the run could otherwise write beyond the picture.
            if (i + run > picture.pixels.size()) throw damaged();
            std::fill_n(picture.pixels.begin() + static_cast<ptrdiff_t>(i), run, pixel);
            i += run;
            continue;
        }
        // Runs skip this, just as they leave the table alone in `Encode`.
        recent[Slot(pixel)] = pixel;
        picture.pixels[i++] = pixel;
    }
    return picture;
}

// The size guides only an SVG; another file loads at its own size. One 1000 pixels square, wanted
// at 200, is halved to 500 and 250 and stays there. Opacity is multiplied in first, so that the
// averages do not pick up the colour of transparent pixels.
Picture Draw(const Sprite& sprite, float scale) {
    const glm::ivec2 size = SizeAt(sprite, scale);
    Picture picture = Picture::Load(sprite.file.path, size.x, size.y);
    picture.Premultiply();
    while (picture.width >= 2 * size.x && picture.height >= 2 * size.y) picture = Halved(picture);
    return picture;
}

std::string Address(std::string_view spriteAddress, int divisor) {
    return fmt::format("{}@{}", spriteAddress, divisor);
}

std::optional<Picture> FromBaked(const Sprite& sprite, float scale) {
    const std::string& name = sprite.file.name;
    const std::string_view folder = "pictures/";
    const std::string_view extension = ".svg";
    if (!name.starts_with(folder) || !name.ends_with(extension)) return std::nullopt;
    const std::string path = sprite.file.path.generic_string();
    if (!path.ends_with(name)) return std::nullopt;
    // For "/game/pictures/a/b.svg" with the name "pictures/a/b.svg", the root is "/game/" and the
    // address "a/b".
    const std::string_view root = std::string_view(path).substr(0, path.size() - name.size());
    const std::string address = name.substr(folder.size(), name.size() - folder.size() - extension.size());

    const glm::ivec2 wanted = SizeAt(sprite, scale);
    // Runs from the smallest raster up, so the first that is large enough is the cheapest to
    // decode. For an SVG of 512 by 512 wanted at 100, the eighth has 64 and is passed over, and
    // the quarter with 128 is shrunk.
    for (int level = kLevels - 1; level >= 0; --level) {
        const int divisor = 1 << level;
        const Vector2 baked = glm::max(glm::round(sprite.size / static_cast<float>(divisor)), 1.0f);
        if (std::max(baked.x, baked.y) < kSmallestBakedSide || baked.x < wanted.x || baked.y < wanted.y) continue;
        const std::optional<AssetFile> file = content::Locate(kKind, Address(address, divisor));
        // A raster of other content, which lies earlier in the search, was not drawn from this file.
        if (!file || file->path.generic_string() != fmt::format("{}{}", root, file->name)) return std::nullopt;
        const Picture picture = Decode(files::Read(file->path), file->name);
        // A raster whose size does not follow from the sprite's present size is not used.
        if (picture.width != static_cast<int>(baked.x) || picture.height != static_cast<int>(baked.y)) {
            return std::nullopt;
        }
        return Shrink(picture, wanted.x, wanted.y);
    }
    return std::nullopt;
}

Picture Shrink(const Picture& picture, int width, int height) {
    width = std::min(width, picture.width);
    height = std::min(height, picture.height);
    if (width == picture.width && height == picture.height) return picture;

    // The share of a source pixel is the product of its shares across and down, so each direction
    // can be weighed by itself.
    const Spans across(picture.width, width);
    const Spans down(picture.height, height);
    // A row at a time, so that nothing as large as the picture is held besides it. A source row shrunk across is
    // kept for the next row of the result, which may cover it too.
    std::vector<float> shrunkAcross(static_cast<size_t>(width) * 4);
    std::vector<float> sum(static_cast<size_t>(width) * 4);
    int rowShrunk = -1;
    const auto shrinkAcross = [&](int sourceY) {
        // Notes the row and tests it in one step. When 5 rows become 2, source row 2 ends the
        // first result and begins the second, but is shrunk only once.
        if (std::exchange(rowShrunk, sourceY) == sourceY) return;
        const Picture::Pixel* row = &picture.at(0, sourceY);
        for (int x = 0; x < width; ++x) {
            const Picture::Pixel* pixel = row + across.first[x];
            const float* weight = &across.weights[static_cast<size_t>(x) * across.stride];
            float r = 0.0f;
            float g = 0.0f;
            float b = 0.0f;
            float a = 0.0f;
            for (int i = 0; i < across.count[x]; ++i) {
                r += static_cast<float>(pixel[i][0]) * weight[i];
                g += static_cast<float>(pixel[i][1]) * weight[i];
                b += static_cast<float>(pixel[i][2]) * weight[i];
                a += static_cast<float>(pixel[i][3]) * weight[i];
            }
            float* out = &shrunkAcross[static_cast<size_t>(x) * 4];
            out[0] = r;
            out[1] = g;
            out[2] = b;
            out[3] = a;
        }
    };

    Picture shrunk(width, height);
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (int i = 0; i < down.count[y]; ++i) {
            shrinkAcross(down.first[y] + i);
            const float weight = down.weights[static_cast<size_t>(y) * down.stride + i];
            for (size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += shrunkAcross[channel] * weight;
        }
        uint8_t* out = shrunk.at(0, y).data();
        for (size_t channel = 0; channel < sum.size(); ++channel) {
            // Adding a half rounds to the nearest. The limit matters because the float shares may
            // add up to slightly more than one, and the sum must not exceed a byte.
            out[channel] = static_cast<uint8_t>(std::min(sum[channel] + 0.5f, 255.0f));
        }
    }
    return shrunk;
}

}  // namespace sprite_raster

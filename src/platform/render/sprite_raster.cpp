#include "platform/render/sprite_raster.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "platform/content/catalogue.h"

namespace sprite_raster {
namespace {

constexpr int kLargestPicture = 2048;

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

float Clamped(const Sprite& sprite, float scale) {
    return std::min(scale, kLargestPicture / std::max(sprite.size.x, sprite.size.y));
}

glm::ivec2 SizeAt(const Sprite& sprite, float scale) {
    return glm::ivec2(glm::max(glm::round(sprite.size * Clamped(sprite, scale)), 1.0f));
}

/// For each pixel of a row `to` long, the pixels of a row `from` long that it covers, with the share of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(to);
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step;
        const double end = (i + 1) * step;
        Span& span = spans[i];
        span.first = static_cast<int>(begin);
        for (int source = span.first; source < from && source < end; ++source) {
            const double covered = std::min<double>(source + 1, end) - std::max<double>(source, begin);
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

}  // namespace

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
    const std::string_view root = std::string_view(path).substr(0, path.size() - name.size());
    const std::string address = name.substr(folder.size(), name.size() - folder.size() - extension.size());

    const glm::ivec2 wanted = SizeAt(sprite, scale);
    for (int level = kLevels - 1; level >= 0; --level) {
        const int divisor = 1 << level;
        const Vector2 baked = glm::max(glm::round(sprite.size / static_cast<float>(divisor)), 1.0f);
        if (std::max(baked.x, baked.y) < kSmallestBakedSide || baked.x < wanted.x || baked.y < wanted.y) continue;
        const std::optional<AssetFile> file = content::Locate(kKind, Address(address, divisor));
        // A raster of other content, which lies earlier in the search, was not drawn from this file.
        if (!file || file->path.generic_string() != fmt::format("{}{}", root, file->name)) return std::nullopt;
        const Picture picture = Picture::Load(file->path);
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

    const std::vector<Span> across = Spans(picture.width, width);
    const std::vector<Span> down = Spans(picture.height, height);
    std::vector<glm::vec4> row(static_cast<size_t>(width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < width; ++x) {
            glm::vec4 sum(0.0f);
            const Span& span = across[x];
            for (size_t i = 0; i < span.weights.size(); ++i) {
                const Picture::Pixel& pixel = picture.at(span.first + static_cast<int>(i), y);
                sum += glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * span.weights[i];
            }
            row[static_cast<size_t>(y) * width + x] = sum;
        }
    }
    Picture shrunk(width, height);
    for (int y = 0; y < height; ++y) {
        const Span& span = down[y];
        for (int x = 0; x < width; ++x) {
            glm::vec4 sum(0.0f);
            for (size_t i = 0; i < span.weights.size(); ++i) {
                sum += row[static_cast<size_t>(span.first + static_cast<int>(i)) * width + x] * span.weights[i];
            }
            const glm::vec4 rounded = glm::min(sum + 0.5f, 255.0f);
            shrunk.at(x, y) = {static_cast<uint8_t>(rounded.r), static_cast<uint8_t>(rounded.g),
                               static_cast<uint8_t>(rounded.b), static_cast<uint8_t>(rounded.a)};
        }
    }
    return shrunk;
}

}  // namespace sprite_raster

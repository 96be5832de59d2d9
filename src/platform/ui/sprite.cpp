/*
 * Finds a picture's size, and for an SVG its border and softness, without decoding any pixels.
 * `Load` chooses the reader by the file's extension. A reader that does not recognise its input
 * leaves the size at zero, and the range check in `Load` then refuses the file.
 */
#include "platform/ui/sprite.h"

#include <sstream>

#include "platform/core/files.h"

namespace {

constexpr float kLargestSide = 8192.0f;

std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    std::vector<float> numbers;
    for (size_t at = tag.find(attribute); at != std::string_view::npos; at = tag.find(attribute, at + 1)) {
        const size_t after = at + attribute.size();
        // The space required before the name keeps `width` from matching inside `stroke-width`.
        // The tag starts with `<svg`, so a match is never at 0 and `at - 1` is valid.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || after + 2 > tag.size() || tag[after] != '=')
            continue;
        // The character after the equals sign is taken as the quote, so both kinds work. Without a
        // closing one the count is huge, and `substr` stops at the end of the tag.
        std::string value(tag.substr(after + 2, tag.find(tag[after + 1], after + 2) - after - 2));
        std::replace(value.begin(), value.end(), ',', ' ');
        std::istringstream stream(value);
        for (float number = 0; stream >> number;) numbers.push_back(number);
        break;
    }
    return numbers;
}

bool HasAttribute(std::string_view tag, std::string_view attribute) {
    for (size_t at = tag.find(attribute); at != std::string_view::npos; at = tag.find(attribute, at + 1)) {
        const size_t after = at + attribute.size();
        // The name alone is enough; a value after it is not read.
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])) &&
            (after == tag.size() || tag[after] == '=' || std::isspace(static_cast<unsigned char>(tag[after])))) {
            return true;
        }
    }
    return false;
}

void MeasureSvg(Sprite& sprite, std::string_view text) {
    const size_t begin = text.find("<svg");
    if (begin == std::string_view::npos || text.find("</svg>") == std::string_view::npos) return;
    const std::string_view tag = text.substr(begin, text.find('>', begin) - begin);

    const std::vector<float> width = NumbersOf(tag, "width");
    const std::vector<float> height = NumbersOf(tag, "height");
    const std::vector<float> viewBox = NumbersOf(tag, "viewBox");
    // Width and height count only as a pair. Otherwise `0 0 64 32` in the viewBox gives 64 by 32.
    if (!width.empty() && !height.empty()) {
        sprite.size = {width[0], height[0]};
    } else if (viewBox.size() == 4) {
        sprite.size = {viewBox[2], viewBox[3]};
    }

    const std::vector<float> slice = NumbersOf(tag, "data-slice");
    if (slice.size() == 1) {
        sprite.border = Vector4(slice[0]);
    } else if (slice.size() == 4) {
        sprite.border = {slice[0], slice[1], slice[2], slice[3]};
    } else if (!slice.empty()) {
        throw ContentError({sprite.file.name}, "data-slice takes one number, or four: left, bottom, right, top");
    }
    sprite.soft = HasAttribute(tag, "data-soft");
}

void MeasurePng(Sprite& sprite, std::string_view bytes) {
    constexpr size_t kWidthAt = 16;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < kWidthAt + 8) return;
    const auto number = [&](size_t at) {
        uint32_t value = 0;
        // The most significant byte comes first: 0, 0, 1, 0 gives 256. Without the cast, a byte
        // from 0x80 up would be negative where `char` is signed, and would fill the upper bits.
        for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
        return value;
    };
    sprite.size = Vector2(number(kWidthAt), number(kWidthAt + 4));
}

}  // namespace

Asset<Sprite> Sprite::Load(const AssetFile& file) {
    auto sprite = std::make_shared<Sprite>(Sprite{.file = file});
    (file.path.extension() == ".svg" ? MeasureSvg : MeasurePng)(*sprite, files::Read(file.path));

    const Vector2 size = sprite->size;
    if (std::min(size.x, size.y) < 1.0f || std::max(size.x, size.y) > kLargestSide) {
        throw ContentError({file.name}, "not a picture with a usable width and height");
    }
    if (sprite->border.x + sprite->border.z > size.x || sprite->border.y + sprite->border.w > size.y) {
        throw ContentError({file.name}, "data-slice is larger than the picture");
    }
    return sprite;
}

std::string Sprite::name() const {
    return file.path.stem().string();
}

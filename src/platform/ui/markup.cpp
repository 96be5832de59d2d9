/*
 * Turns text with inline tags into a flat list of characters, each carrying the style in force
 * where it stands. `ParseMarkup` takes either one tag or one UTF-8 character off the front of the
 * text at a time: tags change the stacks in `OpenTags`, and characters copy the tops of those
 * stacks. The results point into the caller's text, which must outlive them.
 */
#include "platform/ui/markup.h"

#include <bit>
#include <charconv>

#include "platform/ui/text_layout.h"

namespace ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"white", "#FFFFFF"}, {"black", "#000000"},  {"grey", "#808080"},   {"red", "#FF4A3D"},    {"green", "#5FD35F"},
        {"blue", "#5A9BFF"},  {"yellow", "#FFE14D"}, {"orange", "#FFA030"}, {"purple", "#B878FF"}, {"cyan", "#4DE1E1"}};
    for (const auto& [name, code] : kNamed) {
        if (text == name) return Color::Parse(code);
    }
    return Color::Parse(text);
}

// Each kind of tag keeps its own stack or count, so tags of different kinds may overlap without
// nesting.
struct OpenTags {
    /// False for what is not a tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            // A stray closing tag is swallowed; below zero, it would cancel the next `<b>`.
            bold = std::max(0, bold - 1);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag.starts_with("color=")) {
            const std::optional<Color> color = ParseColor(tag.substr(6));
            if (!color) return false;
            colors.push_back(*color);
        } else if (tag.starts_with("size=")) {
            float size = 0.0f;
            const char* end = tag.data() + tag.size();
            // The number must reach the end of the tag, so `size=12px` is refused. An overflowing
            // number leaves `size` at 0 and is refused too, and the negated comparison also
            // catches NaN.
            if (std::from_chars(tag.data() + 5, end, size).ptr != end || !(size > 0.0f)) return false;
            sizes.push_back(size);
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
};

MarkedCharacter DecodeFirst(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    const size_t length = std::countl_one(lead);
    if (length == 0) return {lead, text.substr(0, 1)};
    // Only one byte is given up, so decoding resumes at the very next one.
    const MarkedCharacter broken{kReplacement, text.substr(0, 1)};
    if (length == 1 || length > 4 || length > text.size()) return broken;
    // The shift strips the length bits: for E2 82 AC the length is 3, the mask 0x0F, and the code
    // grows from 0x2 over 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return broken;
        code = code << 6 | (byte & 0x3F);
    }
    return {code, text.substr(0, length)};
}

}  // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    OpenTags tags;
    while (!text.empty()) {
        // When `Apply` refuses, the `<` is decoded below as an ordinary character and the rest
        // follows as text.
        if (const size_t end = text[0] == '<' ? text.find('>') : std::string_view::npos;
            end != std::string_view::npos && tags.Apply(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
            continue;
        }
        MarkedCharacter character = DecodeFirst(text);
        if (!tags.colors.empty()) character.color = tags.colors.back();
        if (!tags.sizes.empty()) character.size = tags.sizes.back();
        character.bold = tags.bold > 0;
        text.remove_prefix(character.bytes.size());
        // Dropped only after its bytes are removed from the text, so that the loop still advances.
        if (character.code != '\r') characters.push_back(character);
    }
    return characters;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (const MarkedCharacter& character : ParseMarkup(text)) plain += character.bytes;
    return plain;
}

}  // namespace ui

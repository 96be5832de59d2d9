/*
 * Converts between bytes and text in groups, three bytes to four letters of six bits each.
 * `Encode` also serves `Decode` as the final check, so a change to what it writes changes what is
 * accepted.
 */
#include "platform/services/base64.h"

#include <array>

namespace base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kNotInAlphabet = 0xFF;

// The inverse of the alphabet, built at compile time: 'A' gives 0 and '/' gives 63. '=' counts as
// foreign, so it is refused anywhere but in the padding.
constexpr std::array<uint8_t, 256> kValues = [] {
    std::array<uint8_t, 256> values{};
    values.fill(kNotInAlphabet);
    for (size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
    return values;
}();

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t j = 0; j < 3; ++j) group = group << 8 | (j < count ? static_cast<uint8_t>(bytes[i + j]) : 0u);
        // A group of `count` bytes fills `count` + 1 letters. The single byte "M" (0x4D) becomes
        // 0x4D0000, whose first letters are 19 and 16, giving "TQ==".
        for (size_t j = 0; j < 4; ++j) text += j <= count ? kAlphabet[group >> (18 - 6 * j) & 0x3F] : '=';
    }
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding only ends the text: one or two signs, after at least two letters.
        const size_t padding = last ? (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=') : 0;
        uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            const uint8_t value = j < 4 - padding ? kValues[static_cast<uint8_t>(text[i + j])] : 0;
            if (value == kNotInAlphabet) return std::nullopt;
            group = group << 6 | value;
        }
        // "TR==" also yields "M" here, but is refused below because "M" encodes to "TQ==".
        for (size_t j = 0; j < 3 - padding; ++j) bytes += static_cast<char>(group >> (16 - 8 * j) & 0xFF);
    }
    // Bits beyond the last byte must be zero, as `Encode` writes them.
    if (Encode(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace base64

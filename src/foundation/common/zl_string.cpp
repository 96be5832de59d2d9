/*
 * Measures and reshapes UTF-8 text for display. Characters are counted by their first bytes, so a
 * multibyte letter counts once and is not split by a line break.
 */
#include "foundation/common/zl_string.h"

#include <algorithm>

namespace {

constexpr int kLongLine = 18;
constexpr int kBreakAfter = 15;
constexpr int kDigitsInGroup = 3;

bool BeginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;  // UTF-8 continues a character with 10xxxxxx
}

}  // namespace

int ZLString::TextLength(std::string_view text) {
    int length = 0;
    bool inMarkup = false;
    for (const char byte : text) {
        if (byte == '<' || byte == '>') {
            // An opening bracket starts markup and a closing one ends it; neither is counted.
            // "<b>Hi</b>" has length 2.
            inMarkup = byte == '<';
        } else if (!inMarkup && BeginsCharacter(byte)) {
            ++length;
        }
    }
    return length;
}

std::string ZLString::TextLine(std::string_view text) {
    std::string broken(text);
    // Markup counts here, unlike in `TextLength`.
    if (std::count_if(text.begin(), text.end(), BeginsCharacter) < kLongLine) return broken;

    int characters = 0;
    // Finds the first byte of the 16th character, so the break falls between two whole characters.
    const auto next = std::find_if(broken.begin(), broken.end(),
                                   [&](char byte) { return BeginsCharacter(byte) && ++characters > kBreakAfter; });
    broken.insert(next, '\n');
    return broken;
}

std::string ZLString::Comma(int n) {
    std::string text = std::to_string(n);
    const int firstDigit = n < 0 ? 1 : 0;
    // Works from the right, so earlier positions stay valid after an insertion. Stopping at the
    // first digit keeps -123 from becoming "-,123".
    for (int at = static_cast<int>(text.size()) - kDigitsInGroup; at > firstDigit; at -= kDigitsInGroup) {
        text.insert(at, ",");
    }
    return text;
}

std::string ZLString::Unbreakable(std::string_view text) {
    std::string joined(text);
    for (size_t at; (at = joined.find(' ')) != std::string::npos;) joined.replace(at, 1, "\u00A0");
    return joined;
}

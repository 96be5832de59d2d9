/*
 * Checks that encoding and decoding undo each other and that decoding refuses anything but strict,
 * padded Base64.
 */
#include "platform/services/base64.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Base64, RoundTripsWithEveryPadding) {
    // The last case yields both special characters, + and /, and holds zero bytes, which the s
    // suffix keeps in the string.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\0\0"s, "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64::Encode(bytes), text);
        EXPECT_EQ(base64::Decode(text), bytes);
    }
}

TEST(Base64, RefusesOtherText) {
    // The text with four line breaks has a length divisible by four, so a check of the length
    // alone would let it pass.
    for (const char* text : {"Zg", "Zg=", "====", "Z=g=", "Zm9v\n\n\n\n", "    ", "Zm-v", "Zg==Zg=="}) {
        EXPECT_EQ(base64::Decode(text), std::nullopt) << text;
    }
}

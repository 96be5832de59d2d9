#pragma once

#include <string>
#include <string_view>

/// Text routines for the interface. They count characters, not bytes.
class ZLString {
public:
    /// The number of characters outside <markup>.
    static int TextLength(std::string_view text);
    /// Breaks a text of 18 characters or more after its 15th.
    static std::string TextLine(std::string_view text);
    /// "1,234,567"
    static std::string Comma(int n);
    /// With no-break spaces, so that it wraps only at its own line breaks.
    static std::string Unbreakable(std::string_view text);
};

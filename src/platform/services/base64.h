#pragma once

#include <optional>
#include <string>
#include <string_view>

/// RFC 4648: the standard alphabet, padded, without line breaks.
namespace base64 {

std::string Encode(std::string_view bytes);
/// Nothing for any text that `Encode` could not have written.
std::optional<std::string> Decode(std::string_view text);

}  // namespace base64

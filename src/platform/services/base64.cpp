#include "platform/services/base64.h"

#include <limits>

#include <openssl/evp.h>

namespace base64 {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // the library ends it with a zero
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > std::numeric_limits<int>::max()) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    bytes.resize(bytes.size() - text.ends_with("=") - text.ends_with("=="));
    // The library lets blanks and misplaced padding pass.
    if (Encode(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace base64

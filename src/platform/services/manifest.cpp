/*
 * Reads the list of downloadable files and decides whether a key or a block of bytes belongs to an
 * entry. `ParseManifest` checks each path and size before an entry is returned, and turns any
 * failure into one error that names the origin. `Verifies` later compares downloaded bytes with
 * the entry, using the SHA-256 implementation in the second half.
 */
#include "platform/services/manifest.h"

#include <nlohmann/json.hpp>

#include "platform/core/files.h"

namespace {

constexpr int64_t kMaxFileBytes = int64_t{256} * 1024 * 1024;  // a file is checked in memory

// Accepts just one spelling of a path, so that the duplicate check in `ParseManifest` can compare
// plain text. "a//b" and "a/./b" differ from their normal form, and "a/" has no file name. "." is
// its own normal form and needs a test of its own. A NUL is refused because system calls would end
// the path there.
bool IsPlainRelativePath(const std::string& text) {
    const std::filesystem::path path(text);
    return text.find('\0') == std::string::npos && files::StaysInside(path) && path.has_filename() && text != "." &&
           path.lexically_normal().string() == text;
}

ManifestEntry ReadEntry(const nlohmann::json& file) {
    ManifestEntry entry;
    file.at("path").get_to(entry.path);
    file.at("sha256").get_to(entry.sha256);
    file.at("labels").get_to(entry.labels);
    if (!IsPlainRelativePath(entry.path)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a path inside the cache", entry.path));
    }
    const nlohmann::json& size = file.at("size");
    // Negative numbers, fractions and strings are not unsigned JSON numbers. The limit is tested
    // as `uint64_t`, before the value goes into the signed field, so a huge number cannot wrap
    // round.
    if (!size.is_number_unsigned() || size.get<uint64_t>() > kMaxFileBytes) {
        throw std::runtime_error(fmt::format("\"{}\" has an impossible size", entry.path));
    }
    size.get_to(entry.size);
    return entry;
}

}  // namespace

// The address is the path without its first folder: "pack/trees/oak.png" answers to
// "trees/oak.png" and "trees/oak". Without a slash, `npos + 1` wraps to 0 and the whole path is
// the address.
bool ManifestEntry::Matches(std::string_view key) const {
    const std::string_view address = std::string_view(path).substr(path.find('/') + 1);
    return std::ranges::count(labels, key) > 0 || key == address || key == address.substr(0, address.rfind('.'));
}

bool ManifestEntry::Verifies(std::string_view bytes) const {
    // The cheap size test comes first, so bytes of the wrong length are not hashed. The digests
    // are compared as text, so the manifest has to give its own in lower case.
    return static_cast<int64_t>(bytes.size()) == size && Sha256(bytes) == sha256;
}

std::vector<ManifestEntry> ParseManifest(std::string_view json, std::string_view origin) {
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        std::vector<ManifestEntry> entries;
        std::set<std::string> paths;
        // `get_ref` throws unless "files" is an array; a plain loop would also accept an object or
        // a single value.
        for (const nlohmann::json& file : root.at("files").get_ref<const nlohmann::json::array_t&>()) {
            // This reference holds only until the next `emplace_back`, which may move the entries.
            const ManifestEntry& entry = entries.emplace_back(ReadEntry(file));
            if (!paths.insert(entry.path).second) {
                throw std::runtime_error(fmt::format("\"{}\" is listed twice", entry.path));
            }
        }
        return entries;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", origin, error.what()));
    }
}

namespace {

constexpr std::array<uint32_t, 64> kRounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Needs `bits` from 1 to 31: with 0, the left shift would be by 32, which is undefined for a
// 32-bit value.
uint32_t Rotate(uint32_t value, int bits) {
    return value >> bits | value << (32 - bits);
}

// Mixes one block of 64 bytes into the state. The bytes are read as big-endian words whatever the
// machine's own order: 61 62 63 80 becomes 0x61626380.
void Compress(std::array<uint32_t, 8>& state, const unsigned char* block) {
    std::array<uint32_t, 64> words{};
    for (size_t i = 0; i < 16; ++i) {
        words[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 | uint32_t{block[4 * i + 2]} << 8 |
                   uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 64; ++i) {
        const uint32_t low = Rotate(words[i - 15], 7) ^ Rotate(words[i - 15], 18) ^ words[i - 15] >> 3;
        const uint32_t high = Rotate(words[i - 2], 17) ^ Rotate(words[i - 2], 19) ^ words[i - 2] >> 10;
        words[i] = words[i - 16] + low + words[i - 7] + high;
    }
    // `auto` makes copies, so `state` still holds the old values when the results are added to it
    // at the end.
    auto [a, b, c, d, e, f, g, h] = state;
    for (int i = 0; i < 64; ++i) {
        const uint32_t first =
            h + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) + ((e & f) ^ (~e & g)) + kRounds[i] + words[i];
        const uint32_t second = (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // Both sums are taken before anything moves, and the shift runs from `h` back to `a`, so
        // that each variable receives its neighbour's old value.
        h = g;
        g = f;
        f = e;
        e = d + first;
        d = c;
        c = b;
        b = a;
        a = first + second;
    }
    const std::array<uint32_t, 8> added{a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i) state[i] += added[i];
}

}  // namespace

// FIPS 180-4.
std::string Sha256(std::string_view bytes) {
    std::array<uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Full blocks are hashed in place: of 150 bytes, 128 go directly and 22 are left for the tail.
    const size_t whole = bytes.size() / 64 * 64;
    for (size_t offset = 0; offset < whole; offset += 64) Compress(state, data + offset);

    // The rest, a one bit, zeros, and the length in bits at the end of the last block.
    std::array<unsigned char, 128> tail{};
    const size_t rest = bytes.size() - whole;
    std::copy(data + whole, data + bytes.size(), tail.begin());
    tail[rest] = 0x80;
    // The one bit takes a byte and the length eight, so up to 55 remaining bytes fit into one
    // block, while 56 need a second.
    const size_t tailSize = rest < 56 ? 64 : 128;
    const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
    // Writes the length with its lowest byte last. For 3 bytes, which are 24 bits, `tail[63]` is
    // 24 and the seven bytes before it are 0.
    for (int i = 0; i < 8; ++i) tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    for (size_t offset = 0; offset < tailSize; offset += 64) Compress(state, tail.data() + offset);

    // Each word is padded to eight digits; without that, a word with leading zeros would shorten
    // the 64-character result.
    return fmt::format("{:08x}", fmt::join(state, ""));
}

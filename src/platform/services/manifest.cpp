#include "platform/services/manifest.h"

#include <openssl/sha.h>
#include <nlohmann/json.hpp>

#include "platform/core/files.h"

namespace {

constexpr int64_t kMaxFileBytes = int64_t{256} * 1024 * 1024;  // a file is checked in memory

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
    if (!size.is_number_unsigned() || size.get<uint64_t>() > kMaxFileBytes) {
        throw std::runtime_error(fmt::format("\"{}\" has an impossible size", entry.path));
    }
    size.get_to(entry.size);
    return entry;
}

}  // namespace

bool ManifestEntry::Matches(std::string_view key) const {
    const std::string_view address = std::string_view(path).substr(path.find('/') + 1);
    return std::ranges::count(labels, key) > 0 || key == address || key == address.substr(0, address.rfind('.'));
}

bool ManifestEntry::Verifies(std::string_view bytes) const {
    return static_cast<int64_t>(bytes.size()) == size && Sha256(bytes) == sha256;
}

std::vector<ManifestEntry> ParseManifest(std::string_view json, std::string_view origin) {
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        std::vector<ManifestEntry> entries;
        std::set<std::string> paths;
        for (const nlohmann::json& file : root.at("files").get_ref<const nlohmann::json::array_t&>()) {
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

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

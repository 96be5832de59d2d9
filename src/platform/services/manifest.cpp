#include "platform/services/manifest.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <nlohmann/json.hpp>

#include "platform/core/files.h"
#include "platform/services/base64.h"

namespace {

constexpr int64_t kMaxFileBytes = int64_t{256} * 1024 * 1024;  // a file is checked in memory

constexpr size_t kSignatureBytes = 64;
constexpr size_t kMaxKeyBytes = 1024;

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

KeyPointer ReadKey(std::string_view pem) {
    KeyPointer none(nullptr, &EVP_PKEY_free);
    if (pem.size() > kMaxKeyBytes) return none;
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                          &BIO_free);
    KeyPointer key(input ? PEM_read_bio_PUBKEY(input.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    return key && EVP_PKEY_id(key.get()) == EVP_PKEY_ED25519 ? std::move(key) : std::move(none);
}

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

bool IsSigningKey(std::string_view publicKeyPem) {
    return ReadKey(publicKeyPem) != nullptr;
}

bool IsSignedBy(std::string_view manifest, std::string_view signatureBase64, std::string_view publicKeyPem) {
    const KeyPointer key = ReadKey(publicKeyPem);
    // A signature file may end with a line break.
    const std::optional<std::string> signature =
        base64::Decode(signatureBase64.substr(0, signatureBase64.find_last_not_of(" \r\n") + 1));
    if (!key || !signature || signature->size() != kSignatureBytes) return false;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                            reinterpret_cast<const unsigned char*>(manifest.data()), manifest.size()) == 1;
}

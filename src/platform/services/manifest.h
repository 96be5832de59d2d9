#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One downloadable file.
struct ManifestEntry {
    /// Whether the key is one of its labels, or its address with or without the extension.
    bool Matches(std::string_view key) const;
    /// Whether these are the promised bytes.
    bool Verifies(std::string_view bytes) const;

    std::string path;  // below the content folder
    int64_t size = 0;
    std::string sha256;
    std::vector<std::string> labels;
};

/// Reads {"files": [{"path": ..., "size": ..., "sha256": ..., "labels": [...]}]}. Throws a `std::runtime_error` that
/// begins with `origin` for anything else, and for a path that would leave the cache.
std::vector<ManifestEntry> ParseManifest(std::string_view json, std::string_view origin);

/// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

/// Whether the text is an Ed25519 public key in PEM form ("-----BEGIN PUBLIC KEY-----").
bool IsSigningKey(std::string_view publicKeyPem);
/// Whether the signature, the Base64 text of an Ed25519 signature of the whole manifest, was made with the key.
bool IsSignedBy(std::string_view manifest, std::string_view signatureBase64, std::string_view publicKeyPem);

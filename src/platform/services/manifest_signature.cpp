/*
 * Checks Ed25519 signatures of manifests with OpenSSL. Both public functions read the key through
 * `ReadKey`, so they agree on what counts as a key. Any failure, from unreadable PEM text to a
 * failed allocation, ends in false or a null key, not an exception from here.
 */
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <optional>

#include "platform/services/base64.h"
#include "platform/services/manifest.h"

namespace {

constexpr size_t kSignatureBytes = 64;
constexpr size_t kMaxKeyBytes = 1024;

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

KeyPointer ReadKey(std::string_view pem) {
    KeyPointer none(nullptr, &EVP_PKEY_free);
    // The limit also keeps the cast of the size to `int` below in range.
    if (pem.size() > kMaxKeyBytes) return none;
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                          &BIO_free);
    KeyPointer key(input ? PEM_read_bio_PUBKEY(input.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    // PEM text can hold other kinds of public key, such as RSA; those are refused here.
    return key && EVP_PKEY_id(key.get()) == EVP_PKEY_ED25519 ? std::move(key) : std::move(none);
}

}  // namespace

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
    // The digest argument is null because Ed25519 does its own hashing, and the message goes in
    // with one call. OpenSSL reports some errors as negative numbers, so only 1 counts as success.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                            reinterpret_cast<const unsigned char*>(manifest.data()), manifest.size()) == 1;
}

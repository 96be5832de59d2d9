/*
 * Builds the service settings by reading layers over one another into a single object: the
 * built-in document first, then the user's file where it exists. Each layer is checked right after
 * it is read, so a bad value is reported against the layer that brought it in. A failed check ends
 * the load, and no partly read settings are returned.
 */
#include "platform/services/settings.h"

#include "platform/content/document.h"
#include "platform/core/files.h"
#include "platform/services/manifest.h"
#include "platform/services/yaml.h"

namespace {

constexpr AssetKind kDefaultsKind{".", ".json"};
constexpr uintmax_t kMaxFileBytes = uintmax_t{64} * 1024;  // a few addresses and names; anything larger is not settings

Node ReadUserFile(const std::filesystem::path& file) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw ContentError(SourceLocation(file.string()), error.message());
    // The size is checked before the content is read: 65536 bytes pass, 65537 are refused.
    if (size > kMaxFileBytes) {
        throw ContentError(SourceLocation(file.string()),
                           fmt::format("{} bytes is too large for settings; at most {} are read", size, kMaxFileBytes));
    }
    return ParseYaml(files::Read(file), file.string());
}

void RequirePageAddress(const Node& node) {
    // The system would hand any other kind of address to some program of its own choice.
    const std::string address = node ? node.text() : std::string();
    if (!address.empty() && !address.starts_with("https://") && !address.starts_with("http://")) {
        node.Fail("storePage must begin with https:// or http://");
    }
}

}  // namespace

void ServiceSettings::Describe(Schema<ServiceSettings>& schema) {
    schema.Optional("remoteConfig", &ServiceSettings::remoteConfig);
    schema.Optional("downloadManifest", &ServiceSettings::downloadManifest);
    schema.Optional("manifestPublicKey", &ServiceSettings::manifestPublicKey);
    schema.Optional("networkTimeout", &ServiceSettings::networkTimeout);
    schema.Optional("storePage", &ServiceSettings::storePage);
    schema.Optional("cloudFolder", &ServiceSettings::cloudFolder);
    schema.Optional("interstitialPlacement", &ServiceSettings::interstitialPlacement);
    schema.Optional("rewardedPlacement", &ServiceSettings::rewardedPlacement);
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& userFile) {
    std::vector<Node> layers{
        content::ReadDocument(content::Require(kDefaultsKind, "settings", content::Search::BuiltIn))};
    std::error_code ignored;
    // A failed look at the path counts as no file, and the defaults stand alone.
    if (!userFile.empty() && std::filesystem::exists(userFile, ignored)) layers.push_back(ReadUserFile(userFile));

    ServiceSettings settings;
    for (const Node& layer : layers) {
        Codec<ServiceSettings>::Read(settings, layer, ReadContext());
        RequirePageAddress(layer["storePage"]);
        // An earlier layer has already passed this check, so a value below 1 was set by this one.
        if (settings.networkTimeout < 1) layer["networkTimeout"].Fail("networkTimeout must be at least 1");
        // Only a layer that names the key is tested, and an empty key is accepted as none.
        if (layer["manifestPublicKey"] && !settings.manifestPublicKey.empty() &&
            !IsSigningKey(settings.manifestPublicKey)) {
            layer["manifestPublicKey"].Fail("manifestPublicKey must be an Ed25519 public key in PEM form");
        }
    }
    return settings;
}

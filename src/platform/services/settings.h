#pragma once

#include <filesystem>
#include <string>

#include "platform/core/schema.h"

/// Addresses and placements of the services; content/settings.yaml explains each. An empty address is not configured.
struct ServiceSettings {
    static void Describe(Schema<ServiceSettings>& schema);
    /// The shipped defaults, under what the file sets when it exists. Throws a `ContentError` with file and line.
    static ServiceSettings Load(const std::filesystem::path& userFile = {});

    std::string remoteConfig;
    std::string downloadManifest;
    std::string manifestPublicKey;  // PEM; when set, a manifest needs a signature made with it
    int networkTimeout = 10;        // seconds
    std::string storePage;
    std::string cloudFolder;
    std::string interstitialPlacement;
    std::string rewardedPlacement;
};

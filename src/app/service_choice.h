#pragma once

#include <filesystem>
#include <string>

/// Where the services keep their files, and what they are told about the machine.
struct ServiceOptions {
    /// The player's own folders and language, from the environment.
    static ServiceOptions ForUser();
    /// Everything in one folder, settings.yaml included.
    static ServiceOptions Inside(const std::filesystem::path& folder);

    std::filesystem::path dataFolder;
    std::filesystem::path configFolder;
    std::string systemLanguage = "en";
};

/// Chooses this application's services. Once a game, after the content is mounted and before the first scene.
/// Settings that cannot be read, and a store that cannot be used, are left for the title to tell.
void InstallServices(const ServiceOptions& options);

#pragma once

#include <filesystem>

#include "platform/services/cloud.h"
#include "platform/services/text_map.h"

/// Keeps the variables in one file of a folder that the player has synchronised or shared. Without a folder nobody is
/// signed in, and saving and loading fail.
class FolderCloud final : public CloudSave, public Tracked {
public:
    explicit FolderCloud(std::filesystem::path folder);

    std::string GetString(std::string_view name) const override;
    void SetString(std::string_view name, std::string value) override;
    void Save() override;
    void Load() override;

private:
    void SignIn();
    void Attempt(void (FolderCloud::*work)(const std::filesystem::path& file), const Event<bool>& complete);
    void WriteTo(const std::filesystem::path& file);
    void ReadFrom(const std::filesystem::path& file);

    std::filesystem::path m_folder;
    TextMap m_variables;
};

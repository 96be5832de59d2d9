#include "platform/services/folder_cloud.h"

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/frame_loop.h"

namespace {
constexpr std::string_view kFileName = "cloud.json";
}

FolderCloud::FolderCloud(std::filesystem::path folder) : m_folder(std::move(folder)) {
    // The first scene starts in the next frame; signing in waits one more, so that the scene can listen.
    frame_loop::Post([signIn = Callback<>(Bind(this, &FolderCloud::SignIn))] { frame_loop::Post(signIn); });
}

void FolderCloud::SignIn() {
    initializeComplete();
    std::error_code ignored;
    signedInChanged(std::filesystem::is_directory(m_folder, ignored));
}

std::string FolderCloud::GetString(std::string_view name) const {
    const auto found = m_variables.find(name);
    return found == m_variables.end() ? std::string() : found->second;
}

void FolderCloud::SetString(std::string_view name, std::string value) {
    m_variables[std::string(name)] = std::move(value);
}

void FolderCloud::Save() {
    Attempt(&FolderCloud::WriteTo, saveComplete);
}

void FolderCloud::Load() {
    Attempt(&FolderCloud::ReadFrom, loadComplete);
}

void FolderCloud::Attempt(void (FolderCloud::*work)(const std::filesystem::path&), const Event<bool>& complete) {
    bool success = true;
    try {
        // A folder that is missing may be a drive that is not mounted, so it is never made here.
        if (!std::filesystem::is_directory(m_folder)) {
            throw std::runtime_error(fmt::format("cloudFolder \"{}\" is not a folder", m_folder.string()));
        }
        (this->*work)(m_folder / kFileName);
    } catch (const std::exception& error) {
        Log::Warning("The cloud cannot be used: {}", error.what());
        success = false;
    }
    frame_loop::Post(Callback<>(Bind(this, [&complete, success] { complete(success); })));
}

void FolderCloud::WriteTo(const std::filesystem::path& file) {
    files::Write(file, WriteTextMap(m_variables));
}

void FolderCloud::ReadFrom(const std::filesystem::path& file) {
    m_variables = std::filesystem::exists(file) ? ParseTextMap(files::Read(file), file.string()) : TextMap();
}

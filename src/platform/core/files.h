#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace files {

/// Throws a `std::runtime_error` that names the file.
std::string Read(const std::filesystem::path& path);
/// Makes missing folders, and replaces the file in one step: a reader sees the old bytes or the new ones.
void Write(const std::filesystem::path& path, std::string_view bytes);
/// Whether joining the path to a folder stays inside that folder.
bool StaysInside(const std::filesystem::path& relative);
/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace files

/*
 * Reads and writes whole files as bytes, checks relative paths and finds the program's folder.
 * Read and Write turn a failure into an exception with the path and a reason. Write fills a draft
 * and renames it over the target only when the steps before have succeeded.
 */
#include "platform/core/files.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

namespace files {

std::string Read(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), error.message()));
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank after it was measured fails here instead of coming back padded with
    // zeros.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), std::strerror(errno)));
    }
    return bytes;
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<int> serial = 0;
    // The draft lies in the target's own folder, which keeps the rename within one file system.
    // Process id and serial keep simultaneous writers apart.
    const std::filesystem::path draft = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), ++serial);
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (!error) {
        std::ofstream file(draft, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk shows in the check below, before the rename.
        file.close();
        if (!file) error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) {
        // Kept apart so that the message still gives the first failure.
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), error.message()));
    }
}

// Goes by the path's text without touching the disk: "a/../b" is refused too.
bool StaysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.has_root_path() || relative.native().find('\0') != std::string::npos) return false;
    for (const std::filesystem::path& step : relative) {
        if (step == "..") return false;
    }
    return true;
}

std::filesystem::path ProgramFolder() {
#ifdef __EMSCRIPTEN__
    return "/bin";  // the page mounts the content beside it, at /content
#else
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
#endif
}

}  // namespace files

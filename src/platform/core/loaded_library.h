#pragma once

#include <dlfcn.h>
#include <fmt/format.h>

#include <string>

/// Functions looked up in a shared library at run time, which the program loads only when it first needs it. The
/// library stays loaded for the rest of the process: some keep state of their own, and others are also used by
/// libraries that the program loaded at start.
class LoadedLibrary {
public:
    /// `what` names the library in messages: "the network library".
    LoadedLibrary(const char* file, std::string what) : m_handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
        if (!m_handle) m_error = fmt::format("{} cannot be loaded ({})", what, dlerror());
        m_what = std::move(what);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    /// Leaves the function null, and says so in `error`, where the library lacks it.
    template <class Function>
    void Find(Function& function, const char* name) {
        function = m_handle ? reinterpret_cast<Function>(dlsym(m_handle, name)) : nullptr;
        if (!function && m_error.empty()) m_error = fmt::format("{} lacks {}", m_what, name);
    }
    /// Empty, or the first thing that went wrong.
    const std::string& error() const { return m_error; }

private:
    void* m_handle;
    std::string m_what;
    std::string m_error;
};

#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... arguments) {
        Write(Level::Debug, fmt::format(format, std::forward<Args>(arguments)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... arguments) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(arguments)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(arguments)...));
    }
    /// Something is broken. Tests and playthroughs fail on it.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... arguments) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(arguments)...));
    }

    /// Safe on any thread.
    static void Write(Level level, std::string message);
    /// Lines below the level are not printed. The default is `Info`.
    static void PrintFrom(Level level);

    /// The first errors since the last call.
    static std::vector<std::string> TakeErrors();
    static bool HasErrors();
    /// The latest lines of every level, oldest first.
    static std::vector<std::string> Recent();
    static void Forget();
};

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/node.h"

namespace playtest {

/// A line cannot be carried out, or what it expects is not so.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Args>(arguments)...)) {}
};

/// Nothing unless the whole text is a number.
std::optional<double> ParseNumber(std::string_view text);

/// The words of a line, taken from the front. Taking what is not there is a `Failure`.
class Words {
public:
    /// Double quotes hold a word together, and `#` at the start of a word begins a comment.
    explicit Words(std::string_view line);

    bool empty() const { return m_next == m_words.size(); }
    bool NextIsNumber() const { return !empty() && ParseNumber(m_words[m_next]); }
    /// Takes the next word only if it is that one.
    bool Skip(std::string_view word);
    /// `what` names it in the failure.
    std::string Take(std::string_view what);
    float TakeNumber(std::string_view what);
    float TakeNumberOr(float fallback) { return NextIsNumber() ? TakeNumber("") : fallback; }
    Vector2 TakePoint();
    void RequireEnd() const;

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

struct Line {
    SourceLocation where;
    std::string text;
};

/// The lines that hold a command, with each `include FILE` replaced by that file's. Throws, naming the file and line.
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace playtest

/*
 * Turns a script file into a flat list of lines and splits a line into words. `ReadScript` starts
 * `Append` at depth 0, which uses `Words` to drop blank and comment lines, puts included files in
 * place and gives errors their file and line. The list keeps each line's text as written, not its
 * words.
 */
#include "playtest/script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "platform/core/files.h"

namespace playtest {
namespace {

constexpr int kDeepestInclude = 8;

void Append(const std::filesystem::path& file, int depth, std::vector<Line>& lines) {
    std::istringstream stream(files::Read(file));
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        const SourceLocation where(file.string(), ++number);
        try {
            Words words(text);
            if (words.Skip("include")) {
                // The script itself is depth 0, so eight nested includes are accepted and a ninth
                // is refused. This is what ends a cycle.
                if (depth == kDeepestInclude) throw Failure("the script includes itself");
                // A relative path starts from the folder of the including file.
                Append(file.parent_path() / words.Take("a file"), depth + 1, lines);
                words.RequireEnd();
            } else if (!words.empty()) {
                lines.push_back({where, text});
            }
        } catch (const ContentError&) {
            // This error already names its place in the inner file, and the handler below would
            // replace that with the line of the include.
            throw;
        } catch (const std::runtime_error& error) {
            throw ContentError(where, error.what());
        }
    }
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `12px` is refused because reading stops before the end, and `inf` and `nan` because they are
    // not finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // White space is skipped first so that `peek` sees the start of a word: `a#b` stays whole,
    // while `a #b` ends after `a`.
    for (std::string word; stream >> std::ws && !stream.eof() && stream.peek() != '#';) {
        if (!(stream >> std::quoted(word))) throw Failure("a quotation is not closed");
        m_words.push_back(word);
    }
}

bool Words::Skip(std::string_view word) {
    if (empty() || m_words[m_next] != word) return false;
    ++m_next;
    return true;
}

std::string Words::Take(std::string_view what) {
    if (empty()) throw Failure("{} is missing", what);
    return m_words[m_next++];
}

float Words::TakeNumber(std::string_view what) {
    const std::string word = Take(what);
    const std::optional<double> number = ParseNumber(word);
    if (!number) throw Failure("{} must be a number, not '{}'", what, word);
    return static_cast<float>(*number);
}

Vector2 Words::TakePoint() {
    const float x = TakeNumber("x");
    return {x, TakeNumber("y")};
}

void Words::RequireEnd() const {
    if (!empty()) throw Failure("'{}' is one word too many", m_words[m_next]);
}

std::vector<Line> ReadScript(const std::filesystem::path& file) {
    std::vector<Line> lines;
    Append(file, 0, lines);
    return lines;
}

}  // namespace playtest

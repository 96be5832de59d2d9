#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace check {

/// What is wrong with the content, each line beginning with a file and a line.
class Findings {
public:
    void Add(const SourceLocation& where, std::string_view message);
    /// Runs one check; an exception that it throws, and any error that it logs, becomes a finding.
    void Try(const std::function<void()>& check);

    /// A finding that names no file.
    void AddLine(std::string line);

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

/// Builds every scene and every template that is not `abstract`, and has each component validate itself.
void CheckTrees(Findings& findings);
/// Every flow can be laid out.
void CheckFlows(Findings& findings);

/// Every key is there once, in every language, with the same placeholders, and the fonts of its language have every
/// character of it.
void CheckStrings(Findings& findings);

/// Every check, on the content of the running game; the reach of what the code registers is judged against the
/// code in `sources`.
Findings CheckAll(const std::filesystem::path& sources);

}  // namespace check

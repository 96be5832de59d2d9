/*
 * Gathers the findings of each check in turn, keeping each distinct line once and in the order
 * first met. `CheckAll` runs each check through `Try`, so one that throws loses only its own
 * remainder.
 */
#include "check_content/checks.h"

#include <algorithm>

#include "check_content/reach_checks.h"
#include "check_content/table_checks.h"
#include "platform/core/log.h"

namespace check {

void Findings::Add(const SourceLocation& where, std::string_view message) {
    AddLine(ContentError(where, message).what());
}

void Findings::AddLine(std::string line) {
    // A fault in a base template is met once for everything that extends it.
    if (std::find(m_lines.begin(), m_lines.end(), line) == m_lines.end()) m_lines.push_back(std::move(line));
}

void Findings::Try(const std::function<void()>& check) {
    try {
        check();
    } catch (const std::exception& error) {
        AddLine(error.what());
    }
    // Drained after a throw too, so that one check's logged errors are not put down to the next.
    for (std::string& error : Log::TakeErrors()) AddLine(std::move(error));
}

Findings CheckAll(const std::filesystem::path& sources) {
    constexpr void (*kChecks[])(Findings&) = {
        &CheckStrings,
        &CheckTables,
        &CheckTrees,
        &CheckFlows,
    };
    Findings findings;
    for (const auto check : kChecks) findings.Try([&] { check(findings); });
    // `ReadSources` runs inside `Try`, so a folder that cannot be read becomes a finding.
    findings.Try([&] { CheckReach(findings, ReadSources(sources)); });
    return findings;
}

}  // namespace check

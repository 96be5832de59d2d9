#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "check_content/checks.h"

namespace check {

/// What the game's own code makes or names, read from its sources, each with the first file and line that does.
struct CodeNames {
    std::set<std::string> literals;                   // every string literal
    std::map<std::string, std::string> added;         // `AddComponent<T>`
    std::map<std::string, std::string> enumerators;   // `Kind::Name`, outside a `case` label
    std::map<std::string, std::string> instantiated;  // `Open<T>(`, `GetPanel<T>(` and their like
    std::map<std::string, std::string> called;        // `Name(` in a source file, not its definition
    // Each such call, with the function whose body makes it ("" outside any).
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> callers;
    // Each place that `added`, `enumerators` and `instantiated` record, by name, with the function around it (""
    // outside any); and each literal that is a name, with its place and function.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> sites;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> literalSites;
};

/// Reads every `.cpp` and `.h` below the folder; `dev_components`, which the game does not link, is left out.
CodeNames ReadSources(const std::filesystem::path& folder);
/// The same, from texts given by file name.
CodeNames ReadSources(const std::vector<std::pair<std::string, std::string>>& files);

/// How a player comes to meet a registered thing, or that nothing brings it.
struct Reached {
    enum class How { Content, Code, Base, NeverPlaced, Awaiting, Missing };

    std::string kind;  // "component", "popup", "effect" or "story command"
    std::string name;
    How how = How::Missing;
    std::string where;  // the content, the code or the reason
};

/// What the Parts place in content that the content does not hold yet, as "kind name": the list only shrinks.
extern const std::vector<std::string_view> kAwaitingContent;

/// Sorts every registered component type, popup, effect kind and story command by how a player meets it.
std::vector<Reached> SortReach(const CodeNames& code);

/// Each registered thing that nothing reachable uses and no mark explains is a finding.
void CheckReach(Findings& findings, const CodeNames& code);

}  // namespace check

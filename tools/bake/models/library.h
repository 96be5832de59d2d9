#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "bake/bake.h"
#include "platform/content/document.h"

namespace bake {

/// The named things (colours, kits, poses, ...) of the recipe files in one source folder that a job has included.
/// A later definition of a name replaces an earlier one.
class Library {
public:
    /// `sections` are the keys of a file that hold named things.
    Library(Job& job, std::string folder, std::initializer_list<std::string> sections);

    /// Takes in the files at an address or a list of addresses.
    void Include(const Node& addresses);
    /// Takes in what the document includes, and then the document.
    void Add(const Node& document);

    /// Null when the section has no such name.
    const Node* Find(const std::string& section, const std::string& name) const;

private:
    Job& m_job;
    std::string m_folder;
    std::set<std::string> m_included;
    std::map<std::string, std::map<std::string, Node>> m_sections;
};

/// Definitions that refer to one another more deeply than this go round in a circle.
inline constexpr int kMaxNesting = 24;

using content::OneOrMany;

/// The address of something that the job's file defines: it lies in the file's folder.
std::string AddressBeside(const Job& job, const std::string& name);

}  // namespace bake

/*
 * Collects named nodes by section from YAML files and the files they include. Included files go in
 * before the document that asks for them, so its own definitions win.
 */
#include "bake/models/library.h"

namespace bake {

Library::Library(Job& job, std::string folder, std::initializer_list<std::string> sections)
    : m_job(job), m_folder(std::move(folder)) {
    // Creates the section empty. Find uses at(), which throws for a section not listed here.
    for (const std::string& section : sections) m_sections[section];
}

void Library::Include(const Node& addresses) {
    for (const Node& address : OneOrMany(addresses)) {
        const std::string fileName = fmt::format("{}/{}.yaml", m_folder, address.text());
        // Marked before it is read, so files that include each other do not loop.
        if (!m_included.insert(fileName).second) continue;
        if (!m_job.Exists(fileName)) address.Fail(fmt::format("there is no file '{}'", fileName));
        Add(m_job.ReadYaml(fileName));
    }
}

void Library::Add(const Node& document) {
    Include(document["include"]);
    for (auto& [section, things] : m_sections) {
        for (const auto& [name, node] : document[section].entries()) things[name] = node;
    }
}

const Node* Library::Find(const std::string& section, const std::string& name) const {
    const auto& things = m_sections.at(section);
    const auto found = things.find(name);
    return found == things.end() ? nullptr : &found->second;
}

std::string AddressBeside(const Job& job, const std::string& name) {
    return (std::filesystem::path(job.address()).parent_path() / name).generic_string();
}

}  // namespace bake

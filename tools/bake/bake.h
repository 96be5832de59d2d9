#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node.h"

namespace bake {

struct Options {
    std::filesystem::path source;
    std::filesystem::path output;
    std::filesystem::path base;  // another source folder whose files recipes may read; optional
    bool force = false;
};

/// One source file on its way into the output folder. It records what is read and written, so that the next bake can
/// tell whether to do it again. Jobs run side by side on several threads.
class Job {
public:
    Job(const Options& options, std::string name) : m_options(options), m_name(std::move(name)) {}

    /// "models/heroes/knight.yaml"
    const std::string& name() const { return m_name; }
    /// "heroes/knight"
    std::string address() const;
    /// The job's name with another extension, such as ".glb".
    std::string NameWith(std::string_view extension) const;

    // Names are relative to the source folder. A missing or malformed file is a `ContentError`.
    std::string ReadBytes(const std::string& fileName);
    Node ReadYaml(const std::string& fileName);
    bool Exists(const std::string& fileName);

    // Names are relative to the output folder.
    void Write(const std::string& fileName, std::string_view bytes);
    /// Writes a document in the form that the game reads.
    void WriteDocument(const std::string& fileName, const Node& document);

    const std::vector<std::string>& inputs() const { return m_inputs; }
    const std::vector<std::string>& outputs() const { return m_outputs; }

private:
    const Options& m_options;
    std::string m_name;
    std::vector<std::string> m_inputs;
    std::vector<std::string> m_outputs;
};

/// How the source files whose names begin and end so are baked. The first recipe that fits is used.
struct Recipe {
    std::string_view prefix;
    std::string_view extension;
    void (*bake)(Job& job);
};

/// recipes.cpp
const std::vector<Recipe>& Recipes();

struct Report {
    int baked = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

/// Bakes what has changed, and removes the outputs of sources that are gone.
Report Run(const Options& options);

}  // namespace bake

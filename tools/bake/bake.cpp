/*
 * Bakes each file of the source folder with the first recipe that fits it, and skips those whose
 * inputs and outputs have not changed. Run pairs the files with their records from the ledger,
 * lets worker threads call Bake on separate tasks, then merges the results on one thread, deletes
 * outputs that no task claims and writes the new ledger. A Job notes every name a recipe asks for
 * or writes, and Digest turns the inputs into the value that decides about the next bake. Recipes
 * must therefore reach their files through the Job, or changes to them go unnoticed.
 */
#include "bake/bake.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "platform/content/document.h"
#include "platform/core/codec.h"
#include "platform/core/files.h"
#include "platform/services/yaml.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr std::string_view kLedgerFile = ".ledger.json";

/// What the last bake of a source file read and wrote.
struct Record {
    std::string digest;  // empty after a failure
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
};
using Ledger = std::map<std::string, Record>;

std::optional<fs::path> FindSource(const Options& options, const std::string& name) {
    // The source folder comes first, so a file there replaces one of the same name in the base
    // folder.
    for (const fs::path& folder : {options.source, options.base}) {
        if (!folder.empty() && files::StaysInside(name) && fs::is_regular_file(folder / name)) return folder / name;
    }
    return std::nullopt;
}

std::string Digest(const Options& options, const std::vector<std::string>& inputs) {
    // The program counts as an input, since its recipes may have changed.
    static const size_t kProgram = std::hash<std::string>()(files::Read("/proc/self/exe"));
    std::string all = std::to_string(kProgram);
    for (const std::string& name : inputs) {
        const std::optional<fs::path> path = FindSource(options, name);
        // A missing file counts as 0, so the digest changes as soon as the file appears.
        all += fmt::format(" {}", path ? std::hash<std::string>()(files::Read(*path)) : 0);
    }
    return std::to_string(std::hash<std::string>()(all));
}

Ledger ReadLedger(const fs::path& file) {
    Ledger ledger;
    try {
        const Node document = content::ParseDocument(files::Read(file), kLedgerFile);
        for (const auto& [name, record] : document.entries()) {
            using Names = std::vector<std::string>;
            // The values follow the order of the fields in Record.
            ledger[name] = {record["digest"].text(), record["inputs"].As<Names>(), record["outputs"].As<Names>()};
        }
    } catch (const std::runtime_error&) {
        return {};  // missing or damaged: bake everything
    }
    return ledger;
}

void WriteLedger(const fs::path& file, const Ledger& ledger) {
    const auto list = [](const std::vector<std::string>& names) {
        std::vector<Node> items;
        items.reserve(names.size());
        for (const std::string& name : names) items.push_back(Node::Scalar(name));
        return Node::List(std::move(items));
    };
    std::vector<Node::Entry> entries;
    for (const auto& [name, record] : ledger) {
        entries.emplace_back(name, Node::Map({{"digest", Node::Scalar(record.digest)},
                                              {"inputs", list(record.inputs)},
                                              {"outputs", list(record.outputs)}}));
    }
    files::Write(file, content::WriteDocument(Node::Map(std::move(entries))));
}

struct Task {
    std::string name;
    Record record;
    bool baked = false;
    std::string error;
};

bool IsUpToDate(const Options& options, const Record& record) {
    // An output deleted by hand also causes a new bake. An empty digest cannot match, since Digest
    // returns a number in decimal digits.
    const auto exists = [&](const std::string& name) { return fs::exists(options.output / name); };
    return !options.force && record.digest == Digest(options, record.inputs) &&
           std::all_of(record.outputs.begin(), record.outputs.end(), exists);
}

void Bake(const Options& options, Task& task) {
    Job job(options, task.name);
    try {
        if (IsUpToDate(options, task.record)) return;
        const auto fits = [&](const Recipe& r) {
            return task.name.starts_with(r.prefix) && task.name.ends_with(r.extension);
        };
        const auto recipe = std::find_if(Recipes().begin(), Recipes().end(), fits);
        if (recipe == Recipes().end())
            throw ContentError(SourceLocation(task.name), "nothing bakes a file of this kind");
        // Called for its side effect: the source becomes an input even if the recipe does not read
        // it.
        job.Exists(task.name);
        recipe->bake(job);
        // Computed after the recipe has run, because only then is it known which files it asked
        // for.
        task.record = {Digest(options, job.inputs()), job.inputs(), job.outputs()};
        task.baked = true;
        return;
    } catch (const ContentError& error) {
        // Errors are kept in the task, as an exception that left a worker thread would end the
        // whole program.
        task.error = error.what();
    } catch (const std::exception& error) {
        task.error = fmt::format("{}: {}", task.name, error.what());
    }
    // The empty digest forces another attempt next time. The outputs written before the failure
    // stay listed, so that Run still knows whose they are.
    task.record = {"", {}, job.outputs()};
}

std::vector<Task> FindTasks(const Options& options, Ledger& previous) {
    if (!fs::is_directory(options.source))
        throw std::runtime_error(fmt::format("there is no folder {}", options.source.string()));
    std::vector<Task> tasks;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(options.source)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        const std::string name = entry.path().lexically_relative(options.source).generic_string();
        // A new file gets an empty record by this lookup, which is why `previous` is not const;
        // its empty digest gets it baked.
        tasks.push_back({name, previous[name]});
    }
    // Folders are listed in no fixed order. Sorting keeps the order of the errors, and the choice
    // of an output's first maker, the same from run to run.
    std::sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return a.name < b.name; });
    return tasks;
}

}  // namespace

std::string Job::address() const {
    // "models/heroes/knight.yaml" loses its extension, then everything up to the first slash.
    // Without a slash, npos + 1 wraps to 0 and the name stays whole.
    return NameWith("").substr(m_name.find('/') + 1);
}

std::string Job::NameWith(std::string_view extension) const {
    return m_name.substr(0, m_name.rfind('.')) + std::string(extension);
}

bool Job::Exists(const std::string& fileName) {
    // Noted before the search, so that a file that is absent now triggers a new bake when it is
    // added.
    if (std::find(m_inputs.begin(), m_inputs.end(), fileName) == m_inputs.end()) m_inputs.push_back(fileName);
    return FindSource(m_options, fileName).has_value();
}

std::string Job::ReadBytes(const std::string& fileName) {
    if (!Exists(fileName)) throw ContentError(SourceLocation(m_name), fmt::format("there is no {}", fileName));
    return files::Read(*FindSource(m_options, fileName));
}

Node Job::ReadYaml(const std::string& fileName) {
    return ParseYaml(ReadBytes(fileName), fileName);
}

void Job::Write(const std::string& fileName, std::string_view bytes) {
    if (!files::StaysInside(fileName))
        throw ContentError(SourceLocation(m_name), fmt::format("'{}' lies outside the content", fileName));
    files::Write(m_options.output / fileName, bytes);
    // Listed after the write, so a write that throws leaves no entry.
    m_outputs.push_back(fileName);
}

void Job::WriteDocument(const std::string& fileName, const Node& document) {
    Write(fileName, content::WriteDocument(document));
}

Report Run(const Options& options) {
    Ledger previous = ReadLedger(options.output / kLedgerFile);
    std::vector<Task> tasks = FindTasks(options, previous);
    {
        // Declared before the workers, so it outlives them. Each index is handed out once and
        // `tasks` keeps its size, so the threads share no task and need no lock. The end of the
        // block joins them, and the results may be read after that.
        std::atomic<size_t> next = 0;
        // hardware_concurrency may return 0 when the number is unknown.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t i; (i = next++) < tasks.size();) Bake(options, tasks[i]);
            });
        }
    }

    Report report;
    Ledger ledger;
    std::map<std::string, std::string> madeBy;
    for (Task& task : tasks) {
        for (const std::string& output : task.record.outputs) {
            const auto [maker, isFirst] = madeBy.emplace(output, task.name);
            if (isFirst) continue;
            task.error = fmt::format("{}: {} is also made from {}", task.name, output, maker->second);
            // Either source may have written the file last, so both lose their digest and are
            // baked again next time. The first maker comes earlier in the sorted order and is
            // already in the ledger.
            task.record.digest.clear();
            ledger[maker->second].digest.clear();
        }
        if (!task.error.empty()) {
            report.errors.push_back(task.error);
        } else {
            ++(task.baked ? report.baked : report.upToDate);
        }
        ledger[task.name] = task.record;
    }
    // Covers sources that are gone, but also recipes that now write fewer files and failed bakes
    // that did not get as far as an old output. The names come from a file on disk, hence the
    // check before removal.
    for (const auto& [name, record] : previous) {
        for (const std::string& output : record.outputs) {
            if (!madeBy.contains(output) && files::StaysInside(output)) fs::remove(options.output / output);
        }
    }
    WriteLedger(options.output / kLedgerFile, ledger);
    return report;
}

}  // namespace bake

#include "bake/fonts/fonts.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <mutex>

#include "platform/content/csv.h"
#include "platform/core/files.h"
#include "platform/core/temporary_folder.h"
#include "platform/ui/font_files.h"

extern char** environ;

namespace bake {
namespace {

constexpr std::string_view kGlyphSources = "fonts/glyphs.yaml";
// Debian's own interpreter, for which its fonttools package is installed.
constexpr const char* kPython = "/usr/bin/python3";

FontWeight WeightOf(const Node& weight) {
    if (weight.text() == "regular") return FontWeight::Regular;
    if (weight.text() == "bold") return FontWeight::Bold;
    weight.Fail("a weight is regular or bold");
}

/// Every character that a font must keep, as UTF-8, repeats and all.
std::string GlyphText(Job& job) {
    const Node sources = job.ReadYaml(std::string(kGlyphSources));
    std::string text = sources["extra"].text();
    for (const Node& table : sources["tables"].items()) {
        const CsvTable csv = content::ParseCsv(job.ReadBytes(table.text()), table.text());
        const size_t key = csv.Column("key");
        for (const CsvRow& row : csv.rows) {
            for (size_t i = 0; i < row.cells.size(); ++i) {
                if (i != key) text += row.cells[i];
            }
        }
    }
    return text;
}

/// Runs a program with its arguments, no shell between. Throws with what it wrote on failure.
void RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& messages) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), fmt::format("cannot run {}", argv[0]));
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::string said = std::filesystem::exists(messages) ? files::Read(messages) : "";
    if (said.size() > 2000) said = "..." + said.substr(said.size() - 2000);
    throw std::runtime_error(fmt::format("{} failed: {}", fmt::join(arguments, " "), said));
}

}  // namespace

void CheckGlyphSources(Job& job) {
    GlyphText(job);
}

void BakeFont(Job& job) {
    const Node font = job.ReadYaml(job.name());
    const std::string& family = font["family"].text();
    static std::mutex lock;  // the bake's threads share one configuration of the installed fonts
    std::unique_lock locked(lock);
    const std::optional<FontFile> installed = ui::FindFontFile(family, WeightOf(font["weight"]));
    locked.unlock();
    if (!installed) {
        font["family"].Fail(fmt::format("the font \"{}\" ({}) is not installed; it comes with the package {}", family,
                                        font["weight"].text(), font["package"].text()));
    }

    const TemporaryFolder work;
    files::Write(work.path() / "glyphs.txt", GlyphText(job));
    const std::filesystem::path output = work.path() / "font.otf";
    RunProgram(
        {kPython, "-m", "fontTools.subset", installed->path.string(), fmt::format("--font-number={}", installed->index),
         "--text-file=" + (work.path() / "glyphs.txt").string(), "--output-file=" + output.string(),
         // The game lays out every line itself and renders unhinted, from the glyphs' outlines and advances,
         // with the heading font's kerning pairs.
         "--layout-features=kern", "--no-hinting", "--desubroutinize", "--name-IDs=*", "--notdef-outline"},
        work.path() / "messages.txt");
    job.Write(job.NameWith(".otf"), files::Read(output));
}

}  // namespace bake

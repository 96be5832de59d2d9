/*
 * Finds content files by address across a stack of folders and answers questions about them. Mount
 * must come first, since it replaces the whole stack; each Overlay then goes in front of the
 * folders already there. Locate does the single lookups and notes each file it finds in a record
 * for the whole process, while the lists of addresses and labels are gathered by walking the
 * folders.
 */
#include "platform/content/catalogue.h"

#include <mutex>
#include <set>

#include <fmt/format.h>

#include "platform/content/document.h"
#include "platform/core/files.h"
#include "platform/core/process_state.h"
#include "platform/scene/layers.h"

namespace fs = std::filesystem;

namespace content {
namespace {

constexpr std::string_view kProjectFile = "project.json";

struct Mounts {
    std::vector<fs::path> folders;  // in search order; the shipped content is last
    Node project;
};

/// The files below a folder of the content, relative to it.
std::set<std::string> FilesBelow(std::string_view folder) {
    // A file present in several folders is listed once, and the set gives the sorted order that
    // the public functions promise.
    std::set<std::string> names;
    for (const fs::path& mount : Global<Mounts>().folders) {
        const fs::path top = mount / folder;
        // An overlay need not exist, nor contain every kind's folder.
        if (!fs::is_directory(top)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(top).generic_string());
        }
    }
    return names;
}

/// Empty when the name has none of the kind's.
std::string_view ExtensionOf(std::string_view name, const AssetKind& kind) {
    if (name.ends_with(kind.extension)) return kind.extension;
    return name.ends_with(kind.otherExtension) ? kind.otherExtension : "";
}

std::vector<std::string> Labelled(std::string_view label, const AssetKind* kind) {
    std::set<std::string> addresses;
    for (const Node& entry : Project()["labels"][label].items()) {
        const std::string& folder = entry.text();
        const size_t slash = folder.find('/');
        if (kind && folder.substr(0, slash) != kind->folder) continue;
        // An address does not include the kind's folder. A label entry "pictures/icons" holding
        // the file "sword.svg" gives the prefix "icons/" and so the address "icons/sword.svg".
        const std::string prefix = slash == std::string::npos ? "" : folder.substr(slash + 1) + "/";
        for (const std::string& name : FilesBelow(folder)) {
            if (!kind || !ExtensionOf(name, *kind).empty()) addresses.insert(prefix + name);
        }
    }
    return {addresses.begin(), addresses.end()};
}

// Guarded by its own lock; take it before touching the names.
struct Found {
    std::mutex lock;
    std::set<std::string> names;
};

/// Outlives every game of the process, so that it covers a whole play with its restarts.
Found& FoundFiles() {
    static Found found;
    return found;
}

}  // namespace

void Mount(const fs::path& folder) {
    if (!fs::is_regular_file(folder / kProjectFile)) {
        throw ContentError({}, fmt::format("there is no baked content in {}", folder.string()));
    }
    const Node project = ParseDocument(files::Read(folder / kProjectFile), kProjectFile);
    project.AllowOnly({"scenes", "layers", "tags", "labels", "languages", "defaultStringTable"});
    layers::Define(project.Require("layers").As<std::vector<std::string>>(),
                   project["tags"].As<std::vector<std::string>>());
    // Stored last, so a project file that cannot be parsed or has unknown keys leaves the earlier
    // mount in place.
    Global<Mounts>() = {{folder}, project};
}

void Overlay(const fs::path& folder) {
    std::vector<fs::path>& folders = Global<Mounts>().folders;
    folders.insert(folders.begin(), folder);
}

fs::path DefaultFolder() {
    return files::ProgramFolder().parent_path() / "content";
}

const Node& Project() {
    return Global<Mounts>().project;
}

std::optional<AssetFile> Locate(const AssetKind& kind, std::string_view address, Search search) {
    // Checked before any path is built, so that an address cannot lead out of the content folder.
    if (!files::StaysInside(address)) return std::nullopt;
    // "icons/sword" and "icons/sword.svg" become the same here, and the address handed back never
    // carries the kind's extension. Callers compare such addresses to find duplicates and loops.
    address.remove_suffix(ExtensionOf(address, kind).size());
    std::span<const fs::path> folders = Global<Mounts>().folders;
    // The shipped folder is last because Mount puts it in an empty stack and Overlay only inserts
    // in front. The check for empty is needed since last(1) of an empty span is undefined.
    if (search == Search::BuiltIn && !folders.empty()) folders = folders.last(1);
    // The folder counts before the extension: a ".png" in an overlay wins over a ".svg" in the
    // shipped content.
    for (const fs::path& folder : folders) {
        for (const std::string_view extension : {kind.extension, kind.otherExtension}) {
            if (extension.empty()) continue;
            const std::string name = fmt::format("{}/{}{}", kind.folder, address, extension);
            // With an error code, a path that cannot be examined counts as not found and the
            // search goes on, where the other overload would throw.
            std::error_code unreadable;
            if (fs::is_regular_file(folder / name, unreadable)) {
                const std::scoped_lock locked(FoundFiles().lock);
                FoundFiles().names.insert(name);
                return AssetFile{std::string(address), name, folder / name};
            }
        }
    }
    return std::nullopt;
}

AssetFile Require(const AssetKind& kind, std::string_view address, Search search) {
    if (std::optional<AssetFile> file = Locate(kind, address, search)) return *std::move(file);
    throw ContentError(SourceLocation(fmt::format("{}/{}", kind.folder, address)), "there is no such file");
}

std::vector<std::string> FilesFound() {
    const std::scoped_lock locked(FoundFiles().lock);
    return {FoundFiles().names.begin(), FoundFiles().names.end()};
}

std::vector<std::string> Addresses(const AssetKind& kind, std::string_view prefix) {
    std::set<std::string> addresses;
    for (const std::string& name : FilesBelow(kind.folder)) {
        const size_t extension = ExtensionOf(name, kind).size();
        // "sword.svg" and "sword.png" are one address and appear once.
        if (extension > 0 && name.starts_with(prefix)) addresses.insert(name.substr(0, name.size() - extension));
    }
    return {addresses.begin(), addresses.end()};
}

std::vector<std::string> AddressesWithLabel(std::string_view label) {
    return Labelled(label, nullptr);
}

std::vector<std::string> AddressesWithLabel(std::string_view label, const AssetKind& kind) {
    return Labelled(label, &kind);
}

}  // namespace content

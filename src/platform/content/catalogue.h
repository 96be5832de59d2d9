#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node.h"

/// Where the files of one type of asset lie: the address "icons/sword" of a picture is "pictures/icons/sword.svg".
struct AssetKind {
    std::string_view folder;
    std::string_view extension;
    std::string_view otherExtension = {};
};

struct AssetFile {
    std::string address;
    std::string name;            // below the content folder, for messages
    std::filesystem::path path;  // on disk
};

/// The baked content: which files there are, and where.
namespace content {

/// Opens the shipped content and reads its project file. Throws a `ContentError` when the folder holds none.
void Mount(const std::filesystem::path& folder);
/// Lays a folder over what is mounted: its files are found first. It need not exist yet.
void Overlay(const std::filesystem::path& folder);
/// The content folder that belongs to the running program.
std::filesystem::path DefaultFolder();
/// content/project.yaml
const Node& Project();

enum class Search {
    Everywhere,
    BuiltIn,  // the shipped content only
};

/// An address may carry its file's extension. One that would leave the content folder is not found.
std::optional<AssetFile> Locate(const AssetKind& kind, std::string_view address, Search search = Search::Everywhere);
/// Throws a `ContentError` that names the file that is missing.
AssetFile Require(const AssetKind& kind, std::string_view address, Search search = Search::Everywhere);
/// The names of every file that a search has found in the process, below the content folder ("models/apro.glb"),
/// sorted: what a part of the game needs, for a page that fetches its content in stages.
std::vector<std::string> FilesFound();
/// Every address of the kind that begins with the prefix, sorted.
std::vector<std::string> Addresses(const AssetKind& kind, std::string_view prefix = {});

/// The files that a label of the project file stands for, as addresses with their extension, sorted. Empty for an
/// unknown label.
std::vector<std::string> AddressesWithLabel(std::string_view label);
/// The same, only those of one kind.
std::vector<std::string> AddressesWithLabel(std::string_view label, const AssetKind& kind);

}  // namespace content

/*
 * Reads documents and combines them with the ones they extend. LoadDocument follows the chain of
 * bases: each file is read through the cache, its parameters are filled in, and its own content is
 * merged over the result for its base. The parsed documents in the cache stay as they were read,
 * because filling, removing keys and merging build new nodes. The blueprints use the same helpers
 * but walk the chain themselves.
 */
#include "platform/content/document.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/core/files.h"
#include "platform/core/process_state.h"

namespace content {
namespace {

struct DocumentCache {
    std::unordered_map<std::string, Node> byPath;
};

template <class Entries>
auto FindEntry(Entries& entries, std::string_view key) {
    return std::find_if(entries.begin(), entries.end(), [key](const Node::Entry& entry) { return entry.first == key; });
}

void Put(std::vector<Node::Entry>& entries, const std::string& key, Node value) {
    const auto found = FindEntry(entries, key);
    if (found == entries.end()) {
        entries.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

/// A curve is written as a map from numbers, and half of one curve on half of another is never meant.
bool IsCurve(const Node& map) {
    // Only the first key is looked at: a map counts as a curve when that key begins with a digit.
    return !map.entries().empty() && std::isdigit(static_cast<unsigned char>(map.entries().front().first[0]));
}

const Node& Parameter(const std::vector<Node::Entry>& values, std::string_view name, const Node& user) {
    const auto found = FindEntry(values, name);
    if (found == values.end()) user.Fail(fmt::format("'{}' is not among the params", name));
    return found->second;
}

Node SubstituteText(const Node& node, const std::vector<Node::Entry>& values) {
    std::string text = node.text();
    // A text that is nothing but "$name" becomes the parameter's node itself, so it can stand for
    // a map or a list. "${name}" inside a longer text inserts the value's text.
    if (text.size() > 1 && text[0] == '$' && text[1] != '{') return Parameter(values, text.substr(1), node);
    size_t open = text.find("${");
    if (open == std::string::npos) return node;
    for (; open != std::string::npos; open = text.find("${", open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) node.Fail("'${' is not closed");
        const std::string& value = Parameter(values, text.substr(open + 2, close - open - 2), node).text();
        text.replace(open, close - open + 1, value);
        // Continues behind the inserted value, so a "${" within it is not expanded again. With n =
        // 10, "hp ${n}/${n}" becomes "hp 10/${n}", and the search goes on from 5, the slash.
        open += value.size();
    }
    return Node::Scalar(std::move(text), node.source());
}

Node Substitute(const Node& node, const std::vector<Node::Entry>& values) {
    if (node.IsScalar()) return SubstituteText(node, values);
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.items()) items.push_back(Substitute(item, values));
        return Node::List(std::move(items), node.source());
    }
    if (!node) return node;
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : node.entries()) entries.emplace_back(key, Substitute(value, values));
    return Node::Map(std::move(entries), node.source());
}

Node LoadChain(const AssetKind& kind, const AssetFile& file, const Node& arguments, std::vector<std::string> chain) {
    chain.push_back(file.address);
    const Node document = FillParameters(ReadDocument(file), arguments);
    // These keys concern this file alone and must not reach the documents that extend it.
    const Node own = Without(document, {"extends", "with", "abstract"});
    const Node& base = document["extends"];
    // The base's arguments are read from the filled document, so a file can pass its own
    // parameters on to its base.
    return base ? Merge(LoadChain(kind, LocateBase(kind, base, chain), document["with"], chain), own) : own;
}

}  // namespace

Node ReadDocument(const AssetFile& file) {
    auto& cache = Global<DocumentCache>().byPath;
    const auto found = cache.find(file.path.native());
    if (found != cache.end()) return found->second;
    // The right side is evaluated first, so a file that fails to parse leaves no empty entry. The
    // key is the path on disk, which keeps an overlaid file apart from the shipped one of the same
    // address.
    return cache[file.path.native()] = ParseDocument(files::Read(file.path), file.name);
}

Node LoadDocument(const AssetKind& kind, std::string_view address) {
    return LoadChain(kind, Require(kind, address), Node(), {});
}

AssetFile LocateBase(const AssetKind& kind, const Node& extends, const std::vector<std::string>& chain) {
    const std::optional<AssetFile> file = Locate(kind, extends.text());
    if (!file) extends.Fail(fmt::format("there is no {}/{} to extend", kind.folder, extends.text()));
    // Both sides are addresses as Locate returns them, without extension, so another spelling of
    // the same file is still recognised.
    if (std::find(chain.begin(), chain.end(), file->address) != chain.end()) {
        extends.Fail(fmt::format("'{}' extends itself", file->address));
    }
    return *file;
}

Node Without(const Node& map, std::initializer_list<std::string_view> keys) {
    std::vector<Node::Entry> kept;
    for (const Node::Entry& entry : map.entries()) {
        if (std::find(keys.begin(), keys.end(), entry.first) == keys.end()) kept.push_back(entry);
    }
    return Node::Map(std::move(kept), map.source());
}

Node Merge(const Node& base, const Node& over) {
    // Only two maps are joined; a list, a text or a curve replaces the base's value whole.
    if (!base.IsMap() || !over.IsMap() || IsCurve(over)) return over;
    std::vector<Node::Entry> entries(base.entries().begin(), base.entries().end());
    // Keys of the base keep their order and new ones follow. {a: 1, b: {x: 1, y: 2}} under {b: {y:
    // 3}, c: 4} gives {a: 1, b: {x: 1, y: 3}, c: 4}.
    for (const auto& [key, value] : over.entries()) Put(entries, key, Merge(base[key], value));
    return Node::Map(std::move(entries), over.source());
}

Node FillParameters(const Node& document, const Node& arguments) {
    if (!document["params"] && !arguments) return document;
    // Starts with the declared defaults, which the arguments of the same name then replace.
    std::vector<Node::Entry> values(document["params"].entries().begin(), document["params"].entries().end());
    std::vector<Node::Entry> forBase;
    for (const auto& [name, value] : arguments.entries()) {
        const bool declared = FindEntry(values, name) != values.end();
        // Without a base there is nobody left to take an unknown argument, so it is an error at
        // the place where it was passed.
        if (!declared && !document["extends"]) {
            value.Fail(fmt::format("{} has no parameter '{}'", document.source().file, name));
        }
        Put(declared ? values : forBase, name, value);
    }
    Node filled = values.empty() ? document : Substitute(Without(document, {"params"}), values);
    if (forBase.empty()) return filled;
    // Arguments that this document does not declare go on to its base and win over its own "with".
    // If only size is declared, {size: 2, color: red} fills size here and forwards color. They are
    // added after the substitution because the caller has already resolved them, and a "$" in them
    // must not be looked up among this document's parameters.
    return Merge(filled, Node::Map({{"with", Node::Map(std::move(forBase), arguments.source())}}, document.source()));
}

}  // namespace content

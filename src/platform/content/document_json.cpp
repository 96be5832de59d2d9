// A baked document is {"files": [names], "root": value}, and each value is [file index, line, payload].

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/content/document.h"

namespace content {
namespace {

using Json = nlohmann::ordered_json;

// The root is read at depth 0, so a value at depth 200 still passes and one at 201 throws. This
// bounds the recursion of `FromJson`; writing has no such limit.
constexpr int kDeepest = 200;

// Children are converted before their parent's own file is looked up, so they number first: a root
// from "a" with one child from "b" gives files ["b", "a"] and the root index 1. A node that is
// neither scalar, list nor map keeps a null payload, which `FromJson` turns back into a null node.
Json ToJson(const Node& node, std::vector<std::string_view>& files) {
    Json payload;
    if (node.IsScalar()) {
        payload = node.text();
    } else if (node.IsList()) {
        payload = Json::array();
        for (const Node& item : node.items()) payload.push_back(ToJson(item, files));
    } else if (node.IsMap()) {
        payload = Json::object();
        for (const auto& [key, value] : node.entries()) payload[key] = ToJson(value, files);
    }
    const SourceLocation source = node.source();
    // When the file is new, the search ends at `files.size()`, which is exactly the position that
    // `push_back` then gives it.
    const auto index = std::find(files.begin(), files.end(), source.file) - files.begin();
    if (index == std::ssize(files)) files.push_back(source.file);
    return Json::array({index, source.line, std::move(payload)});
}

Node FromJson(const Json& json, const std::vector<SourceLocation>& files, int depth) {
    if (depth > kDeepest) throw std::runtime_error("it is nested too deeply");
    SourceLocation source = files.at(json.at(0).get<size_t>());
    source.line = json.at(1).get<int>();
    const Json& payload = json.at(2);
    if (payload.is_null()) return Node::Null(source);
    if (payload.is_array()) {
        std::vector<Node> items;
        items.reserve(payload.size());
        for (const Json& item : payload) items.push_back(FromJson(item, files, depth + 1));
        return Node::List(std::move(items), source);
    }
    if (payload.is_object()) {
        std::vector<Node::Entry> entries;
        entries.reserve(payload.size());
        for (const auto& entry : payload.items())
            entries.emplace_back(entry.key(), FromJson(entry.value(), files, depth + 1));
        return Node::Map(std::move(entries), source);
    }
    // The writer stores scalars as text, numbers included. A bare JSON number or boolean here
    // makes `get` throw.
    return Node::Scalar(payload.get<std::string>(), source);
}

}  // namespace

std::string WriteDocument(const Node& root) {
    std::vector<std::string_view> files;
    Json json;
    // The root must come first, because `ToJson` fills `files` as it goes.
    json["root"] = ToJson(root, files);
    json["files"] = files;
    return json.dump();
}

Node ParseDocument(std::string_view text, std::string_view fileName) {
    try {
        const Json json = Json::parse(text);
        std::vector<SourceLocation> files;
        for (const Json& name : json.at("files")) {
            const auto& written = name.get_ref<const std::string&>();
            files.emplace_back(written.empty() ? fileName : written);
        }
        return FromJson(json.at("root"), files, 0);
    } catch (const std::exception& error) {
        // Syntax errors, absent keys, file indices out of range and too deep nesting all end here,
        // so callers meet one kind of error that names the file.
        throw ContentError(fileName, fmt::format("the file is damaged ({})", error.what()));
    }
}

}  // namespace content

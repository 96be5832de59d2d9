/*
 * Holds content values as immutable trees whose nodes share their data through a reference-counted
 * pointer. The factories fill a Data and freeze it as const, while a default-made node holds no
 * data and reads as Null with no source. Lookups by key run over entries(), so asking a scalar or
 * a list for a key ends in Fail, which throws with the location of the node it is called on.
 */
#include "platform/core/node.h"

#include <algorithm>
#include <mutex>
#include <set>

#include <fmt/format.h>

namespace {

std::string_view Intern(std::string_view text) {
    static std::mutex mutex;
    static auto* texts = new std::set<std::string, std::less<>>();  // never destroyed: locations point into it
    const std::scoped_lock lock(mutex);
    // The elements of a std::set never move, so views handed out earlier stay valid as more names
    // are added. A name that is already there is found without building a string.
    const auto found = texts->find(text);
    return found != texts->end() ? *found : *texts->emplace(text).first;
}

}  // namespace

SourceLocation::SourceLocation(std::string_view fileName, int lineNumber) : file(Intern(fileName)), line(lineNumber) {}

std::string SourceLocation::ToString() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : std::string(file);
}

// Without a file name the message stands alone, as a prefix would be a bare ": ".
ContentError::ContentError(const SourceLocation& where, std::string_view message)
    : std::runtime_error(where.file.empty() ? std::string(message) : fmt::format("{}: {}", where.ToString(), message)) {
}

struct Node::Data {
    Kind kind;
    SourceLocation source;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

Node::Node(Data data) : m_data(std::make_shared<const Data>(std::move(data))) {}

Node Node::Null(SourceLocation where) {
    return Node(Data{Kind::Null, where});
}

Node Node::Scalar(std::string text, SourceLocation where) {
    return Node(Data{Kind::Scalar, where, std::move(text)});
}

Node Node::List(std::vector<Node> items, SourceLocation where) {
    return Node(Data{Kind::List, where, {}, std::move(items)});
}

Node Node::Map(std::vector<Entry> entries, SourceLocation where) {
    return Node(Data{Kind::Map, where, {}, {}, std::move(entries)});
}

Node::Kind Node::kind() const {
    return m_data ? m_data->kind : Kind::Null;
}

SourceLocation Node::source() const {
    return m_data ? m_data->source : SourceLocation();
}

const std::string& Node::text() const {
    if (!IsScalar()) Fail("expected a single value");
    return m_data->text;
}

std::span<const Node> Node::items() const {
    if (!*this) return {};
    if (!IsList()) Fail("expected a list");
    return m_data->items;
}

std::span<const Node::Entry> Node::entries() const {
    if (!*this) return {};
    if (!IsMap()) Fail("expected keys with values");
    return m_data->entries;
}

// The search is linear, and the first of two equal keys wins. The result refers into this node's
// shared data or to the static empty node, so it must not outlive the last copy of this node.
const Node& Node::operator[](std::string_view key) const {
    static const Node kNothing;
    for (const auto& [name, value] : entries()) {
        if (name == key) return value;
    }
    return kNothing;
}

const Node& Node::Require(std::string_view key) const {
    const Node& value = (*this)[key];
    // Raised on the map, because the empty node returned for an absent key has no source to
    // report. A key with an explicit null fails here too.
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : entries()) {
        if (std::find(keys.begin(), keys.end(), name) == keys.end()) {
            // Raised on the entry's value, so that the message carries its location and not that
            // of the whole map.
            value.Fail(fmt::format("unknown key '{}'; known are {}", name, fmt::join(keys, ", ")));
        }
    }
}

void Node::Fail(std::string_view message) const {
    throw ContentError(source(), message);
}

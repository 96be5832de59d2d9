#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A place in a content file. Lines count from 1; 0 means the file as a whole.
struct SourceLocation {
    SourceLocation() = default;
    SourceLocation(std::string_view fileName, int lineNumber = 0);

    /// "templates/door.yaml:12"
    std::string ToString() const;

    std::string_view file;  // interned: valid for the whole process
    int line = 0;
};

/// Content that cannot be used. The message begins with the file and line.
class ContentError : public std::runtime_error {
public:
    ContentError(const SourceLocation& where, std::string_view message);
};

/// One value of a content document: nothing, a text, a list or a map in written order. Immutable and cheap to copy.
/// Every accessor that finds something else than it expects throws a `ContentError` that says where.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    using Entry = std::pair<std::string, Node>;

    Node() = default;
    static Node Null(SourceLocation where);
    static Node Scalar(std::string text, SourceLocation where = {});
    static Node List(std::vector<Node> items, SourceLocation where = {});
    static Node Map(std::vector<Entry> entries, SourceLocation where = {});

    Kind kind() const;
    bool IsScalar() const { return kind() == Kind::Scalar; }
    bool IsList() const { return kind() == Kind::List; }
    bool IsMap() const { return kind() == Kind::Map; }
    /// False for nothing: a missing key or an explicit `~`.
    explicit operator bool() const { return kind() != Kind::Null; }
    SourceLocation source() const;

    const std::string& text() const;
    /// Nothing counts as an empty list.
    std::span<const Node> items() const;
    /// Nothing counts as an empty map.
    std::span<const Entry> entries() const;

    /// Nothing when the key is missing.
    const Node& operator[](std::string_view key) const;
    const Node& Require(std::string_view key) const;
    /// Rejects every other key, so that a misspelt one is not ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view message) const;

    // Defined in codec.h.
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key, T fallback) const;

private:
    struct Data;
    explicit Node(Data data);

    std::shared_ptr<const Data> m_data;
};

#include "platform/services/yaml.h"

#include <unordered_set>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace {

constexpr int kDeepest = 100;  // an alias can make a document contain itself
// Values for each byte of text, and a few over for short documents that repeat an anchor.
constexpr size_t kValuesPerByte = 4;
constexpr size_t kSpareValues = 10'000;

class Converter {
public:
    explicit Converter(size_t textSize) : m_valuesLeft(textSize * kValuesPerByte + kSpareValues) {}

    Node Convert(const YAML::Node& yaml, SourceLocation where, int depth) {
        if (depth > kDeepest) throw ContentError(where, "the document is nested too deeply");
        if (m_valuesLeft-- == 0) throw ContentError(where, "the document's aliases repeat too much of it");
        // An empty value is marked at whatever follows it, so it keeps the line of its key.
        if (yaml.IsNull()) return Node::Null(where);
        where.line = yaml.Mark().line + 1;
        if (yaml.IsScalar()) return Node::Scalar(yaml.Scalar(), where);
        if (yaml.IsSequence()) {
            std::vector<Node> items;
            for (const YAML::Node& item : yaml) items.push_back(Convert(item, where, depth + 1));
            return Node::List(std::move(items), where);
        }
        std::vector<Node::Entry> entries;
        std::unordered_set<std::string> keys;
        for (const auto& entry : yaml) {
            SourceLocation keyPlace = where;
            keyPlace.line = entry.first.Mark().line + 1;
            if (!entry.first.IsScalar()) throw ContentError(keyPlace, "a key must be a plain name");
            const std::string& key = entry.first.Scalar();
            if (!keys.insert(key).second) throw ContentError(keyPlace, fmt::format("the key '{}' stands twice", key));
            entries.emplace_back(key, Convert(entry.second, keyPlace, depth + 1));
        }
        return Node::Map(std::move(entries), where);
    }

private:
    size_t m_valuesLeft;
};

}  // namespace

Node ParseYaml(std::string_view text, std::string_view fileName) {
    try {
        return Converter(text.size()).Convert(YAML::Load(std::string(text)), SourceLocation(fileName, 1), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError({fileName, error.mark.line + 1}, error.msg);
    }
}

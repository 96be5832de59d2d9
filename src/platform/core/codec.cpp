/*
 * Turns the text of document nodes into plain values and reports a malformed one through the
 * node's `Fail`. The `Codec` templates choose a `ReadPlain` overload by type. Vectors, rotations
 * and curves read their parts through `Node::As`, which comes back to these overloads, so a number
 * inside a vector meets the same checks as one standing alone.
 */
#include "platform/core/codec.h"

#include <charconv>

#include <fmt/format.h>

// `Node::As` and `Node::Get` read with this base context, so a reference with a value fails there.
// An empty node becomes a null reference without coming here.
Tracked* ReadContext::Resolve(const Node& path, Matches, const std::type_info&) const {
    path.Fail("a reference cannot stand here");
}

namespace detail {
namespace {

// The whole text must be the number: "12px" fails, and so does "3.5" for an int, because parsing
// stops early. Values out of range set `error`, and the finite check refuses "inf" and "nan",
// which `from_chars` accepts for floating types.
template <class Number>
void ReadNumber(Number& value, const Node& node, std::string_view expected) {
    const std::string& text = node.text();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) {
        node.Fail(fmt::format("expected {}, not '{}'", expected, text));
    }
}

template <glm::length_t N>
void ReadVector(glm::vec<N, float>& value, const Node& node) {
    if (node.IsScalar()) {
        value = glm::vec<N, float>(node.As<float>());
        return;
    }
    RequireCount(node, N);
    for (glm::length_t i = 0; i < N; ++i) value[i] = node.items()[i].As<float>();
}

// A single value becomes one key at time 0, a list is spread evenly from 0 to 1, and a map gives
// the times as its keys.
template <class T>
void ReadKeys(Keyed<T>& curve, const Node& node) {
    curve.keys.clear();
    if (node.IsScalar()) {
        curve.keys.push_back({0.0f, node.As<T>()});
    } else if (node.IsList()) {
        // Three items get the times 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero for
        // a single item, which lands at 0.
        const float steps = std::max(1.0f, static_cast<float>(node.items().size()) - 1.0f);
        for (const Node& item : node.items()) {
            curve.keys.push_back({static_cast<float>(curve.keys.size()) / steps, item.As<T>()});
        }
    } else {
        for (const auto& [key, item] : node.entries()) {
            // The key is wrapped as a scalar with the item's source, so a bad time is reported at
            // the item's place.
            const float time = Node::Scalar(key, item.source()).template As<float>();
            // Equal times are refused too, so the keys end up strictly sorted as written.
            if (!curve.keys.empty() && time <= curve.keys.back().time) item.Fail("the times of a curve must rise");
            curve.keys.push_back({time, item.template As<T>()});
        }
    }
}

}  // namespace

void ReadPlain(bool& value, const Node& node) {
    // Only these exact spellings count; "True" and "1" fail.
    value = node.text() == "true";
    if (!value && node.text() != "false") node.Fail(fmt::format("expected true or false, not '{}'", node.text()));
}

void ReadPlain(int& value, const Node& node) {
    ReadNumber(value, node, "a whole number");
}

void ReadPlain(unsigned& value, const Node& node) {
    ReadNumber(value, node, "a whole number of 0 or more");
}

void ReadPlain(int64_t& value, const Node& node) {
    ReadNumber(value, node, "a whole number");
}

void ReadPlain(float& value, const Node& node) {
    ReadNumber(value, node, "a number");
}

void ReadPlain(double& value, const Node& node) {
    ReadNumber(value, node, "a number");
}

void ReadPlain(std::string& value, const Node& node) {
    value = node.text();
}

void ReadPlain(Vector2& value, const Node& node) {
    ReadVector(value, node);
}

void ReadPlain(Vector3& value, const Node& node) {
    ReadVector(value, node);
}

void ReadPlain(Vector4& value, const Node& node) {
    ReadVector(value, node);
}

void ReadPlain(Quaternion& value, const Node& node) {
    // A lone number is read as a vector first, so 90 means 90 for each of the three angles.
    value = math::Euler(node.As<Vector3>());
}

void ReadPlain(Color& value, const Node& node) {
    const std::optional<Color> color = Color::Parse(node.text());
    if (!color) node.Fail(fmt::format("expected a colour such as \"#FFC500\", not '{}'", node.text()));
    value = *color;
}

void ReadPlain(Curve& value, const Node& node) {
    ReadKeys(value, node);
}

void ReadPlain(Gradient& value, const Node& node) {
    ReadKeys(value, node);
}

void ReadPlain(Node& value, const Node& node) {
    value = node;
}

// Returns a plain int, which `Codec<E>` casts back, so one function serves the different enum
// types.
int ReadEnum(const Node& node, std::span<const Enumerator> all, const std::type_info& type) {
    if (const std::optional<int> value = FindEnumValue(all, node.text())) return *value;
    node.Fail(fmt::format("'{}' is no {}", node.text(), TypeName(type)));
}

// Callers run this before they index the items, so positions up to `count - 1` exist.
void RequireCount(const Node& list, size_t count) {
    if (list.items().size() != count) list.Fail(fmt::format("expected {} values, not {}", count, list.items().size()));
}

}  // namespace detail

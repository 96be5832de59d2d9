#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/core/names.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"

/// The game's dictionaries keep the order of insertion.
template <class Key, class Value>
using Dictionary = tsl::ordered_map<Key, Value>;

/// Knows what the references in a document point to.
class ReadContext {
public:
    using Matches = bool (*)(const Tracked&);

    virtual ~ReadContext() = default;
    /// The object at the path, or its first component that matches. The base knows no objects, and fails.
    virtual Tracked* Resolve(const Node& path, Matches matches, const std::type_info& wanted) const;
};

/// From the members of a cloned tree to their clones.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    /// The clone, or `original` itself when it lies outside the tree.
    virtual Tracked* Redirect(Tracked* original) const = 0;
};

/// How a type is read from content. A specialisation has
///     static void Read(T& value, const Node& node, const ReadContext& context);
/// and, when the type holds references,
///     static void Redirect(T& value, const CloneMap& clones);
template <class T>
struct Codec;

template <class T>
void RedirectValue(T& value, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Redirect(value, clones); }) Codec<T>::Redirect(value, clones);
}

template <class T>
T Node::As() const {
    T value{};
    Codec<T>::Read(value, *this, ReadContext());
    return value;
}

template <class T>
T Node::Get(std::string_view key, T fallback) const {
    if (const Node& node = (*this)[key]) Codec<T>::Read(fallback, node, ReadContext());
    return fallback;
}

namespace detail {

void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(unsigned& value, const Node& node);
void ReadPlain(int64_t& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(double& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
void ReadPlain(Vector2& value, const Node& node);  // a vector is a list, or one number for every axis
void ReadPlain(Vector3& value, const Node& node);
void ReadPlain(Vector4& value, const Node& node);
void ReadPlain(Quaternion& value, const Node& node);  // Euler angles
void ReadPlain(Color& value, const Node& node);       // "#RRGGBB" or "#RRGGBBAA"
void ReadPlain(Curve& value, const Node& node);
void ReadPlain(Gradient& value, const Node& node);
void ReadPlain(Node& value, const Node& node);  // kept as written

int ReadEnum(const Node& node, std::span<const Enumerator> all, const std::type_info& type);
void RequireCount(const Node& list, size_t count);

}  // namespace detail

template <class T>
    requires requires(T& value, const Node& node) { detail::ReadPlain(value, node); }
struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext&) { detail::ReadPlain(value, node); }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Node& node, const ReadContext&) {
        value = static_cast<E>(detail::ReadEnum(node, Enumerators<E>(), typeid(E)));
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, const ReadContext& context) {
        constexpr auto matches = [](const Tracked& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
        value = node ? static_cast<T*>(context.Resolve(node, matches, typeid(T))) : nullptr;
    }
    static void Redirect(Ref<T>& value, const CloneMap& clones) {
        if (value) value = static_cast<T*>(clones.Redirect(value.get()));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Node& node, const ReadContext& context) {
        values.clear();
        for (const Node& item : node.items()) {
            T value{};
            Codec<T>::Read(value, item, context);
            values.push_back(std::move(value));
        }
    }
    static void Redirect(std::vector<T>& values, const CloneMap& clones) {
        if constexpr (!std::same_as<T, bool>) {
            for (T& value : values) RedirectValue(value, clones);
        }
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& values, const Node& node, const ReadContext& context) {
        detail::RequireCount(node, N);
        for (size_t i = 0; i < N; ++i) Codec<T>::Read(values[i], node.items()[i], context);
    }
    static void Redirect(std::array<T, N>& values, const CloneMap& clones) {
        for (T& value : values) RedirectValue(value, clones);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const ReadContext& context) {
        value.reset();
        if (node) Codec<T>::Read(value.emplace(T{}), node, context);
    }
    static void Redirect(std::optional<T>& value, const CloneMap& clones) {
        if (value) RedirectValue(*value, clones);
    }
};

template <class Key, class Value>
struct Codec<Dictionary<Key, Value>> {
    static void Read(Dictionary<Key, Value>& values, const Node& node, const ReadContext& context) {
        values.clear();
        for (const auto& [key, item] : node.entries()) {
            Codec<Value>::Read(values[Node::Scalar(key, item.source()).As<Key>()], item, context);
        }
    }
    static void Redirect(Dictionary<Key, Value>& values, const CloneMap& clones) {
        for (auto entry = values.begin(); entry != values.end(); ++entry) RedirectValue(entry.value(), clones);
    }
};

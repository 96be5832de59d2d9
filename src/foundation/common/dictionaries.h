#pragma once

#include <optional>
#include <type_traits>

#include "platform/core/codec.h"

/// The entry's value; 0, or null, when there is none.
template <class Key, class Value>
Value ValueOrDefault(const Dictionary<Key, Value>& dictionary, std::type_identity_t<Key> key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? Value{} : found->second;
}

/// The dictionary, which is first made when it is missing.
template <class Key, class Value>
Dictionary<Key, Value>& MadeOnDemand(std::optional<Dictionary<Key, Value>>& dictionary) {
    return dictionary ? *dictionary : dictionary.emplace();
}

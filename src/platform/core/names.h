#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

/// A type's name as the source spells it.
std::string TypeName(const std::type_info& type);

struct Enumerator {
    std::string name;
    int value;
};

/// The values searched for an enumeration's names. Specialise it for one that reaches further.
template <class E>
inline constexpr std::pair<int, int> kEnumRange{-1, 160};

namespace detail {

// The compiler writes each value into the signature: by name where it has one, as a cast number where it has none.
template <auto... Values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* EnumSignature(std::integer_sequence<int, Offsets...>) {
    return Signature<static_cast<E>(kEnumRange<E>.first + Offsets)...>();
}

std::vector<Enumerator> ParseEnumSignature(std::string_view signature, int firstValue);
const std::string& FindEnumName(std::span<const Enumerator> all, int value);
std::optional<int> FindEnumValue(std::span<const Enumerator> all, std::string_view name);

}  // namespace detail

/// The named values of an `enum class`, by rising value. Of two names for one value, only the first is known.
template <class E>
    requires std::is_enum_v<E>
std::span<const Enumerator> Enumerators() {
    constexpr auto range = kEnumRange<E>;
    static const std::vector<Enumerator> all = detail::ParseEnumSignature(
        detail::EnumSignature<E>(std::make_integer_sequence<int, range.second - range.first + 1>()), range.first);
    return all;
}

/// Empty for a value without a name.
template <class E>
const std::string& EnumName(E value) {
    return detail::FindEnumName(Enumerators<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::FindEnumValue(Enumerators<E>(), name);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

/*
 * Turns types and enumerators into readable names and back. Enumerator names come from text the
 * compiler writes into a function signature, parsed into a table that the two lookups search from
 * the front.
 */
#include "platform/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. If it fails, the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view kUnnamed = "(anonymous namespace)::";
    for (size_t at; (at = name.find(kUnnamed)) != std::string::npos;) name.erase(at, kUnnamed.size());
    return name;
}

namespace detail {

std::vector<Enumerator> ParseEnumSignature(std::string_view signature, int firstValue) {
    // "... [Values = <(Mode)-1, Mode::On, Mode::Off, (Mode)2>]"; an unnamed value may also be a bare number.
    std::string_view list = signature.substr(signature.find('<') + 1);
    list = list.substr(0, list.rfind('>'));
    std::vector<Enumerator> all;
    // Values are counted, not read, so unnamed items must still advance the count. From -1, the
    // example yields On = 0 and Off = 1.
    for (int value = firstValue; !list.empty(); ++value) {
        const std::string_view item = list.substr(0, list.find(", "));
        // The last item has no separator after it, so the cut is limited to what remains.
        list.remove_prefix(std::min(list.size(), item.size() + 2));
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        const bool isNumber = name[0] == '-' || (name[0] >= '0' && name[0] <= '9');
        if (!isNumber) all.push_back({std::string(name), value});
    }
    return all;
}

const std::string& FindEnumName(std::span<const Enumerator> all, int value) {
    // Static, so that the returned reference stays valid.
    static const std::string kNone;
    for (const Enumerator& entry : all) {
        if (entry.value == value) return entry.name;
    }
    return kNone;
}

std::optional<int> FindEnumValue(std::span<const Enumerator> all, std::string_view name) {
    for (const Enumerator& entry : all) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace detail

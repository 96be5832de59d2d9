#pragma once

#include <cstdint>
#include <string_view>

/// The name of an animator's parameter or state, hashed. A state answers to "Idle" and to "Base Layer.Idle".
struct AnimationId {
    constexpr AnimationId() = default;
    constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
    constexpr explicit AnimationId(std::string_view name) : text(name) {
        uint32_t bits = 2166136261u;  // FNV-1a
        for (const char letter : name) bits = (bits ^ static_cast<uint8_t>(letter)) * 16777619u;
        hash = static_cast<int32_t>(bits);
    }

    constexpr bool operator==(const AnimationId& other) const { return hash == other.hash; }

    int32_t hash = 0;
    std::string_view text;  // for error messages; it does not own the name
};

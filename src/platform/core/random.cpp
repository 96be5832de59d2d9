/*
 * Derives every number from one 64-bit state that Next() advances, so results depend on the seed
 * and on the order of the calls. An added or dropped draw shifts all later ones. The shared
 * generator is a Global, so a reset brings it back with seed 0.
 */
#include "platform/core/random.h"

#include "platform/core/process_state.h"

uint64_t RandomStream::Next() {
    // SplitMix64.
    uint64_t bits = m_state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr float kLargest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 40) / kLargest;
}

int RandomStream::Range(int min, int max) {
    // Takes no number from the stream, and keeps the modulo below from dividing by zero.
    if (min == max) return min;
    const int64_t span = int64_t{max} - min;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    // With max below min it counts down: Range(5, 2) has span -3 and offsets 0 to 2, and gives 5,
    // 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * math::kPi);
    // Area grows with the square of the radius, so the root keeps points from crowding at the
    // centre.
    return Vector2(math::Cos(angle), math::Sin(angle)) * std::sqrt(Value());
}

Vector3 RandomStream::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * math::Cbrt(Value());
}

Vector3 RandomStream::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even y spreads the points
    // evenly.
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * math::kPi);
    const float ring = std::sqrt(1.0f - y * y);
    return {ring * math::Cos(angle), y, ring * math::Sin(angle)};
}

RandomStream& Random() {
    return Global<RandomStream>();
}

void SeedRandom(uint64_t seed) {
    Random() = RandomStream(seed);
}

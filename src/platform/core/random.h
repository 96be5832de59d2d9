#pragma once

#include <cstdint>

#include "platform/core/math.h"

/// A small generator whose numbers depend on nothing but its seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : m_state(seed) {}

    uint64_t Next();
    /// In [0, 1].
    float Value();
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    uint64_t state() const { return m_state; }

private:
    uint64_t m_state;
};

/// The simulation's one generator. Code that runs only for drawing or sound must not take numbers from it.
RandomStream& Random();
void SeedRandom(uint64_t seed);

#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/node.h"

namespace bake {

/// The samples of one channel; full scale is 1.
using Signal = std::vector<float>;

struct Recording {
    int rate = 0;
    std::vector<Signal> channels;
};

float DecibelsToGain(float decibels);
/// "C4" is 60, "F#2" 42, "Bb3" 58.
std::optional<int> ParseNoteName(std::string_view name);
/// The number under the key, which must lie in the range.
float NumberIn(const Node& map, std::string_view key, float fallback, float min, float max);

float Peak(std::span<const float> signal);
/// The RMS of the loudest stretch of that length, leaving out the bass that a small speaker cannot play.
float Loudness(std::span<const float> signal, int rate, float seconds);
void Amplify(Signal& signal, float gain);
/// Adds `from` at the offset, lengthening `into` as needed.
void MixInto(Signal& into, std::span<const float> from, size_t offset, float gain);
/// Rounds off the peaks that come near the ceiling, which leaves room for the overshoot of a lossy encoding.
void Limit(Signal& signal, float ceiling = 0.8f);
void FadeOut(Signal& signal, size_t samples);

/// A resonant two-pole filter that stays stable while it is retuned.
class Filter {
public:
    enum class Pass { Low, Band, High };

    Filter(Pass pass, int rate) : m_pass(pass), m_rate(static_cast<float>(rate)) {}

    void Tune(float hertz, float resonance);
    float operator()(float input);

private:
    Pass m_pass;
    float m_rate;
    float m_slope = 0.0f;
    float m_damping = 1.0f;
    float m_band = 0.0f;
    float m_low = 0.0f;
};

/// The echo of a stone room alone, as strong as the signal and `seconds` longer. Each variant is a slightly other room.
Signal Reverberate(const Signal& dry, int rate, float seconds, int variant = 0);

}  // namespace bake

/*
 * Measures, mixes and shapes single channels of samples for the audio recipes. Some functions
 * change a signal in place and others return a new one, while Filter carries its state from one
 * sample to the next and does the bass removal inside Loudness and Reverberate. Tune has to come
 * before a filter's first sample, since the initial slope of 0 keeps the signal out of the low and
 * band outputs.
 */
#include "bake/audio/signal.h"

#include <numeric>

#include "platform/core/codec.h"

namespace bake {
namespace {

constexpr float kSpeakerLowestHertz = 120.0f;
constexpr float kLimiterKneeShareOfCeiling = 0.69f;  // where the limiter begins to round

constexpr std::array kEchoSeconds{0.0293f, 0.0331f, 0.0371f, 0.0411f, 0.0437f, 0.0479f};
constexpr std::array kDiffuserSeconds{0.0113f, 0.0051f, 0.0017f};
constexpr float kEchoBrightness = 0.65f;  // how much of the treble survives each reflection
constexpr float kDiffusion = 0.6f;
constexpr float kEchoLowestHertz = 220.0f;
constexpr float kVariantStretch = 0.043f;
constexpr float kDenormalGuard = 1e-12f;  // keeps dying echoes out of the processor's slow range

double Energy(std::span<const float> signal) {
    return std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
}

Signal WithoutBass(std::span<const float> signal, int rate, float hertz) {
    Filter filter(Filter::Pass::High, rate);
    filter.Tune(hertz, 0.7f);
    Signal result(signal.size());
    std::ranges::transform(signal, result.begin(), std::ref(filter));
    return result;
}

}  // namespace

float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

std::optional<int> ParseNoteName(std::string_view name) {
    // A letter's place here is its distance from C in semitones, so "Bb3" gives 12 * (3 + 1) + 11
    // - 1 = 58. A plain number such as "440" fails on its first character, which lets Sweep read
    // it as hertz.
    constexpr std::string_view kLetters = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3 || name[0] == ' ' || !std::isdigit(name.back())) return std::nullopt;
    const size_t letter = kLetters.find(name[0]);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (letter == kLetters.npos || (name.size() == 3 && accidental == 0)) return std::nullopt;
    return 12 * (name.back() - '0' + 1) + static_cast<int>(letter) + accidental;
}

float NumberIn(const Node& map, std::string_view key, float fallback, float min, float max) {
    const float value = map.Get(key, fallback);
    // The negated test makes NaN fail too. The fallback is tested as well, so one outside the
    // range makes the key compulsory, as with a layer's 'length'.
    if (!(value >= min && value <= max)) {
        (map[key] ? map[key] : map).Fail(fmt::format("'{}' must be between {} and {}", key, min, max));
    }
    return value;
}

float Peak(std::span<const float> signal) {
    float peak = 0.0f;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(std::span<const float> signal, int rate, float seconds) {
    const Signal heard = WithoutBass(signal, rate, kSpeakerLowestHertz);
    const auto window = static_cast<size_t>(seconds * rate);
    double energy = 0.0;
    double loudest = 0.0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        loudest = std::max(loudest, energy);
    }
    // The whole window divides the sum even when the signal is shorter, so a brief click counts as
    // quieter than a lasting tone of the same height. The window must hold at least one sample.
    return static_cast<float>(std::sqrt(loudest / window));
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void MixInto(Signal& into, std::span<const float> from, size_t offset, float gain) {
    into.resize(std::max(into.size(), offset + from.size()));
    for (size_t i = 0; i < from.size(); ++i) into[offset + i] += from[i] * gain;
}

void Limit(Signal& signal, float ceiling) {
    const float knee = ceiling * kLimiterKneeShareOfCeiling;
    const float room = ceiling - knee;
    for (float& sample : signal) {
        const float excess = std::abs(sample) - knee;
        // The curve leaves the knee with slope 1 and levels off at the ceiling. For a ceiling of
        // 0.8 the knee is 0.552, and a sample of 1.0 comes out near 0.787.
        if (excess > 0.0f) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
    }
}

void FadeOut(Signal& signal, size_t samples) {
    samples = std::min(samples, signal.size());
    for (size_t i = 0; i < samples; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / samples;
}

void Filter::Tune(float hertz, float resonance) {
    constexpr float kHighestShareOfRate = 0.45f;
    // The tangent runs to infinity at half the rate, hence the cap. The filter's memory is left
    // alone, so it can be retuned while it sounds.
    m_slope = std::tan(math::kPi * std::min(hertz / m_rate, kHighestShareOfRate));
    m_damping = 1.0f / resonance;
}

float Filter::operator()(float input) {
    const float high =
        (input + kDenormalGuard - (m_damping + m_slope) * m_band - m_low) / (1.0f + m_slope * (m_damping + m_slope));
    const float band = m_slope * high + m_band;
    const float low = m_slope * band + m_low;
    m_band = m_slope * high + band + kDenormalGuard;
    m_low = m_slope * band + low;
    return m_pass == Pass::Low ? low : m_pass == Pass::Band ? band * m_damping : high;
}

Signal Reverberate(const Signal& dry, int rate, float seconds, int variant) {
    Signal input = WithoutBass(dry, rate, kEchoLowestHertz);
    input.resize(dry.size() + static_cast<size_t>(seconds * rate));
    const auto toSamples = [&](float delay) {
        return static_cast<size_t>(delay * rate * (1 + variant * kVariantStretch));
    };

    Signal wet(input.size());
    Signal line(input.size());
    for (const float delaySeconds : kEchoSeconds) {
        const size_t delay = toSamples(delaySeconds);
        // An echo is to lose 60 decibels in `seconds`. In a room of 0.7 seconds the 0.0293 delay
        // loses 2.51 decibels a round, a factor of 0.749.
        const float feedback = DecibelsToGain(-60.0f * delaySeconds / seconds);
        float dulled = 0.0f;
        for (size_t i = 0; i < input.size(); ++i) {
            // The buffer is shared by all passes without clearing: whatever is read here was
            // already rewritten in this pass.
            const float echo = i >= delay ? line[i - delay] : 0.0f;
            dulled += (echo - dulled) * kEchoBrightness;
            line[i] = input[i] + dulled * feedback + kDenormalGuard;
            wet[i] += echo;
        }
    }
    for (const float delaySeconds : kDiffuserSeconds) {
        const size_t delay = toSamples(delaySeconds);
        for (size_t i = 0; i < wet.size(); ++i) {
            const float echo = i >= delay ? line[i - delay] : 0.0f;
            line[i] = wet[i] + echo * kDiffusion + kDenormalGuard;
            // With the line above this forms an all-pass, which smears the echoes in time but
            // keeps the balance of frequencies.
            wet[i] = echo - line[i] * kDiffusion;
        }
    }
    // Matches the energy of the input without its bass, so the length of the room does not change
    // the strength of the echo.
    Amplify(wet, static_cast<float>(std::sqrt(Energy(input) / Energy(wet))));
    return wet;
}

}  // namespace bake

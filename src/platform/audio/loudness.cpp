#include "platform/audio/loudness.h"

#include <array>
#include <cmath>
#include <numbers>

namespace audio {
namespace {

constexpr double kSilence = -70.0;
constexpr double kBlockSeconds = 0.4;
constexpr int kBlocksPerWindow = 4;  // blocks overlap by three quarters
constexpr double kRelativeGate = -10.0;
constexpr double kLoudnessOffset = -0.691;

// Between the samples, a peak is looked for at three points.
constexpr int kOversampling = 4;
constexpr int kInterpolationReach = 16;  // input samples on each side
constexpr size_t kTaps = 2 * size_t{kInterpolationReach};

constexpr double kClickReachSeconds = 0.005;  // the sound around a moment that a break must stand out of
constexpr int kClickGap = 3;                  // samples on each side that a break itself spreads over
constexpr double kClickRatio = 8.0;
constexpr double kClickFloor = 0.01;  // smaller jumps go unheard
constexpr double kClickMergeSeconds = 0.01;

/// A filter of two poles and two zeros.
struct Biquad {
    double operator()(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

    double b0, b1, b2, a1, a2;
    double z1 = 0.0;
    double z2 = 0.0;
};

/// The ear's weighting: a shelf that lifts what lies above some 1.7 kHz by 4 dB, and a cut below some 40 Hz. Both are
/// worked out for the rate from their analogue forms, so that they hold at any rate.
std::array<Biquad, 2> EarWeighting(int rate) {
    constexpr double kShelfHertz = 1681.974450955533;
    constexpr double kShelfDecibels = 3.999843853973347;
    constexpr double kShelfQ = 0.7071752369554196;
    constexpr double kCutHertz = 38.13547087602444;
    constexpr double kCutQ = 0.5003270373238773;

    double k = std::tan(std::numbers::pi * kShelfHertz / rate);
    const double vh = std::pow(10.0, kShelfDecibels / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / kShelfQ + k * k;
    const Biquad shelf{.b0 = (vh + vb * k / kShelfQ + k * k) / a0,
                       .b1 = 2.0 * (k * k - vh) / a0,
                       .b2 = (vh - vb * k / kShelfQ + k * k) / a0,
                       .a1 = 2.0 * (k * k - 1.0) / a0,
                       .a2 = (1.0 - k / kShelfQ + k * k) / a0};
    k = std::tan(std::numbers::pi * kCutHertz / rate);
    a0 = 1.0 + k / kCutQ + k * k;
    const Biquad cut{
        .b0 = 1.0, .b1 = -2.0, .b2 = 1.0, .a1 = 2.0 * (k * k - 1.0) / a0, .a2 = (1.0 - k / kCutQ + k * k) / a0};
    return {shelf, cut};
}

double Decibels(double power) {
    return kLoudnessOffset + 10.0 * std::log10(power);
}

std::vector<float> Channel(const Sound& sound, int channel) {
    std::vector<float> samples(sound.frames());
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = sound.samples[i * sound.channels + channel];
    return samples;
}

}  // namespace

double IntegratedLoudness(const Sound& sound) {
    const auto step = static_cast<size_t>(kBlockSeconds * sound.rate / kBlocksPerWindow);
    if (step == 0 || sound.frames() < kBlocksPerWindow * step) return kSilence;

    // The weighted power of each quarter block, summed over the channels.
    std::vector<double> quarters(sound.frames() / step);
    for (int channel = 0; channel < sound.channels; ++channel) {
        std::array<Biquad, 2> weighting = EarWeighting(sound.rate);
        for (size_t i = 0; i < quarters.size() * step; ++i) {
            const double weighted = weighting[1](weighting[0](sound.samples[i * sound.channels + channel]));
            quarters[i / step] += weighted * weighted / step;
        }
    }
    std::vector<double> blocks;
    for (size_t i = kBlocksPerWindow; i <= quarters.size(); ++i) {
        double power = 0.0;
        for (size_t j = i - kBlocksPerWindow; j < i; ++j) power += quarters[j] / kBlocksPerWindow;
        if (Decibels(power) > kSilence) blocks.push_back(power);
    }
    const auto meanAbove = [&](double gate) {
        double sum = 0.0;
        int count = 0;
        for (const double power : blocks) {
            if (Decibels(power) > gate) sum += power, ++count;
        }
        return count == 0 ? 0.0 : sum / count;
    };
    const double ungated = meanAbove(kSilence);
    if (ungated == 0.0) return kSilence;
    return Decibels(meanAbove(Decibels(ungated) + kRelativeGate));
}

double TruePeak(const Sound& sound) {
    // A windowed ideal interpolator for each point between two samples.
    std::array<std::array<double, kTaps>, kOversampling - 1> taps{};
    for (int phase = 1; phase < kOversampling; ++phase) {
        for (int t = 0; t < 2 * kInterpolationReach; ++t) {
            const double x = t - kInterpolationReach + 1 - static_cast<double>(phase) / kOversampling;
            const double window = 0.42 + 0.5 * std::cos(std::numbers::pi * x / kInterpolationReach) +
                                  0.08 * std::cos(2 * std::numbers::pi * x / kInterpolationReach);
            taps[phase - 1][t] = window * std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        }
    }
    double peak = 0.0;
    for (int channel = 0; channel < sound.channels; ++channel) {
        const std::vector<float> samples = Channel(sound, channel);
        for (size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, static_cast<double>(std::abs(samples[i])));
            if (i + kInterpolationReach >= samples.size() || i + 1 < kInterpolationReach) continue;
            for (const auto& phaseTaps : taps) {
                double value = 0.0;
                for (int t = 0; t < 2 * kInterpolationReach; ++t) {
                    value += phaseTaps[t] * samples[i + 1 + t - kInterpolationReach];
                }
                peak = std::max(peak, std::abs(value));
            }
        }
    }
    return peak > 0.0 ? 20.0 * std::log10(peak) : -200.0;
}

std::vector<double> Clicks(const Sound& sound) {
    const auto reach = static_cast<size_t>(kClickReachSeconds * sound.rate);
    std::vector<double> found;
    for (int channel = 0; channel < sound.channels; ++channel) {
        const std::vector<float> samples = Channel(sound, channel);
        if (samples.size() < 2 * reach + 3) continue;
        // A break is a jump from one sample to the next far larger than the steps of the sound on either side. A sharp
        // attack bends the waveform, and goes on steeply, so it stands out less.
        std::vector<double> bends(samples.size());
        for (size_t i = 1; i < samples.size(); ++i) bends[i] = samples[i] - samples[i - 1];
        std::vector<double> energy(samples.size() + 1);
        for (size_t i = 0; i < samples.size(); ++i) energy[i + 1] = energy[i] + bends[i] * bends[i];
        const auto rms = [&](size_t from, size_t to) { return std::sqrt((energy[to] - energy[from]) / (to - from)); };

        for (size_t i = reach + kClickGap + 2; i + reach + kClickGap < samples.size(); ++i) {
            const double bend = std::abs(bends[i]);
            if (bend < kClickFloor) continue;
            const double around =
                std::max(rms(i - kClickGap - reach, i - kClickGap), rms(i + kClickGap + 1, i + kClickGap + 1 + reach));
            if (bend <= kClickRatio * around) continue;
            found.push_back(static_cast<double>(i) / sound.rate);
        }
    }
    std::ranges::sort(found);
    std::vector<double> clicks;
    for (const double seconds : found) {
        if (clicks.empty() || seconds - clicks.back() > kClickMergeSeconds) clicks.push_back(seconds);
    }
    return clicks;
}

}  // namespace audio

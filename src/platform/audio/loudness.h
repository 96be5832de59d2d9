#pragma once

#include <span>
#include <vector>

namespace audio {

/// A stretch of sound to measure: the samples of its channels interleaved, full scale at 1.
struct Sound {
    std::span<const float> samples;
    int channels = 2;
    int rate = 44100;

    size_t frames() const { return samples.size() / channels; }
};

/// Loudness over the whole in LUFS, as broadcasters and stores measure it: the channels are weighted by the ear's curve
/// and summed, in blocks of 0.4 s of which near-silent ones are left out. -70 for silence.
double IntegratedLoudness(const Sound& sound);

/// The highest level in dB of full scale, between the samples as well as on them, as a converter would play it back.
double TruePeak(const Sound& sound);

/// The seconds at which the waveform breaks: a jump that stands far above the sound around it, as a cut, a missed
/// sample or a badly joined loop makes. The sharp start of a blow is no break.
std::vector<double> Clicks(const Sound& sound);

}  // namespace audio

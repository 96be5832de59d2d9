#include "platform/audio/loudness.h"

#include <numbers>

#include "platform/core/random.h"
#include "support/game_test.h"

namespace {

constexpr int kRate = 48000;

/// Both channels alike.
std::vector<float> Stereo(const std::vector<float>& mono) {
    std::vector<float> both;
    for (const float sample : mono) both.insert(both.end(), {sample, sample});
    return both;
}

std::vector<float> Sine(double hertz, double amplitude, double seconds, double phase = 0.0) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * i / kRate + phase));
    }
    return samples;
}

TEST(LoudnessTest, ASineReadsAsBroadcastMetersReadIt) {
    // A tone of 1 kHz at full scale in both channels is 0 LUFS; the ear's weighting lifts 4 kHz and cuts 30 Hz, by as
    // much as a broadcast meter does.
    const std::pair<double, double> tones[] = {{1000, 0.0}, {4000, 3.3}, {30, -9.0}};
    for (const auto& [hertz, lift] : tones) {
        const std::vector<float> both = Stereo(Sine(hertz, 0.1, 3.0));
        EXPECT_NEAR(audio::IntegratedLoudness({both, 2, kRate}), -20.0 + lift, 0.1) << hertz;
    }
    // Silence after the tone is left out, bar the blocks that overlap the tone's end.
    std::vector<float> gapped = Sine(1000, 0.1, 3.0);
    gapped.resize(gapped.size() * 3);
    const std::vector<float> both = Stereo(gapped);
    EXPECT_NEAR(audio::IntegratedLoudness({both, 2, kRate}), -20.2, 0.1);
    EXPECT_EQ(audio::IntegratedLoudness({std::vector<float>(kRate), 2, kRate}), -70.0);
}

TEST(LoudnessTest, TruePeakFindsTheCrestBetweenSamples) {
    // At a quarter of the rate and 45 degrees off, every sample falls 3 dB below the crest.
    const std::vector<float> tone = Sine(kRate / 4.0, 0.5, 0.1, std::numbers::pi / 4);
    EXPECT_NEAR(audio::TruePeak({tone, 1, kRate}), 20 * std::log10(0.5), 0.1);
    EXPECT_LT(*std::ranges::max_element(tone), 0.36f);
}

TEST(LoudnessTest, ClicksAreBreaksAndNotSharpAttacks) {
    std::vector<float> music = Sine(220, 0.3, 1.0);
    RandomStream random(7);
    // A burst of noise that starts at once, and a low thump that starts at its steepest.
    for (size_t i = 0; i < 2000; ++i) music[10000 + i] += 0.3f * (random.Value() * 2 - 1) * (1 - i / 2000.0f);
    const std::vector<float> thump = Sine(60, 0.4, 0.2);
    for (size_t i = 0; i < thump.size(); ++i) music[20000 + i] += thump[i] * (1 - static_cast<float>(i) / thump.size());
    EXPECT_THAT(audio::Clicks({music, 1, kRate}), testing::IsEmpty());

    std::vector<float> cut = music;
    std::fill(cut.begin() + 30017, cut.end(), 0.0f);  // a ringing note stopped dead
    std::vector<float> skipped = music;
    skipped.erase(skipped.begin() + 40000, skipped.begin() + 40050);  // a loop that misses a little
    for (const auto& [broken, at] : {std::pair{cut, 30017}, std::pair{skipped, 40000}}) {
        EXPECT_THAT(audio::Clicks({broken, 1, kRate}),
                    testing::ElementsAre(testing::DoubleNear(at / double(kRate), 1e-3)));
    }
}

}  // namespace

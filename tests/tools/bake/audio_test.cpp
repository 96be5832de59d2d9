/*
 * Tests sound from both ends. Small recipes written in the tests go through the score reader, the
 * renderers and the encoder, to check notes, error messages and repeatable output. The shipped
 * effects and tracks are then decoded from the game's content and measured for length, loudness,
 * peaks and clean ends.
 */
#include "bake/audio/audio_recipes.h"
#include "bake/audio/ogg_writer.h"
#include "bake/audio/score.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_decoder.h"
#include "platform/audio/loudness.h"
#include "platform/services/yaml.h"
#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

Node Yaml(std::string_view text) {
    return ParseYaml(text, "test.yaml");
}

// The chords and the pattern both stand on the sixth line of this text, which the tests of
// mistakes rely on. Doubled braces are how fmt writes a single one.
Node Piece(std::string_view chords, std::string_view pattern) {
    return Yaml(
        fmt::format("tempo: 120\nsteps: 4\nparts: {{harp: {{program: 46, lowest: A2}}}}\norder: [a]\nsections:\n"
                    "  a: {{chords: '{}', harp: '{}'}}",
                    chords, pattern));
}

bake::Recording Decode(const AssetKind& kind, const std::string& address) {
    AudioDecoder decoder(content::Require(kind, address));
    const std::vector<float> samples = decoder.Read(decoder.frames());
    bake::Recording recording{decoder.rate(), std::vector<bake::Signal>(decoder.channels())};
    // The decoder gives the channels interleaved: in stereo, samples 0, 2, 4 go left and 1, 3, 5
    // go right.
    for (size_t i = 0; i < samples.size(); ++i) recording.channels[i % decoder.channels()].push_back(samples[i]);
    return recording;
}

float Decibels(const bake::Signal& signal, int rate, float seconds) {
    // Decibels of an amplitude, relative to 1: 0.1 gives -20. Complete silence gives minus
    // infinity, which fails a lower bound.
    return 20.0f * std::log10(bake::Loudness(signal, rate, seconds));
}

TEST(ScoreTest, PatternsRepeatAndFollowTheChords) {
    const bake::Score score = bake::Score::Read(Piece("Dm Bb-A", "1:1 10! r chord"));
    std::vector<std::pair<double, int>> notes;
    for (const bake::Score::Note& note : score.parts[0].notes) notes.emplace_back(note.start, note.key);
    // At tempo 120 a step lasts 0.5 s and a bar 2 s. Over Dm, 1 is D (50), 10 is the F above the
    // next octave (65), the rest leaves 1.0 empty, and the chord sounds at 1.5 with its A at 45,
    // the lowest key allowed. In the second bar the pattern repeats over Bb (46 and 62), and A has
    // taken over by the chord at 3.5.
    const std::vector<std::pair<double, int>> expected{{0.0, 50}, {0.5, 65}, {1.5, 50}, {1.5, 53}, {1.5, 45},
                                                       {2.0, 46}, {2.5, 62}, {3.5, 45}, {3.5, 49}, {3.5, 52}};
    EXPECT_EQ(notes, expected);
    // Two bars of four steps, 0.5 s each.
    EXPECT_DOUBLE_EQ(score.seconds, 4.0);
}

TEST(AudioRecipeTest, MistakesAreReportedWithTheirLine) {
    // Each piece breaks one rule: a note, a chord, a length of 0, a second bar one step short, and
    // a pattern of two bars under three chords.
    const std::array<std::string_view, 3> pieces[] = {{"Dm", "H4:4", "unknown note 'H4'"},
                                                      {"Dx", "1:4", "unknown chord 'Dx'"},
                                                      {"Dm", "1:0", "bad length"},
                                                      {"Dm Dm", "1:4 | 1:3", "bar 2 has 3 steps"},
                                                      {"Dm Dm Dm", "1:8", "does not fill"}};
    for (const auto& piece : pieces) {
        EXPECT_THAT(ErrorOf([&] { bake::Score::Read(Piece(piece[0], piece[1])); }),
                    AllOf(HasSubstr("test.yaml:6"), HasSubstr(piece[2])));
    }
    // Noise has no pitch to ask for, so its first mistake is the missing length. A misspelt key is
    // an error and is not passed over.
    const std::array<std::string_view, 2> layers[] = {{"{wave: Sine, length: 1}", "pitch"},
                                                      {"{wave: Noise}", "length"},
                                                      {"{wave: Noise, length: 1, lowpas: 90}", "lowpas"},
                                                      {"{wave: Saw, length: 1, pitch: [90, 0]}", "above 0"},
                                                      {"{wave: Saw, length: 1, pitch: 90000}", "silent"}};
    for (const auto& layer : layers) {
        // The layer is on the second line of the recipe, so the message has to name that one and
        // not the start of the file.
        EXPECT_THAT(ErrorOf([&] { bake::RenderSound(Yaml(fmt::format("layers:\n  - {}", layer[0]))); }),
                    AllOf(HasSubstr("test.yaml:2"), HasSubstr(layer[1])));
    }
}

TEST(AudioRecipeTest, TheSameRecipeGivesTheSameBytes) {
    const auto bakeBoth = [] {
        // Noise and scatter are where chance could enter a sound; both bakes run in one process,
        // so state carried over from the first would show as well.
        return bake::EncodeOgg(bake::RenderSound(Yaml("layers: [{wave: Noise, length: 0.1, repeat: 3, scatter: 2}]"))) +
               bake::EncodeOgg(bake::RenderMusic(Piece("Dm", "1 3 5 8")));
    };
    // Compared inside `EXPECT_TRUE`, as `EXPECT_EQ` would print the encoded bytes on a failure.
    EXPECT_TRUE(bakeBoth() == bakeBoth());
}

using ShippedAudioTest = GameTest;

TEST_F(ShippedAudioTest, EffectsAreShortEvenAndClean) {
    const std::vector<std::string> addresses = content::Addresses(AudioClip::kKind, "Sound/");
    // An exact count, so an effect that goes missing is noticed; adding one means changing the
    // number.
    EXPECT_EQ(addresses.size(), 57u);
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        const bake::Recording sound = Decode(AudioClip::kKind, address);
        const bake::Signal& samples = sound.channels[0];
        // Fewer samples than two seconds hold at the clip's own rate.
        EXPECT_LT(samples.size(), 2.0 * sound.rate);
        EXPECT_LT(bake::Peak(samples), 1.0f);
        EXPECT_THAT(Decibels(samples, sound.rate, 0.1f), AllOf(Ge(-22.0f), Le(-9.0f)));
        // Ends close to zero, as a sudden drop from a louder sample would be heard as a click.
        EXPECT_LT(std::abs(samples.back()), 0.01f);
    }
}

TEST_F(ShippedAudioTest, TracksAreFullBandLevelAndLoopWithoutASeam) {
    const std::vector<std::string> addresses = content::Addresses(MusicClip::kKind, "BGM/");
    EXPECT_EQ(addresses.size(), 6u);
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        AudioDecoder decoder(content::Require(MusicClip::kKind, address));
        EXPECT_EQ(decoder.rate(), 44100);
        const std::vector<float> interleaved = decoder.Read(decoder.frames());
        // Loudness is judged over all channels together, so this takes the interleaved samples;
        // the seam below is checked in each channel.
        const audio::Sound whole{interleaved, decoder.channels(), decoder.rate()};
        EXPECT_THAT(audio::IntegratedLoudness(whole), AllOf(Ge(-17.5), Le(-14.5)));
        EXPECT_LE(audio::TruePeak(whole), -1.0);

        const bake::Recording track = Decode(MusicClip::kKind, address);
        for (const bake::Signal& samples : track.channels) {
            // Exempt from the length and the seam only: its rate, loudness and peak have been
            // checked above.
            if (address == "BGM/Victory") continue;
            EXPECT_GE(samples.size(), 30.0 * track.rate);
            // The step across the seam is no steeper than those of the music just before and after it.
            float steepest = 0.0f;
            // Covers the 99 steps after the start and the 99 before the end. `rbegin()[0]` is the
            // last sample.
            for (size_t i = 1; i < 100; ++i) {
                steepest = std::max({steepest, std::abs(samples[i] - samples[i - 1]),
                                     std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
            }
            // A loop goes from the last sample straight to the first. If the steepest step nearby
            // is 0.02, this one may be up to 0.03.
            EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * steepest);
        }
    }
}

}  // namespace

/*
 * Plays generated tones through the mixer and measures what a loopback device renders, so that
 * sound is tested by its samples. Tone and Stream supply one-second clips, Listen advances game
 * and device together, and Amplitude tells how loud one frequency is in the result. Tests that mix
 * sounds give them different frequencies, so that each can be measured apart. Other tests need no
 * device and read the voices, gains and play counts from the mixer directly.
 */
#include <numbers>

#include "bake/audio/audio_recipes.h"
#include "bake/audio/ogg_writer.h"
#include "platform/audio/audio_decoder.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/loudness.h"
#include "platform/core/files.h"
#include "platform/services/yaml.h"
#include "support/game_test.h"

namespace {

class AudioTest : public GameTest {
protected:
    static Ref<AudioSource> NewSource() { return Build("components: {AudioSource: {}}")->GetComponent<AudioSource>(); }

    /// A steady tone of one second.
    Asset<AudioClip> Tone(int hertz) {
        AddContent(fmt::format("sounds/tone{}.yaml", hertz),
                   fmt::format("layers: [{{wave: Sine, pitch: {}, length: 1, decay: 0.1}}]", hertz));
        return content::Load<AudioClip>(fmt::format("tone{}", hertz));
    }

    /// The same tone as a stream.
    Asset<AudioClip> Stream(int hertz) { return MusicClip::Load(Tone(hertz)->file()); }

    /// Runs the game beside the device, and returns the left channel.
    static std::vector<float> Listen(AudioDevice& device, float seconds) {
        // Each frame steps the game once and then renders a sixtieth of a second, so the two
        // clocks stay level. The device returns left and right samples in turn, and the even
        // indices are the left channel.
        std::vector<float> left;
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Step();
            const std::vector<float> both = device.Render(AudioDevice::kLoopbackRate / 60);
            for (size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
        }
        return left;
    }

    // Correlates the samples with a cosine and a sine of the given frequency, which makes the
    // result independent of phase. A sine of amplitude 0.5 over N samples gives a sum of length
    // 0.5 * N / 2, and the factor 2 / N turns that back into 0.5. Other tones cancel out when the
    // stretch holds whole cycles of both, as 0.1 s does for 600 and 900 Hz. At least one sample is
    // needed, because the sum is divided by their number.
    static double Amplitude(const std::vector<float>& samples, int hertz) {
        Vector2 sum;
        for (size_t i = 0; i < samples.size(); ++i) {
            const double angle = 2 * std::numbers::pi * hertz * i / AudioDevice::kLoopbackRate;
            sum += samples[i] * Vector2(std::cos(angle), std::sin(angle));
        }
        return 2.0 * glm::length(sum) / samples.size();
    }
};

// The limits lie a factor of ten apart, so a tone that is merely faint passes neither as heard nor
// as silent.
constexpr double kHeard = 0.05;
constexpr double kSilent = 0.005;

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST_F(AudioTest, ClipsRunOutInRealTimeWithOrWithoutADevice) {
    const Asset<AudioClip> tone = Tone(440);
    // Sound must keep running while game time stands still.
    Clock::timeScale(0.0f);
    for (const bool withDevice : {false, true}) {
        const auto device = withDevice ? AudioDevice::OpenLoopback() : nullptr;
        const Ref<AudioSource> source = NewSource();
        source->clip(tone);
        source->loop(true);
        source->Play();
        StepSeconds(2.5f);
        // The tone lasts 1 s, so at 2.5 s the third pass is half done. With the loop off it still
        // plays at 2.9 s and has run out at 3.1 s.
        source->loop(false);
        StepSeconds(0.4f);
        EXPECT_TRUE(source->isPlaying());
        StepSeconds(0.2f);
        EXPECT_FALSE(source->isPlaying());
    }
    // Each of the two sources started once; the passes of a loop are not counted as new starts.
    EXPECT_EQ(audio::mixer().TimesPlayed("tone440"), 2);
}

TEST_F(AudioTest, StartsAreCountedBeyondWhatTheHistoryKeeps) {
    const Ref<AudioSource> source = NewSource();
    const Asset<AudioClip> low = Tone(220);
    const Asset<AudioClip> high = Tone(880);
    source->PlayOneShot(low);
    // The many later starts must not push the single earlier one out of the count.
    for (int i = 0; i < 1200; ++i) source->PlayOneShot(high);
    EXPECT_EQ(audio::mixer().TimesPlayed("tone220"), 1);
    EXPECT_EQ(audio::mixer().TimesPlayed("tone880"), 1200);
    audio::mixer().ClearHistory();
    EXPECT_EQ(audio::mixer().TimesPlayed("tone880"), 0);
}

TEST_F(AudioTest, ADeviceThatOpensLateHearsTheVoicesAlreadyPlaying) {
    const Ref<AudioSource> source = NewSource();
    source->clip(Tone(440));
    source->loop(true);
    source->Play();
    StepSeconds(0.1f);
    const auto device = AudioDevice::OpenLoopback();
    // The tone began before the device was opened, and opening alone does not bring it over: the
    // device stays silent until StartOn hands it the voices.
    EXPECT_LT(Amplitude(Listen(*device, 0.1f), 440), kSilent);
    audio::mixer().StartOn(*device);
    EXPECT_GT(Amplitude(Listen(*device, 0.3f), 440), kHeard);
}

TEST_F(AudioTest, OneShotsOverlapAtTheirVolumesAndEndWithTheirSource) {
    const auto device = AudioDevice::OpenLoopback();
    const Ref<AudioSource> source = NewSource();
    source->volume(0.5f);
    // The scale multiplies the volume of the source: 0.5 * 2 = 1 for the 600 Hz tone against 0.5 *
    // 1 for the 900 Hz one, hence the ratio of 0.5 below.
    source->PlayOneShot(Tone(600), 2.0f);
    source->PlayOneShot(Tone(900));
    // One-shots do not count as the source playing; isPlaying speaks for its own clip.
    EXPECT_FALSE(source->isPlaying());
    const std::vector<float> both = Listen(*device, 0.3f);
    EXPECT_GT(Amplitude(both, 600), kHeard);
    EXPECT_NEAR(Amplitude(both, 900) / Amplitude(both, 600), 0.5, 0.05);

    source->object()->SetActive(false);
    // A source that is switched off must start nothing, so this tone may not appear among the
    // voices either.
    source->PlayOneShot(Tone(300));
    // The voices fade out rather than stop dead, so the fade is let pass before the silence is
    // measured.
    Listen(*device, 0.05f);
    EXPECT_LT(Amplitude(Listen(*device, 0.2f), 600), kSilent);
    EXPECT_TRUE(audio::mixer().voices().empty());
}

TEST_F(AudioTest, AMonoClipIsAsLoudAsTheSameSamplesInStereo) {
    const auto device = AudioDevice::OpenLoopback();
    const Asset<AudioClip> mono = Tone(600);
    AudioDecoder decoder(mono->file());
    const bake::Signal samples = decoder.Read(decoder.frames());
    // The decoded mono samples go into both channels, so the two files differ only in their
    // channel count.
    AddContent("sounds/stereo600.ogg", bake::EncodeOgg({decoder.rate(), {samples, samples}}));
    const Asset<AudioClip> stereo = content::Load<AudioClip>("stereo600");

    const Ref<AudioSource> source = NewSource();
    source->PlayOneShot(mono);
    const double monoAmplitude = Amplitude(Listen(*device, 0.3f), 600);
    // The tone lasts 1 s and 0.3 s of it has been heard, so this lets the rest run out before the
    // stereo copy starts. Otherwise both would add up.
    Listen(*device, 1.0f);
    source->PlayOneShot(stereo);
    EXPECT_GT(monoAmplitude, kHeard);
    EXPECT_NEAR(monoAmplitude / Amplitude(Listen(*device, 0.3f), 600), 1.0, 0.05);
}

TEST_F(AudioTest, TwoStreamsPlayAtOnceAndOnlyTheLoopingOneGoesOn) {
    const auto device = AudioDevice::OpenLoopback();
    const Ref<AudioSource> looping = NewSource();
    const Ref<AudioSource> once = NewSource();
    looping->clip(Stream(600));
    looping->loop(true);
    looping->Play();
    once->clip(Stream(900));
    once->Play();
    const std::vector<float> start = Listen(*device, 0.5f);
    EXPECT_GT(Amplitude(start, 600), kHeard);
    EXPECT_GT(Amplitude(start, 900), kHeard);

    device->Render(3 * AudioDevice::kLoopbackRate);  // the game stalls, and the stream runs dry
    // The tone that plays once had half a second left before the stall. Even if the stall held it
    // back, it is over after 2.1 s, while the looping one must have found its way back.
    Listen(*device, 2.1f);
    const std::vector<float> later = Listen(*device, 0.1f);
    EXPECT_GT(Amplitude(later, 600), kHeard);
    EXPECT_LT(Amplitude(later, 900), kSilent);

    // A volume of 0 silences the voice but does not end it.
    looping->volume(0.0f);
    Listen(*device, 0.05f);
    EXPECT_LT(Amplitude(Listen(*device, 0.1f), 600), kSilent);
    EXPECT_TRUE(looping->isPlaying());
}

TEST_F(AudioTest, AFloodOfOneShotsIsThinnedAndLeavesTheMusicAlone) {
    const Ref<AudioSource> source = NewSource();
    source->clip(content::Load<MusicClip>("BGM/Village"));
    source->Play();
    // Counts only the voices marked as one-shots, which leaves the music out of the limits checked
    // below.
    const auto oneShots = [] { return std::ranges::count(audio::mixer().voices(), true, &audio::Voice::oneShot); };

    const Asset<AudioClip> tone = Tone(440);
    for (int i = 0; i < 7; ++i) source->PlayOneShot(tone);
    // Copies of one clip begun in the same frame are merged into a single voice.
    EXPECT_EQ(oneShots(), 1);
    // With a step between them the copies are separate voices, and now the limit for one clip
    // holds them back.
    for (int i = 0; i < 7; ++i) {
        Step();
        source->PlayOneShot(tone);
    }
    EXPECT_EQ(oneShots(), audio::Mixer::kMaxOneShotsOfOneClip);
    // Many different clips get round the limit for one clip and run into the overall one. The
    // older tone voices have to give way to them, but the music does not.
    for (const std::string& address : content::Addresses(AudioClip::kKind, "Sound/")) {
        source->PlayOneShot(content::Load<AudioClip>(address));
    }
    EXPECT_EQ(oneShots(), audio::Mixer::kMaxOneShots);
    EXPECT_FALSE(audio::mixer().IsPlaying("tone440"));
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, AStoppedOrStolenVoiceFadesOutWithoutAClick) {
    const auto device = AudioDevice::OpenLoopback();
    const Ref<AudioSource> source = NewSource();
    const Asset<AudioClip> tone = Tone(220);
    const auto clicks = [](const std::vector<float>& left) {
        return audio::Clicks({left, 1, AudioDevice::kLoopbackRate}).size();
    };

    // 220 Hz turns two thirds of a cycle in a frame: after 13 frames it is far from a zero crossing, where a cut
    // clicks.
    constexpr float kRinging = 13.0f / 60.0f;
    source->PlayOneShot(tone);
    std::vector<float> heard = Listen(*device, kRinging);
    source->Stop();
    const std::vector<float> fade = Listen(*device, 0.1f);
    // The fade is joined to what came before it, so that a click at the moment of the stop lies
    // inside the examined stretch.
    heard.insert(heard.end(), fade.begin(), fade.end());
    // Takes times in seconds from the stop, as fade begins there.
    const auto loudestIn = [&](float from, float to) {
        const auto first = fade.begin() + std::lround(from * AudioDevice::kLoopbackRate);
        return Peak(std::span(first, fade.begin() + std::lround(to * AudioDevice::kLoopbackRate)));
    };
    const float before = loudestIn(0.0f, 0.002f);
    EXPECT_GT(before, kHeard);
    EXPECT_GT(loudestIn(0.008f, 0.01f), 0.25f * before) << "it fades over more than 10 ms";
    EXPECT_LT(loudestIn(0.02f, 0.1f), kSilent) << "it is gone within 20 ms";
    EXPECT_EQ(clicks(heard), 0u);

    // A fourth copy takes the place of the first, which would otherwise be cut off while it rings. The first is let go
    // 40 frames on, also a third of a cycle from a zero crossing.
    heard.clear();
    for (int copy = 0; copy < audio::Mixer::kMaxOneShotsOfOneClip + 1; ++copy) {
        source->PlayOneShot(tone);
        // The first copy gets one frame more, so it has played 14 + 13 + 13 = 40 frames when the
        // fourth begins. After 39 frames it would have turned exactly 143 cycles and stand at a
        // zero crossing, where even a hard cut makes no click and the test would prove nothing.
        const std::vector<float> more = Listen(*device, kRinging + (copy == 0 ? 1.0f / 60.0f : 0.0f));
        heard.insert(heard.end(), more.begin(), more.end());
    }
    EXPECT_EQ(clicks(heard), 0u);
}

TEST_F(AudioTest, ABakedLoopStreamsRoundItsJoinWithoutAClick) {
    const bake::Recording loop = bake::RenderMusic(
        ParseYaml("tempo: 150\nparts: {harp: {program: 46, lowest: A2, hold: 3}, pad: {program: 49, lowest: D3}}\n"
                  "sections: {a: {chords: Dm Bb, harp: '1 5 8 10 8 5 8 5', pad: 'chord:8'}}\norder: [a]",
                  "loop.yaml"));
    bake::Recording missing = loop;  // one whose end stands off its start, as a badly cut loop's does
    for (bake::Signal& channel : missing.channels) {
        // The added ramp climbs from 0 to almost 0.1 over the whole length, so the signal drops by
        // about that much where the end meets the start.
        for (size_t i = 0; i < channel.size(); ++i) channel[i] += 0.1f * static_cast<float>(i) / channel.size();
    }
    const auto device = AudioDevice::OpenLoopback();
    // The damaged loop is the control: it must give exactly one click, at the join, which shows
    // that the detector would have noticed one in the good loop.
    for (const auto& [recording, name, joins] : {std::tuple{loop, "loop", 0u}, std::tuple{missing, "missing", 1u}}) {
        AddContent(fmt::format("music/{}.ogg", name), bake::EncodeOgg(recording, bake::kMusicQuality));
        const Ref<AudioSource> source = NewSource();
        source->clip(content::Load<MusicClip>(name));
        source->loop(true);
        source->Play();
        const double seconds = static_cast<double>(recording.channels[0].size()) / recording.rate;
        // Half a second beyond the length passes the join once and stays short of a second time
        // round.
        const std::vector<float> heard = Listen(*device, static_cast<float>(seconds) + 0.5f);
        const std::vector<double> clicks = audio::Clicks({heard, 1, AudioDevice::kLoopbackRate});
        EXPECT_EQ(clicks.size(), joins) << name;
        for (const double at : clicks) EXPECT_NEAR(at, seconds, 0.02) << name;
        // The loop would play on into the next round on the same device, so its source is removed.
        DestroyImmediate(source->object());
    }
}

TEST_F(AudioTest, OneShotsBegunTogetherShareAPeak) {
    const Ref<AudioSource> source = NewSource();
    const Asset<AudioClip> low = Tone(300);
    const Asset<AudioClip> high = Tone(900);
    source->PlayOneShot(low, 4.0f);
    EXPECT_FLOAT_EQ(audio::mixer().voices().back().gain(), 4.0f) << "alone";
    // The pause sets the first one-shot apart from the two that follow, which begin in the same
    // frame and have to share the peak.
    StepSeconds(0.1f);
    source->PlayOneShot(low, 4.0f);
    source->PlayOneShot(high, 2.0f);
    const std::vector<audio::Voice>& voices = audio::mixer().voices();
    ASSERT_EQ(voices.size(), 3u);
    // Guards the test itself: if the two peaks together stayed below the limit, nothing would be
    // turned down and the checks below would mean little.
    ASSERT_GT(4.0f * low->peak() + 2.0f * high->peak(), audio::Mixer::kPeakOfOneShotsTogether);
    EXPECT_FLOAT_EQ(voices[0].gain(), 4.0f) << "begun a while before";
    const float peaks = voices[1].gain() * low->peak() + voices[2].gain() * high->peak();
    EXPECT_NEAR(peaks, audio::Mixer::kPeakOfOneShotsTogether, 1e-4f);
    // Both gains are scaled by the same factor, so the ratio asked for, 2 / 4 = 0.5, is kept.
    EXPECT_FLOAT_EQ(voices[2].gain() / voices[1].gain(), 0.5f) << "turned down alike";
}

TEST_F(AudioTest, DamagedFilesAreNamed) {
    AddContent("sounds/text.ogg", "not a sound");
    EXPECT_THAT(ErrorOf([] { content::Load<AudioClip>("text"); }), testing::HasSubstr("sounds/text.ogg"));

    const std::string whole = files::Read(Tone(440)->file().path);
    AddContent("sounds/cut.ogg", whole.substr(0, whole.size() / 2));
    // Loading and playing both stand inside the call, so the error may come from either, as long
    // as it names the file.
    EXPECT_THAT(ErrorOf([] { NewSource()->PlayOneShot(content::Load<AudioClip>("cut")); }),
                testing::HasSubstr("sounds/cut.ogg"));
    Step();
}

}  // namespace

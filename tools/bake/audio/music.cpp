#include <mutex>

#include <fluidsynth.h>

#include "bake/audio/audio_recipes.h"
#include "bake/audio/ogg_writer.h"
#include "bake/audio/score.h"
#include "platform/audio/loudness.h"
#include "platform/core/math.h"

namespace bake {
namespace {

// The rate of phones and of every browser: a lower one would cut the cymbals and the air that earbuds make plain.
constexpr int kRate = 44100;
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kDrumBank = 128;
constexpr double kReleaseSeconds = 2.0;    // rendered after the last bar, for the notes to die away
constexpr float kPartLevelSeconds = 1.0f;  // parts are levelled by their loudest stretch of this length
constexpr int kLevellingPasses = 3;        // the limiter takes a little off, which the next pass gives back
constexpr float kPeakCeiling = 0.75f;      // the encoding overshoots by up to 1 dB, which leaves the file under -1 dBTP

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

/// Plays one part at a time from the sound font, dry and in mono.
class Sampler {
public:
    Sampler() {
        // The library's start-up is not safe on several threads.
        static std::mutex startUp;
        const std::scoped_lock lock(startUp);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        m_settings.reset(new_fluid_settings());
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", kRate);
        // Decoding the whole font would take several seconds.
        fluid_settings_setint(m_settings.get(), "synth.dynamic-sample-loading", 1);
        for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(m_settings.get(), feature, 0);
        }
        m_synth.reset(new_fluid_synth(m_settings.get()));
        m_font = fluid_synth_sfload(m_synth.get(), kSoundFont, 0);
        if (m_font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot read the sound font {}", kSoundFont));
    }

    Signal Play(const Score::Part& part, size_t samples) {
        fluid_synth_all_sounds_off(m_synth.get(), 0);
        if (fluid_synth_program_select(m_synth.get(), 0, m_font, part.drums ? kDrumBank : 0, part.program) !=
            FLUID_OK) {
            throw ContentError(part.source, fmt::format("the sound font has no program {}", part.program));
        }
        Signal left(samples);
        Signal right(samples);
        size_t done = 0;
        const auto renderUntil = [&](size_t end) {
            const int offset = static_cast<int>(done);
            done = std::min(end, samples);
            fluid_synth_write_float(m_synth.get(), static_cast<int>(done) - offset, left.data(), offset, 1,
                                    right.data(), offset, 1);
        };
        std::map<int, int> held;  // a key struck again while it rings is let go only by its last note
        for (const KeyEvent& event : Events(part)) {
            renderUntil(event.sample);
            held[event.key] += event.velocity > 0 ? 1 : -1;
            if (event.velocity > 0 || held[event.key] == 0) {
                fluid_synth_noteon(m_synth.get(), 0, event.key, event.velocity);
            }
        }
        renderUntil(samples);
        MixInto(left, right, 0, 1.0f);
        return left;
    }

private:
    struct KeyEvent {
        auto operator<=>(const KeyEvent&) const = default;

        size_t sample;
        int velocity;  // 0 lets the key go
        int key;
    };

    static std::vector<KeyEvent> Events(const Score::Part& part) {
        std::vector<KeyEvent> events;
        for (const Score::Note& note : part.notes) {
            events.push_back({ToSamples(note.start), note.velocity, note.key});
            events.push_back({ToSamples(note.end), 0, note.key});
        }
        std::ranges::sort(events);
        return events;
    }

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_synth{nullptr, delete_fluid_synth};
    int m_font = FLUID_FAILED;
};

double IntegratedLoudness(const Recording& recording) {
    std::vector<float> interleaved;
    interleaved.reserve(2 * recording.channels[0].size());
    for (size_t i = 0; i < recording.channels[0].size(); ++i) {
        for (const Signal& channel : recording.channels) interleaved.push_back(channel[i]);
    }
    return audio::IntegratedLoudness({interleaved, static_cast<int>(recording.channels.size()), recording.rate});
}

/// Brings the whole piece to its loudness, with its peaks rounded off under the limiter's ceiling.
void Level(Recording& recording, float lufs) {
    const Recording unlevelled = recording;
    float gain = 1.0f;
    for (int pass = 0; pass < kLevellingPasses; ++pass) {
        gain *= DecibelsToGain(lufs - static_cast<float>(IntegratedLoudness(recording)));
        recording = unlevelled;
        for (Signal& channel : recording.channels) {
            Amplify(channel, gain);
            Limit(channel, kPeakCeiling);
        }
    }
}

/// Lays what rings on after the end over the beginning, so that the loop has no seam.
void Wrap(Signal& signal, size_t loopSamples) {
    for (size_t i = loopSamples; i < signal.size(); ++i) signal[i % loopSamples] += signal[i];
    signal.resize(loopSamples);
}

}  // namespace

Recording RenderMusic(const Node& document) {
    const Score score = Score::Read(document);
    Sampler sampler;
    Recording recording{kRate, std::vector<Signal>(2)};
    Signal toReverb;
    for (const Score::Part& part : score.parts) {
        Signal dry = sampler.Play(part, ToSamples(score.seconds + kReleaseSeconds));
        FadeOut(dry, ToSamples(kReleaseSeconds / 2));
        const float loudness = Loudness(dry, kRate, kPartLevelSeconds);
        if (loudness < 1e-6f) throw ContentError(part.source, fmt::format("part '{}' is silent", part.name));
        const float gain = DecibelsToGain(part.level) / loudness;
        const float angle = (part.pan + 1.0f) * math::kPi / 4.0f;
        MixInto(recording.channels[0], dry, 0, gain * std::cos(angle));
        MixInto(recording.channels[1], dry, 0, gain * std::sin(angle));
        MixInto(toReverb, dry, 0, gain * part.reverb);
    }

    for (int side = 0; side < 2; ++side) {
        Signal& channel = recording.channels[side];
        MixInto(channel, Reverberate(toReverb, kRate, score.roomSeconds, side), 0, std::sqrt(0.5f));
        if (score.loop) Wrap(channel, ToSamples(score.seconds));
    }
    Level(recording, score.level);
    return recording;
}

void BakeMusic(Job& job) {
    job.Write(job.NameWith(".ogg"), EncodeOgg(RenderMusic(job.ReadYaml(job.name())), kMusicQuality));
}

}  // namespace bake

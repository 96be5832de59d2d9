/*
 * Lets a script record the game's mix, save it and measure it. `listen` starts the recording on
 * the run, and the other words work on what `Run::Current` has gathered by the time they are
 * evaluated.
 */
#include "platform/audio/audio_decoder.h"
#include "platform/audio/loudness.h"
#include "playtest/run.h"

namespace playtest {
namespace {

audio::Sound Heard() {
    const std::vector<float>& heard = Run::Current().heard();
    if (heard.empty()) throw Failure("nothing was heard: 'listen' starts the listening");
    return {heard, 2, AudioDevice::kLoopbackRate};
}

// One decimal is kept, so -16.04 reads as -16.0.
std::string Rounded(double value) {
    return fmt::format("{:.1f}", value);
}

}  // namespace

void AddSoundWords(Language& language) {
    language.AddCommand("listen (measures the mix from here; the first one before the game starts, or after a restart)",
                        [](Words&) -> Action { return &Run::Listen; });
    language.AddCommand(
        "keep-mix FILE.wav (what was heard since listen, beside the pictures)", [](Words& words) -> Action {
            return
                [name = words.Take("a file name")](Run& run) { audio::WriteWave(run.options().shots / name, Heard()); };
        });
    language.AddValue("mix.seconds", Value::Of([] {
                          // Left and right are separate samples, so `2 * kLoopbackRate` of them
                          // make 1.0. Before any recording this gives 0.0, as it does not go
                          // through `Heard`, which would fail.
                          return Rounded(Run::Current().heard().size() / (2.0 * AudioDevice::kLoopbackRate));
                      }));
    language.AddValue("mix.loudness", Value::Of([] { return Rounded(audio::IntegratedLoudness(Heard())); }));
    language.AddValue("mix.peak", Value::Of([] { return Rounded(audio::TruePeak(Heard())); }));
    language.AddValue("mix.clicks", Value::Of([] {
                          const std::vector<double> clicks = audio::Clicks(Heard());
                          // The value is only the number of clicks, so their times are printed
                          // here.
                          if (!clicks.empty()) fmt::print("clicks at {:.3f} s\n", fmt::join(clicks, ", "));
                          return clicks.size();
                      }));
}

}  // namespace playtest

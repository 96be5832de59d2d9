#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

class AudioDevice;
class AudioSource;
class ComponentRegistry;

namespace audio {

using VoiceId = uint64_t;
inline constexpr VoiceId kNoVoice = 0;

/// One clip that is sounding.
struct Voice {
    /// What the player asked for, before sharing.
    float asked() const { return sourceVolume * scale; }
    float gain() const { return asked() * share; }

    VoiceId id = kNoVoice;
    const AudioSource* source = nullptr;  // only compared; a source stops its voices before it goes
    Asset<AudioClip> clip;
    float sourceVolume = 1.0f;
    float scale = 1.0f;
    float share = 1.0f;  // of the one-shots begun together, whose peaks would add up
    bool loop = false;
    bool oneShot = false;
    double began = 0.0;  // real time at which the current pass through the clip began
};

/// A clip that was started, whether or not it could be heard.
struct Played {
    std::string name;
    float volume = 0.0f;
    int64_t frame = 0;
};

/// What is sounding, by the game's real-time clock. It is the same with and without a device, which only follows it.
class Mixer {
public:
    /// Beyond either limit, the oldest one-shot makes way.
    static constexpr int kMaxOneShots = 20;
    static constexpr int kMaxOneShotsOfOneClip = 3;
    /// One-shots begun within a few frames strike together, and their peaks add up: together they are turned down, all
    /// alike, so that their peaks add up to no more than this. A single loud blow peaks at about as much.
    static constexpr float kPeakOfOneShotsTogether = 0.5f;
    static constexpr double kTogetherSeconds = 0.05;

    ~Mixer();

    const std::vector<Voice>& voices() const { return m_voices; }
    /// The latest few hundred starts, oldest first.
    const std::deque<Played>& history() const { return m_history; }
    void ClearHistory();
    /// How often the clip of this name was started since the history was last cleared, however long ago: the
    /// history itself keeps only the latest starts.
    int TimesPlayed(std::string_view name) const;
    bool IsPlaying(std::string_view name) const;

    /// Starts the voices that play on a device that has just opened.
    void StartOn(AudioDevice& device) const;

    // For `AudioSource`.
    VoiceId Start(Voice voice);
    bool IsPlaying(VoiceId id) const;
    void SetLoop(VoiceId id, bool loop);
    void SetVolume(const AudioSource* source, float volume);
    void Stop(VoiceId id);
    void Stop(const AudioSource* source);

    /// Retires the voices that have run out, and feeds the device. Once a frame.
    void Step();

private:
    /// False when the one-shot would add nothing to what is sounding.
    bool MakeRoomFor(const Voice& oneShot);
    /// Shares out the peak that the newest one-shot and those begun just before it may reach.
    void ShareOut();

    std::vector<Voice> m_voices;  // oldest first
    std::deque<Played> m_history;
    std::map<std::string, int, std::less<>> m_timesPlayed;
};

Mixer& mixer();

/// Registers `AudioSource` and adds the mixer's step to the frame.
void Install(ComponentRegistry& registry);

}  // namespace audio

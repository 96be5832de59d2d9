/*
 * Keeps the list of sounding voices by the real-time clock and passes changes on to the device
 * when one is open. A start is recorded first, then room is made if it is a one-shot, then the
 * voice is appended and shares are worked out, and only then does the device hear of it. New
 * voices go to the back of the list, and both eviction and sharing rely on that order.
 */
#include "platform/audio/mixer.h"

#include <ranges>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/core/process_state.h"
#include "platform/scene/frame_loop.h"

namespace audio {
namespace {

constexpr size_t kHistoryLength = 512;

/// Ids outlast a reset, as the device does.
VoiceId NewVoiceId() {
    // Counting starts above `kNoVoice` and ids are not reused, so an id kept after its voice has
    // ended matches nothing.
    static VoiceId last = kNoVoice;
    return ++last;
}

template <class Predicate>
void StopWhere(std::vector<Voice>& voices, Predicate matches) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (!matches(voice)) return false;
        if (AudioDevice* device = AudioDevice::Current()) device->Stop(voice.id);
        return true;
    });
}

void TellDevice(const Voice& changed) {
    if (AudioDevice* device = AudioDevice::Current()) device->Change(changed);
}

}  // namespace

Mixer::~Mixer() {
    StopWhere(m_voices, [](const Voice&) { return true; });
}

void Mixer::ClearHistory() {
    m_history.clear();
    m_timesPlayed.clear();
}

int Mixer::TimesPlayed(std::string_view name) const {
    const auto found = m_timesPlayed.find(name);
    return found == m_timesPlayed.end() ? 0 : found->second;
}

bool Mixer::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(m_voices, [&](const Voice& voice) { return voice.clip->name() == name; });
}

bool Mixer::IsPlaying(VoiceId id) const {
    return std::ranges::find(m_voices, id, &Voice::id) != m_voices.end();
}

VoiceId Mixer::Start(Voice voice) {
    voice.clip->length();  // a damaged file fails here, in the caller's handler, and not in every later frame
    voice.id = NewVoiceId();
    voice.began = Clock::preciseRealTime();

    // Recorded before room is made, so a one-shot that is then refused still counts as played.
    if (m_history.size() == kHistoryLength) m_history.pop_front();
    m_history.push_back({voice.clip->name(), voice.asked(), Clock::frame()});
    ++m_timesPlayed[voice.clip->name()];

    if (voice.oneShot && !MakeRoomFor(voice)) return kNoVoice;
    const VoiceId id = m_voices.emplace_back(std::move(voice)).id;
    // `ShareOut` takes the last voice as the newest, so it runs after the append, and before the
    // device starts the voice, which then begins at its reduced gain.
    if (m_voices.back().oneShot) ShareOut();
    if (AudioDevice* device = AudioDevice::Current()) device->Start(m_voices.back());
    return id;
}

void Mixer::StartOn(AudioDevice& device) const {
    for (const Voice& voice : m_voices) device.Start(voice);
}

// Works from what was asked for, not from gains already reduced, so each new one-shot gives a
// fresh share. Two with peaks of 0.5 add up to 1.0 and get a share of 0.5; a third makes 1.5, and
// all three drop to a third. A share only ever falls, even after the others have ended.
void Mixer::ShareOut() {
    const double newest = m_voices.back().began;
    const auto together = [newest](const Voice& voice) {
        return voice.oneShot && voice.began > newest - kTogetherSeconds;
    };
    float peaks = 0.0f;
    int count = 0;
    for (const Voice& voice : m_voices) {
        if (!together(voice)) continue;
        peaks += voice.asked() * voice.clip->peak();
        ++count;
    }
    // A lone one-shot keeps its full gain, however high its peak.
    if (count < 2 || peaks <= kPeakOfOneShotsTogether) return;
    const float share = kPeakOfOneShotsTogether / peaks;
    for (Voice& voice : m_voices) {
        if (!together(voice) || voice.share <= share) continue;
        voice.share = share;
        // The newest is not on the device yet; the others glide to their new gain.
        if (voice.id != m_voices.back().id) TellDevice(voice);
    }
}

bool Mixer::MakeRoomFor(const Voice& oneShot) {
    const auto isOneShot = [](const Voice& voice) { return voice.oneShot; };
    const auto isSameClip = [&](const Voice& voice) { return voice.oneShot && voice.clip == oneShot.clip; };

    // Copies begun in one frame would add up in phase: a blow on seven monsters would be seven times as loud.
    if (std::ranges::any_of(m_voices, [&](const Voice& voice) {
            // Only a copy at least as loud refuses the new one: with 0.5 sounding, 0.4 is dropped
            // but 0.8 plays beside it.
            return isSameClip(voice) && voice.began == oneShot.began && voice.asked() >= oneShot.asked();
        })) {
        return false;
    }
    if (std::ranges::count_if(m_voices, isSameClip) >= kMaxOneShotsOfOneClip) {
        // The first match is the oldest. Removing one is enough, as every one-shot passes through
        // here before it is added, and it also frees a place under the overall limit.
        Stop(std::ranges::find_if(m_voices, isSameClip)->id);
    } else if (std::ranges::count_if(m_voices, isOneShot) >= kMaxOneShots) {
        Stop(std::ranges::find_if(m_voices, isOneShot)->id);
    }
    return true;
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    const auto voice = std::ranges::find(m_voices, id, &Voice::id);
    // The voice may have run out already, or the source may never have played.
    if (voice == m_voices.end()) return;
    voice->loop = loop;
    TellDevice(*voice);
}

void Mixer::SetVolume(const AudioSource* source, float volume) {
    for (Voice& voice : m_voices) {
        if (voice.source != source) continue;
        voice.sourceVolume = volume;
        TellDevice(voice);
    }
}

void Mixer::Stop(VoiceId id) {
    StopWhere(m_voices, [id](const Voice& voice) { return voice.id == id; });
}

void Mixer::Stop(const AudioSource* source) {
    StopWhere(m_voices, [source](const Voice& voice) { return voice.source == source; });
}

void Mixer::Step() {
    const double now = Clock::preciseRealTime();
    const auto hasRunOut = [now](const Voice& voice) { return now >= voice.began + voice.clip->length(); };
    // Moves a looping voice on by whole passes, so it is never erased below. A 2 s clip begun at
    // 10 s stands at 14 s when the clock reads 14.5 s; if looping is then switched off, it ends at
    // 16 s.
    for (Voice& voice : m_voices) {
        while (voice.loop && hasRunOut(voice)) voice.began += voice.clip->length();
    }
    // The device is not told: when the game catches up on several frames at once, the sound still has to ring out.
    std::erase_if(m_voices, hasRunOut);
    if (AudioDevice* device = AudioDevice::Current()) device->Step();
}

Mixer& mixer() {
    return Global<Mixer>();
}

void Install(ComponentRegistry& registry) {
    registry.Add<AudioSource>();
    frame_loop::AddSystem(Phase::Layout, [] { mixer().Step(); });
}

}  // namespace audio

#pragma once

#include <memory>
#include <vector>

#include "platform/audio/mixer.h"

/// Makes the mixer's voices heard for as long as it exists. There is at most one; without one the game runs silent.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// The system's output. Empty, after a line in the log, when there is none.
    static std::unique_ptr<AudioDevice> Open();
    /// A device that plays into memory, through `Render`.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    /// Null when none is open.
    static AudioDevice* Current();

    ~AudioDevice();

    /// The next frames of a loopback device, left and right interleaved.
    std::vector<float> Render(int frames);

    // For the mixer.
    void Start(const audio::Voice& voice);
    /// Takes over the voice's gain and looping.
    void Change(const audio::Voice& voice);
    void Stop(audio::VoiceId id);
    /// Refills the streams and frees what has finished.
    void Step();

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

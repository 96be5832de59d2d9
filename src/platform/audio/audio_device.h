#pragma once

#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/mixer.h"

/// Makes the mixer's voices heard for as long as it exists. There is at most one; without one the game runs silent.
class AudioDevice {
    struct State;

public:
    static constexpr int kLoopbackRate = 44100;

    /// Opens the system's output on a thread of its own, which takes tens of milliseconds that the window and the first
    /// frame need not wait for.
    class Opening {
    public:
        Opening();
        Opening(const Opening&) = delete;
        ~Opening();

        /// Once the output is open: the device, empty when there is none, with the voices that play already started on
        /// it. Before that, or once taken: nothing.
        std::optional<std::unique_ptr<AudioDevice>> Take();

    private:
        std::future<std::unique_ptr<State>> m_state;
    };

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
    explicit AudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

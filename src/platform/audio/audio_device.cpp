#include "platform/audio/audio_device.h"

#include <chrono>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#ifdef __EMSCRIPTEN__
// The browser's library takes these extensions' values, but has no header that names them.
#define AL_FORMAT_STEREO_FLOAT32 0x10011
#define ALC_HRTF_SOFT 0x1992
#else
#include <AL/alext.h>
#endif

#include "platform/audio/audio_decoder.h"
#include "platform/core/log.h"

namespace {

// Together 1.5 s, which carries the music over a scene load.
constexpr int kStreamBuffers = 6;
constexpr int kStreamBuffersPerSecond = 4;
constexpr float kMaxGain = 2.0f;
// The device mixes in updates of this many a second, and glides every change of gain over one of them: so a voice that
// is stopped fades out over 17 ms, which is too short to hear as a fade and long enough not to click.
[[maybe_unused]] constexpr int kUpdatesPerSecond = 60;
// A stopped voice is let go once its fade has surely been mixed, two updates later at the latest.
constexpr double kFadeOutSeconds = 0.05;

AudioDevice* currentDevice = nullptr;

class Buffer {
public:
    Buffer() { alGenBuffers(1, &m_id); }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &m_id); }

    ALuint id() const { return m_id; }

private:
    ALuint m_id = 0;
};

void Fill(ALuint buffer, const std::vector<float>& samples, const AudioDecoder& from) {
    if (from.channels() == 2) {
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), from.rate());
        return;
    }
    // A mono buffer would go through the panner, which sets it 4.5 dB below a stereo one of the same samples. As two
    // equal channels of 16 bits it takes the direct way at full level, in the memory that it took as floats.
    std::vector<int16_t> both(2 * samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        both[2 * i] = both[2 * i + 1] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, both.data(), static_cast<ALsizei>(both.size() * sizeof(int16_t)),
                 from.rate());
}

/// The device's side of one voice.
class Channel {
public:
    /// Plays a clip that is decoded already.
    Channel(const audio::Voice& voice, const Buffer& whole) {
        CreateSource(voice);
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(whole.id()));
        alSourcePlay(m_source);
    }

    /// Streams the voice's clip.
    explicit Channel(const audio::Voice& voice) : m_stream(voice.clip->file()), m_streamBuffers(kStreamBuffers) {
        CreateSource(voice);
        for (const Buffer& buffer : m_streamBuffers) m_idleBuffers.push_back(buffer.id());
        // Half a second before it plays, with the buffer that the step adds: the next frame may be a long one.
        Refill();
        Step();
    }

    Channel(const Channel&) = delete;
    ~Channel() { alDeleteSources(1, &m_source); }

    void Change(const audio::Voice& voice) {
        m_loop = voice.loop;
        alSourcef(m_source, AL_GAIN, voice.gain());
        alSourcei(m_source, AL_LOOPING, voice.loop && !m_stream);
    }

    /// Glides to silence; what is queued plays on, unheard, until the channel goes.
    void FadeOut() { alSourcef(m_source, AL_GAIN, 0.0f); }

    /// False once everything has been heard.
    bool Step() {
        const bool playing = Ask(AL_SOURCE_STATE) == AL_PLAYING;
        if (!m_stream) return playing;

        for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(m_source, 1, &m_idleBuffers.emplace_back());
        }
        // One buffer a step, which keeps far ahead of what is heard, so that a new stream's decoding is spread over
        // its first frames instead of lengthening one.
        Refill();
        if (Ask(AL_BUFFERS_QUEUED) == 0) return false;
        if (!playing) alSourcePlay(m_source);  // at the start, and after running dry
        return true;
    }

private:
    void CreateSource(const audio::Voice& voice) {
        alGenSources(1, &m_source);
        alSourcef(m_source, AL_MAX_GAIN, kMaxGain);
#ifndef __EMSCRIPTEN__
        alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // the browser pans no stereo buffer anyway
#endif
        Change(voice);
    }

    int Ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(m_source, property, &value);
        return value;
    }

    /// False when there is no idle buffer, or nothing more to play.
    bool Refill() {
        if (m_idleBuffers.empty() || !Queue(m_idleBuffers.back())) return false;
        m_idleBuffers.pop_back();
        return true;
    }

    bool Queue(ALuint buffer) {
        const int frames = std::max(m_stream->rate() / kStreamBuffersPerSecond, 1);
        std::vector<float> samples = m_stream->Read(frames);
        if (samples.empty() && m_loop) {
            m_stream->Rewind();
            samples = m_stream->Read(frames);
        }
        if (samples.empty()) return false;
        Fill(buffer, samples, *m_stream);
        alSourceQueueBuffers(m_source, 1, &buffer);
        return true;
    }

    std::optional<AudioDecoder> m_stream;
    std::vector<Buffer> m_streamBuffers;
    std::vector<ALuint> m_idleBuffers;
    ALuint m_source = 0;
    bool m_loop = false;
};

struct DestroyContext {
    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

}  // namespace

struct AudioDevice::State {
    /// Takes over the device. Empty when there is none, or it cannot be used.
    static std::unique_ptr<State> On(ALCdevice* opened, std::vector<ALCint> attributes) {
        if (!opened) return nullptr;
        auto state = std::make_unique<State>();
        state->device.reset(opened);
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
#ifndef __EMSCRIPTEN__
        // The limiter keeps a crowded fight from clipping; the update rate sets how long a stopped voice fades. The
        // browser's library knows neither, and refuses a context that asks for one.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_REFRESH, kUpdatesPerSecond});
        // Nothing is sent to an effect: each voice's sends would take memory of their own (0.8 MB for the library's
        // 256 voices).
        attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 0});
#endif
        attributes.push_back(0);
        state->context.reset(alcCreateContext(opened, attributes.data()));
        if (!state->context || !alcMakeContextCurrent(state->context.get())) return nullptr;
        return state;
    }

    const Buffer& Decoded(const AudioClip& clip) {
        const std::filesystem::path& path = clip.file().path;
        if (!decoded.contains(path)) {
            AudioDecoder decoder(clip.file());
            Fill(decoded[path].id(), decoder.Read(decoder.frames()), decoder);
        }
        return decoded.at(path);
    }

    /// Seconds of the device's own time: what a loopback device has rendered, or the wall clock for speakers.
    double Now() const {
        if (loopback) return static_cast<double>(rendered) / kLoopbackRate;
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // Each needs the ones above it.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, DestroyContext> context;
    std::map<std::filesystem::path, Buffer> decoded;
    std::map<audio::VoiceId, Channel> channels;
    std::map<audio::VoiceId, double> fading;  // stopped channels, and the time at which each may go
    bool loopback = false;
    int64_t rendered = 0;  // frames, by a loopback device
};

AudioDevice::AudioDevice(std::unique_ptr<State> state) : m_state(std::move(state)) {
    currentDevice = this;
}

AudioDevice::~AudioDevice() {
    currentDevice = nullptr;
}

AudioDevice* AudioDevice::Current() {
    return currentDevice;
}

AudioDevice::Opening::Opening()
#ifdef __EMSCRIPTEN__
    // The browser's build has no threads; it opens at the first `Take`.
    : m_state(std::async(std::launch::deferred, [] { return State::On(alcOpenDevice(nullptr), {}); })) {
#else
    : m_state(std::async(std::launch::async, [] { return State::On(alcOpenDevice(nullptr), {}); })) {
#endif
}

AudioDevice::Opening::~Opening() {
    if (m_state.valid()) m_state.wait();
}

std::optional<std::unique_ptr<AudioDevice>> AudioDevice::Opening::Take() {
    if (!m_state.valid() || m_state.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        return std::nullopt;
    }
    std::unique_ptr<State> state = m_state.get();
    if (!state) {
        Log::Info("There is no sound device; the game runs silent.");
        return std::unique_ptr<AudioDevice>();
    }
    auto device = std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
    // From their start: the device comes within the first frames, before anything could be heard of them.
    audio::mixer().StartOn(*device);
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
#ifdef __EMSCRIPTEN__
    throw std::runtime_error("the browser has no loopback sound device");
#else
    std::unique_ptr<State> state =
        State::On(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                       ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    if (!state) throw std::runtime_error("the loopback sound device cannot be opened");
    state->loopback = true;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
#endif
}

std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> samples(2 * static_cast<size_t>(frames));
#ifndef __EMSCRIPTEN__
    alcRenderSamplesSOFT(m_state->device.get(), samples.data(), frames);
#endif
    m_state->rendered += frames;
    return samples;
}

void AudioDevice::Start(const audio::Voice& voice) {
    if (voice.clip->streamed()) {
        m_state->channels.try_emplace(voice.id, voice);
    } else {
        m_state->channels.try_emplace(voice.id, voice, m_state->Decoded(*voice.clip));
    }
}

void AudioDevice::Change(const audio::Voice& voice) {
    const auto channel = m_state->channels.find(voice.id);
    if (channel != m_state->channels.end()) channel->second.Change(voice);
}

void AudioDevice::Stop(audio::VoiceId id) {
    const auto channel = m_state->channels.find(id);
    if (channel == m_state->channels.end() || m_state->fading.contains(id)) return;
    channel->second.FadeOut();
    m_state->fading[id] = m_state->Now() + kFadeOutSeconds;
}

void AudioDevice::Step() {
    const double now = m_state->Now();
    auto& channels = m_state->channels;
    for (auto channel = channels.begin(); channel != channels.end();) {
        const auto fading = m_state->fading.find(channel->first);
        const bool goes = fading == m_state->fading.end() ? !channel->second.Step() : now >= fading->second;
        if (goes && fading != m_state->fading.end()) m_state->fading.erase(fading);
        channel = goes ? channels.erase(channel) : std::next(channel);
    }
}

#include "platform/audio/audio_decoder.h"

#include <sndfile.h>

struct AudioDecoder::Stream {
    explicit Stream(SNDFILE* opened) : file(opened) {}
    Stream(const Stream&) = delete;
    ~Stream() { sf_close(file); }

    SNDFILE* file;
};

AudioDecoder::AudioDecoder(const AssetFile& file) {
    SF_INFO info{};
    if (SNDFILE* opened = sf_open(file.path.c_str(), SFM_READ, &info)) m_stream = std::make_unique<Stream>(opened);
    // A stream that was cut off reports the largest count there is.
    if (!m_stream || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        throw ContentError({file.name}, "the sound file is damaged");
    }
    if (info.channels > 2) throw ContentError({file.name}, "a sound must be mono or stereo");
    m_rate = info.samplerate;
    m_channels = info.channels;
    m_frames = info.frames;
}

AudioDecoder::~AudioDecoder() = default;

std::vector<float> AudioDecoder::Read(int64_t count) {
    count = std::min(count, m_frames);
    std::vector<float> samples(count * m_channels);
    samples.resize(sf_readf_float(m_stream->file, samples.data(), count) * m_channels);
    return samples;
}

void AudioDecoder::Rewind() {
    sf_seek(m_stream->file, 0, SEEK_SET);
}

namespace audio {

void WriteWave(const std::filesystem::path& path, const Sound& sound) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    SF_INFO info{.samplerate = sound.rate, .channels = sound.channels, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file) throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), sf_strerror(nullptr)));
    sf_writef_float(file.get(), sound.samples.data(), static_cast<sf_count_t>(sound.frames()));
}

}  // namespace audio

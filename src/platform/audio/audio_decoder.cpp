/*
 * Decodes sound files to float samples through libsndfile. The constructor refuses files that Read
 * could not handle, and Read and Rewind then move one shared position.
 */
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
    // Limits the buffer to the file's size, however much is asked for.
    count = std::min(count, m_frames);
    std::vector<float> samples(count * m_channels);
    // Cuts off what was not filled: with 30 stereo frames left of 100 wanted, 200 floats shrink to
    // 60, and at the end to none.
    samples.resize(sf_readf_float(m_stream->file, samples.data(), count) * m_channels);
    return samples;
}

void AudioDecoder::Rewind() {
    sf_seek(m_stream->file, 0, SEEK_SET);
}

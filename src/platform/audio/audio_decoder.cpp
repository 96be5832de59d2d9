#include "platform/audio/audio_decoder.h"

#include <sndfile.h>

AudioDecoder::AudioDecoder(const AssetFile& file) : m_file(nullptr, sf_close) {
    SF_INFO info{};
    m_file.reset(sf_open(file.path.c_str(), SFM_READ, &info));
    // A stream that was cut off reports the largest count there is.
    if (!m_file || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        throw ContentError({file.name}, "the sound file is damaged");
    }
    if (info.channels > 2) throw ContentError({file.name}, "a sound must be mono or stereo");
    m_rate = info.samplerate;
    m_channels = info.channels;
    m_frames = info.frames;
}

std::vector<float> AudioDecoder::Read(int64_t count) {
    count = std::min(count, m_frames);
    std::vector<float> samples(count * m_channels);
    samples.resize(sf_readf_float(m_file.get(), samples.data(), count) * m_channels);
    return samples;
}

void AudioDecoder::Rewind() {
    sf_seek(m_file.get(), 0, SEEK_SET);
}

#include <vorbis/vorbisfile.h>

#include "platform/audio/audio_decoder.h"

// The content's sounds are Ogg Vorbis, which the browser build reads without a general sound file library.
struct AudioDecoder::Stream {
    Stream() = default;
    Stream(const Stream&) = delete;
    ~Stream() {
        if (open) ov_clear(&file);
    }

    OggVorbis_File file{};
    bool open = false;
};

AudioDecoder::AudioDecoder(const AssetFile& file) : m_stream(std::make_unique<Stream>()) {
    m_stream->open = ov_fopen(file.path.c_str(), &m_stream->file) == 0;
    const vorbis_info* info = m_stream->open ? ov_info(&m_stream->file, -1) : nullptr;
    const int64_t frames = info ? ov_pcm_total(&m_stream->file, -1) : 0;
    if (!info || frames <= 0) throw ContentError({file.name}, "the sound file is damaged");
    if (info->channels > 2) throw ContentError({file.name}, "a sound must be mono or stereo");
    m_rate = static_cast<int>(info->rate);
    m_channels = info->channels;
    m_frames = frames;
}

AudioDecoder::~AudioDecoder() = default;

std::vector<float> AudioDecoder::Read(int64_t count) {
    count = std::min(count, m_frames);
    std::vector<float> samples;
    samples.reserve(count * m_channels);
    int section = 0;
    while (static_cast<int64_t>(samples.size()) < count * m_channels) {
        float** channels = nullptr;
        const int wanted = static_cast<int>(count - static_cast<int64_t>(samples.size()) / m_channels);
        const long read = ov_read_float(&m_stream->file, &channels, wanted, &section);
        if (read == OV_HOLE) continue;  // a gap in the stream, after which it goes on
        if (read <= 0) break;
        for (long frame = 0; frame < read; ++frame) {
            for (int channel = 0; channel < m_channels; ++channel) samples.push_back(channels[channel][frame]);
        }
    }
    return samples;
}

void AudioDecoder::Rewind() {
    ov_pcm_seek(&m_stream->file, 0);
}

/*
 * Decodes Ogg Vorbis sounds to interleaved float samples through vorbisfile, and writes samples
 * out as a WAV file. The constructor opens the stream and checks it, after which Read goes forward
 * from the current position and Rewind sets it back to the start.
 */
#include <fstream>

#include <vorbis/vorbisfile.h>

#include "platform/audio/audio_decoder.h"

// The content's sounds are Ogg Vorbis, which the browser build reads without a general sound file library.
struct AudioDecoder::Stream {
    Stream() = default;
    Stream(const Stream&) = delete;
    ~Stream() {
        // After a failed open there is nothing for the library to clear.
        if (open) ov_clear(&file);
    }

    OggVorbis_File file{};
    bool open = false;
};

AudioDecoder::AudioDecoder(const AssetFile& file) : m_stream(std::make_unique<Stream>()) {
    m_stream->open = ov_fopen(file.path.c_str(), &m_stream->file) == 0;
    const vorbis_info* info = m_stream->open ? ov_info(&m_stream->file, -1) : nullptr;
    // The total is negative when the library cannot tell it, which the check below treats as
    // damage.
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
    // The library may hand over fewer frames than it was asked for, so this goes on until the
    // count is reached or the stream ends.
    while (static_cast<int64_t>(samples.size()) < count * m_channels) {
        float** channels = nullptr;
        // Frames still missing: with 1000 wanted and 600 stereo samples read, 300 frames are there
        // and 700 remain.
        const int wanted = static_cast<int>(count - static_cast<int64_t>(samples.size()) / m_channels);
        const long read = ov_read_float(&m_stream->file, &channels, wanted, &section);
        if (read == OV_HOLE) continue;  // a gap in the stream, after which it goes on
        // Zero is the end of the stream; any other error also stops here and keeps what was read
        // so far.
        if (read <= 0) break;
        // The library gives one array for each channel, and they are woven together here: left,
        // right, left, right.
        for (long frame = 0; frame < read; ++frame) {
            for (int channel = 0; channel < m_channels; ++channel) samples.push_back(channels[channel][frame]);
        }
    }
    return samples;
}

void AudioDecoder::Rewind() {
    ov_pcm_seek(&m_stream->file, 0);
}

namespace audio {

// Without a sound file library, the few fields of a WAV file of 32-bit float samples, written out by hand.
void WriteWave(const std::filesystem::path& path, const Sound& sound) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Writes a value's bytes as they lie in memory. WAV wants the lowest byte first, which is how
    // WebAssembly stores them.
    const auto put = [&out](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    constexpr uint16_t kFloatFormat = 3;
    const auto channels = static_cast<uint16_t>(sound.channels);
    const auto bytes = static_cast<uint32_t>(sound.samples.size() * sizeof(float));
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's head make 36, plus the samples.
    put(uint32_t{36} + bytes);
    out.write("WAVEfmt ", 8);
    put(uint32_t{16});
    put(kFloatFormat);
    put(channels);
    put(static_cast<uint32_t>(sound.rate));
    // Bytes a second: 48000 stereo frames of 4-byte samples make 384000.
    put(static_cast<uint32_t>(sound.rate * channels * sizeof(float)));
    put(static_cast<uint16_t>(channels * sizeof(float)));
    put(uint16_t{32});
    out.write("data", 4);
    put(bytes);
    out.write(reinterpret_cast<const char*>(sound.samples.data()), bytes);
    // A stream that failed stays failed, so one test covers the opening and the writes above.
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace audio

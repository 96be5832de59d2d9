#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/content/catalogue.h"

/// Reads a mono or stereo sound file from front to back.
class AudioDecoder {
public:
    /// Throws a `ContentError` when the file is not one.
    explicit AudioDecoder(const AssetFile& file);
    AudioDecoder(const AudioDecoder&) = delete;
    ~AudioDecoder();

    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    int64_t frames() const { return m_frames; }

    /// Up to `count` more frames, channels interleaved; empty at the end.
    std::vector<float> Read(int64_t count);
    void Rewind();

private:
    struct Stream;  // each platform's decoder

    std::unique_ptr<Stream> m_stream;
    int m_rate = 0;
    int m_channels = 0;
    int64_t m_frames = 0;
};

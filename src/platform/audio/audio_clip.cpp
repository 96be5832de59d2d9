/*
 * Checks a sound's signature when it is loaded and puts off decoding until the length or the peak
 * is first asked for. Each answer is then kept in the clip, so the file is not opened again for
 * it.
 */
#include "platform/audio/audio_clip.h"

#include <fstream>

#include "platform/audio/audio_decoder.h"

namespace {

void RequireOggSignature(const AssetFile& file) {
    constexpr std::string_view kSignature = "OggS";
    std::string start(kSignature.size(), '\0');
    std::ifstream(file.path, std::ios::binary).read(start.data(), std::ssize(start));
    // A file that is too short or cannot be opened leaves zeros in `start`, so it fails here too.
    if (start != kSignature) throw ContentError({file.name}, "not an Ogg file");
}

}  // namespace

AudioClip::AudioClip(const AssetFile& file, bool streamed)
    : m_file(file), m_name(file.path.stem().string()), m_streamed(streamed) {
    RequireOggSignature(file);
}

Asset<AudioClip> AudioClip::Load(const AssetFile& file) {
    return std::make_shared<AudioClip>(file, false);
}

Asset<MusicClip> MusicClip::Load(const AssetFile& file) {
    return std::make_shared<MusicClip>(file, true);
}

double AudioClip::length() const {
    if (!m_length) {
        const AudioDecoder decoder(m_file);
        m_length = static_cast<double>(decoder.frames()) / decoder.rate();
    }
    return *m_length;
}

float AudioClip::peak() const {
    if (!m_peak) {
        m_peak = 1.0f;
        if (!m_streamed) {
            AudioDecoder decoder(m_file);
            float highest = 0.0f;
            // Troughs count like crests: samples of -0.8 and 0.5 give 0.8.
            for (const float sample : decoder.Read(decoder.frames())) highest = std::max(highest, std::abs(sample));
            m_peak = highest;
        }
    }
    return *m_peak;
}

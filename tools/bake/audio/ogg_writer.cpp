/*
 * Encodes a recording as Ogg Vorbis in memory and makes the bytes repeatable. libsndfile writes
 * through callbacks that append to a string; once the encoder is closed, each page in that string
 * gets a fixed serial number and a new checksum to match.
 */
#include "bake/audio/ogg_writer.h"

#include <sndfile.h>

namespace bake {
namespace {

constexpr size_t kFramesAtOnce = 4096;  // the encoder keeps what it is given on the stack

// Places in the header of an Ogg page.
constexpr size_t kSerialAt = 14;
constexpr size_t kChecksumAt = 22;
// The segment table follows this byte, one length per segment.
constexpr size_t kSegmentCountAt = 26;

// Takes the highest bit first, starts from zero and inverts nothing at the end, so the common
// reflected CRC-32 of zlib would not match.
uint32_t PageChecksum(std::string_view page) {
    constexpr uint32_t kPolynomial = 0x04C11DB7;
    uint32_t sum = 0;
    for (const unsigned char byte : page) {
        sum ^= static_cast<uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? kPolynomial : 0);
    }
    return sum;
}

/// The encoder draws the stream's serial number from the wall clock.
void FixSerialNumber(std::string& file) {
    const auto put = [&](size_t at, uint32_t value) {
        for (size_t i = 0; i < 4; ++i) file.at(at + i) = static_cast<char>(value >> (8 * i));
    };
    const auto byteAt = [&](size_t at) -> size_t { return static_cast<unsigned char>(file.at(at)); };
    for (size_t page = 0; page < file.size();) {
        const size_t segments = byteAt(page + kSegmentCountAt);
        // A page is its 27 header bytes, the table and the segments: two segments of 255 and 10
        // bytes give 27 + 2 + 265 = 294.
        size_t size = kSegmentCountAt + 1 + segments;
        for (size_t i = 1; i <= segments; ++i) size += byteAt(page + kSegmentCountAt + i);
        put(page + kSerialAt, 1);
        // The checksum covers the whole page, with the new serial number in place and its own
        // field zero.
        put(page + kChecksumAt, 0);
        put(page + kChecksumAt, PageChecksum(std::string_view(file).substr(page, size)));
        page += size;
    }
}

/// Appends to the string that is passed as the user data. An Ogg file is written strictly from front to back.
SF_VIRTUAL_IO StringOutput() {
    // As output is only ever appended, the length is also the current position.
    constexpr auto size = [](void* text) -> sf_count_t { return std::ssize(*static_cast<std::string*>(text)); };
    return {.get_filelen = size,
            .seek = [](sf_count_t, int, void*) -> sf_count_t { return 0; },
            .read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; },
            .write =
                [](const void* bytes, sf_count_t count, void* text) {
                    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
                    return count;
                },
            .tell = size};
}

}  // namespace

std::string EncodeOgg(const Recording& recording, double quality) {
    std::string bytes;
    SF_VIRTUAL_IO output = StringOutput();
    SF_INFO info{.samplerate = recording.rate,
                 .channels = static_cast<int>(recording.channels.size()),
                 .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&output, SFM_WRITE, &info, &bytes), sf_close);
    if (!file) throw std::runtime_error(fmt::format("cannot encode Ogg Vorbis: {}", sf_strerror(nullptr)));
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    const size_t frames = recording.channels.front().size();
    for (size_t first = 0; first < frames; first += kFramesAtOnce) {
        const size_t last = std::min(first + kFramesAtOnce, frames);
        std::vector<float> interleaved;
        for (size_t i = first; i < last; ++i) {
            for (const Signal& channel : recording.channels) interleaved.push_back(channel[i]);
        }
        // The count is in single values, not frames: 4096 stereo frames are 8192.
        sf_write_float(file.get(), interleaved.data(), std::ssize(interleaved));
    }
    // Closing writes out what the encoder still holds, so it must come before the pages are
    // patched.
    file.reset();
    FixSerialNumber(bytes);
    return bytes;
}

}  // namespace bake

/*
 * Turns the bytes of a WAV file into samples and back by copying a 44-byte header and the sample
 * data as they lie in memory. Decoding accepts a file only if its header equals the one encoding
 * would write for the same channels, rate and data size, so a file with extra chunks is refused.
 */
#include "engine/audio/Wave.h"

#include <bit>
#include <cstring>

#include "base/Errors.h"

namespace Engine {
namespace {

// WAV numbers are little-endian and are copied here without swapping bytes.
static_assert(std::endian::native == std::endian::little);

struct Header {
    using Tag = std::array<char, 4>;

    Header() = default;
    // The RIFF size leaves out the first 8 bytes of the 44, hence 36. Stereo at 44100 gives 4
    // bytes per frame and 176400 per second.
    Header(int channels, int sampleRate, size_t dataSize)
        : RiffSize(dataSize + 36),
          Channels(channels),
          SampleRate(sampleRate),
          BytesPerSecond(SampleRate * Channels * 2),
          BytesPerFrame(Channels * 2),
          DataSize(dataSize) {}

    bool operator==(const Header&) const = default;

    Tag Riff{'R', 'I', 'F', 'F'};
    std::uint32_t RiffSize = 0;
    Tag Kind{'W', 'A', 'V', 'E'};
    Tag Format{'f', 'm', 't', ' '};
    std::uint32_t FormatSize = 16;
    std::uint16_t Encoding = 1;
    std::uint16_t Channels = 0;
    std::uint32_t SampleRate = 0;
    std::uint32_t BytesPerSecond = 0;
    std::uint16_t BytesPerFrame = 0;
    std::uint16_t BitsPerSample = 16;
    Tag Data{'d', 'a', 't', 'a'};
    std::uint32_t DataSize = 0;
};
static_assert(sizeof(Header) == 44);

constexpr std::uint32_t HighestSampleRate = 192000;

bool Describes(const Header& header, std::string_view data) {
    // The channel check must come first: with 0 channels the bytes per frame could be 0, and the
    // remainder would divide by it.
    return (header.Channels == 1 || header.Channels == 2) && header.SampleRate > 0 &&
           header.SampleRate <= HighestSampleRate &&
           header == Header(header.Channels, header.SampleRate, data.size()) && data.size() % header.BytesPerFrame == 0;
}

}  // namespace

Wave Wave::Decode(std::string_view bytes) {
    Header header;
    // A header with no samples after it is refused too.
    if (bytes.size() <= sizeof header) throw Base::FormatError("too short for a sound");
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::string_view data = bytes.substr(sizeof header);
    if (!Describes(header, data)) throw Base::FormatError("not a whole 16-bit WAV file");

    Wave wave{header.Channels, static_cast<int>(header.SampleRate), std::vector<std::int16_t>(data.size() / 2)};
    std::memcpy(wave.Samples.data(), data.data(), data.size());
    return wave;
}

std::string Wave::Encode() const {
    const Header header{Channels, SampleRate, Samples.size() * 2};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(Samples.data()), header.DataSize);
}

}  // namespace Engine

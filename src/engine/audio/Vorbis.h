#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Wave.h"

namespace Engine {

/// Reads an Ogg Vorbis file a stretch at a time, from bytes held in memory, which it shares. A loop's file holds a
/// little of its end before its start and of its start after its end, so that the seam is compressed like any other
/// stretch; its comments LOOPSTART and LOOPLENGTH say which frames are the sound itself, and only those are read. Its
/// start is blended from the frames that follow its end, so the two sides of the seam meet.
class VorbisStream {
public:
    /// Throws a `FormatError` when the bytes are not a whole Ogg Vorbis sound of one or two channels.
    explicit VorbisStream(std::shared_ptr<const std::string> bytes);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// How many samples each channel has.
    size_t Frames() const { return _frames; }

    /// Goes on from that frame of the sound.
    void Seek(size_t frame);
    /// Fills `out` with whole frames, their channels side by side, and says how many samples it wrote: fewer only at
    /// the end. Throws a `FormatError` where the file is damaged.
    size_t Read(std::span<std::int16_t> out);

private:
    struct File;

    std::shared_ptr<const std::string> _bytes;
    std::unique_ptr<File> _file;
    int _channels = 1;
    int _sampleRate = 44100;
    /// Of the file, where the sound begins.
    size_t _first = 0;
    size_t _frames = 0;
    /// Of the sound, the next frame to be read.
    size_t _position = 0;
    /// A loop's first frames as they follow its last, which it blends into its start.
    std::vector<std::int16_t> _comingRound;
};

/// The whole sound. Throws a `FormatError` as the stream does.
Wave DecodeVorbis(const std::string& bytes);

}  // namespace Engine

/*
 * Decodes Ogg Vorbis from memory into 16-bit samples, through libvorbisfile and callbacks that
 * read from a string. The constructor checks the sound and, when it has both loop tags, narrows
 * the stream to that loop, so that Seek and Read count frames from the loop's start. It may also
 * keep the frames that follow the loop, which Read blends into the loop's opening to smooth the
 * seam. DecodeVorbis uses the same class to read a sound in one go.
 */
#include "engine/audio/Vorbis.h"

#include <vorbis/vorbisfile.h>

#include <bit>
#include <charconv>
#include <cstring>

#include "base/Errors.h"

namespace Engine {
namespace {

// Read has little-endian samples written straight into 16-bit integers, which is right only on
// such a machine.
static_assert(std::endian::native == std::endian::little);

constexpr long HighestSampleRate = 192000;
/// How long a loop's start takes to blend from the frames that follow its end into its own.
constexpr size_t BlendFrames = 2048;

// The whole text must be one number: a missing or empty tag, trailing characters and overflow all
// give none.
std::optional<long long> FrameIn(const char* text) {
    long long value = 0;
    const std::string_view digits = text ? text : "";
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

// What libvorbisfile sees as its file. The library keeps this object's address, so it must not
// move while the sound is open.
struct VorbisStream::File {
    std::string_view Bytes;
    size_t Cursor = 0;
    OggVorbis_File Vorbis{};
    bool IsOpen = false;

    static size_t Read(void* into, size_t size, size_t count, void* source) {
        File& file = *static_cast<File*>(source);
        const size_t wanted = size * count, left = file.Bytes.size() - file.Cursor;
        const size_t taken = std::min(wanted, left);
        std::memcpy(into, file.Bytes.data() + file.Cursor, taken);
        file.Cursor += taken;
        // Counts whole items, not bytes, as fread does.
        return size == 0 ? 0 : taken / size;
    }

    static int Seek(void* source, ogg_int64_t offset, int whence) {
        File& file = *static_cast<File*>(source);
        const auto base = static_cast<ogg_int64_t>(whence == SEEK_CUR   ? file.Cursor
                                                   : whence == SEEK_END ? file.Bytes.size()
                                                                        : 0);
        const ogg_int64_t target = base + offset;
        // The end itself is a valid target, as libvorbisfile goes there to learn the length.
        if (target < 0 || target > static_cast<ogg_int64_t>(file.Bytes.size())) return -1;
        file.Cursor = static_cast<size_t>(target);
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<File*>(source)->Cursor); }
};

VorbisStream::VorbisStream(std::shared_ptr<const std::string> bytes)
    : _bytes(std::move(bytes)), _file(std::make_unique<File>()) {
    // Only a view: the string must stay alive and unchanged for as long as the stream.
    _file->Bytes = *_bytes;
    const ov_callbacks callbacks{
        .read_func = File::Read, .seek_func = File::Seek, .close_func = nullptr, .tell_func = File::Tell};
    if (ov_open_callbacks(_file.get(), &_file->Vorbis, nullptr, 0, callbacks) != 0) {
        throw Base::FormatError("not an Ogg Vorbis sound");
    }
    _file->IsOpen = true;
    const vorbis_info* info = ov_info(&_file->Vorbis, -1);
    const ogg_int64_t frames = ov_pcm_total(&_file->Vorbis, -1);
    // Chained sections could each have their own rate and channel count, while one of each is kept
    // here for the whole stream.
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0 || info->rate > HighestSampleRate ||
        ov_streams(&_file->Vorbis) != 1 || frames <= 0) {
        throw Base::FormatError("not a sound of one or two channels in one piece");
    }
    _channels = info->channels;
    _sampleRate = static_cast<int>(info->rate);
    _frames = static_cast<size_t>(frames);

    vorbis_comment* comments = ov_comment(&_file->Vorbis, -1);
    const char* start = comments ? vorbis_comment_query(comments, "LOOPSTART", 0) : nullptr;
    const char* length = comments ? vorbis_comment_query(comments, "LOOPLENGTH", 0) : nullptr;
    if (start && length) {
        const std::optional<long long> first = FrameIn(start), count = FrameIn(length);
        if (!first || !count || *first < 0 || *count <= 0 || *first + *count > frames) {
            throw Base::FormatError("its loop lies outside it");
        }
        _first = static_cast<size_t>(*first);
        _frames = static_cast<size_t>(*count);
        // The blend needs 2048 frames after the loop and a loop at least as long. A loop of 40000
        // frames from frame 1000 needs a file of 43048; with less it comes round unblended.
        if (_first + _frames + BlendFrames <= static_cast<size_t>(frames) && _frames >= BlendFrames) {
            std::vector<std::int16_t> after(BlendFrames * _channels);
            _position = 0;
            if (ov_pcm_seek(&_file->Vorbis, static_cast<ogg_int64_t>(_first + _frames)) != 0) {
                throw Base::FormatError("damaged after its loop");
            }
            // Read as if from the start, past the end of the loop.
            const size_t end = std::exchange(_frames, _frames + BlendFrames);
            // _comingRound is still empty at this point, so Read returns these frames as they are,
            // although it counts from 0.
            after.resize(Read(after));
            _frames = end;
            if (after.size() == BlendFrames * _channels) _comingRound = std::move(after);
        }
        // Goes to the loop's first frame, whether or not the frames after the loop were read.
        Seek(0);
    }
}

VorbisStream::~VorbisStream() {
    if (_file->IsOpen) ov_clear(&_file->Vorbis);
}

// A frame past the end is held to the end, where Read returns nothing.
void VorbisStream::Seek(size_t frame) {
    _position = std::min(frame, _frames);
    if (ov_pcm_seek(&_file->Vorbis, static_cast<ogg_int64_t>(_first + _position)) != 0) {
        throw Base::FormatError("damaged where it was to go on");
    }
}

size_t VorbisStream::Read(std::span<std::int16_t> out) {
    // Cuts the request to whole frames and to what is left: at frame 900 of 1000, a stereo buffer
    // of 4096 samples receives 200. This also keeps the frames after a loop from being played.
    out = out.first(std::min(out.size() / _channels, _frames - _position) * _channels);
    char* const begin = reinterpret_cast<char*>(out.data());
    const size_t size = out.size_bytes();
    size_t filled = 0;
    while (filled < size) {
        int section = 0;
        // One call may return less than was asked for, hence the loop. The arguments 0, 2 and 1
        // ask for little-endian, two-byte, signed samples.
        const long read = ov_read(&_file->Vorbis, begin + filled,
                                  static_cast<int>(std::min<size_t>(size - filled, 1 << 16)), 0, 2, 1, &section);
        if (read == 0) break;
        // A gap in the pages is skipped over, as a player would.
        if (read == OV_HOLE) continue;
        if (read < 0) throw Base::FormatError("damaged in the middle");
        filled += static_cast<size_t>(read);
    }
    const size_t samples = filled / sizeof(std::int16_t);
    // Frame 0 comes almost wholly from _comingRound, frame 1024 about half, and from 2048 on the
    // loop is untouched. Counting from _position lets a read begin or end inside the blend. The
    // first pass is blended like the later ones.
    for (size_t frame = _position;
         frame < BlendFrames && frame - _position < samples / _channels && !_comingRound.empty(); ++frame) {
        const float share = (static_cast<float>(frame) + 0.5f) / BlendFrames;
        for (int channel = 0; channel < _channels; ++channel) {
            std::int16_t& sample = out[(frame - _position) * _channels + channel];
            sample = static_cast<std::int16_t>(
                std::lround(_comingRound[frame * _channels + channel] * (1 - share) + sample * share));
        }
    }
    _position += samples / _channels;
    return samples;
}

Wave DecodeVorbis(const std::string& bytes) {
    // Shares nothing: the bytes outlive the stream.
    VorbisStream stream(std::shared_ptr<const std::string>(std::shared_ptr<const std::string>(), &bytes));
    Wave wave{.Channels = stream.Channels(),
              .SampleRate = stream.SampleRate(),
              .Samples = std::vector<std::int16_t>(stream.Frames() * stream.Channels())};
    // Drops the unfilled tail when fewer samples came out than the file announced.
    wave.Samples.resize(stream.Read(wave.Samples));
    return wave;
}

}  // namespace Engine

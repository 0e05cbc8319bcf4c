/*
 * Turns 16-bit-scaled samples into an Ogg Vorbis file held in a string. `EncodeVorbis` checks the
 * sound, widens a loop by `WithContext`, writes the header packets, then feeds the samples in
 * pieces and calls `Drain` after each piece to move finished packets into pages. `Encoder` holds
 * the libvorbis and libogg state that these steps share, and its destructor frees it on return or
 * throw.
 */
#include "inspection/VorbisEncode.h"

#include <vorbis/vorbisenc.h>

#include "base/Errors.h"

namespace Engine {
namespace {

// How many frames are handed over at a time; libvorbis chooses its own block sizes independently
// of this.
constexpr int FramesPerBlock = 4096;
/// What a loop's file holds of its end before its start, and of its start after its end: more than the longest
/// block of the encoder reaches.
constexpr size_t LoopContext = 4096;

/// The loop with a little of itself on either side, as it is heard coming round.
Wave WithContext(const Wave& loop, size_t context) {
    // Must not be zero, as it divides below; `EncodeVorbis` rejects an empty sound first.
    const size_t frames = loop.Samples.size() / loop.Channels;
    Wave wide{.Channels = loop.Channels, .SampleRate = loop.SampleRate};
    wide.Samples.reserve((frames + 2 * context) * loop.Channels);
    for (size_t frame = 0; frame < frames + 2 * context; ++frame) {
        // Whole loops are added before the context is subtracted, so the unsigned value cannot
        // wrap below zero, even when the loop is shorter than the context. With 3000 frames and a
        // context of 4096, frame 0 reads (0 + 6000 - 4096) % 3000 = 1904, and frame 4096 reads 0,
        // the loop's start.
        const size_t from = (frame + frames * (context / frames + 1) - context) % frames;
        for (int channel = 0; channel < loop.Channels; ++channel) {
            wide.Samples.push_back(loop.Samples[from * loop.Channels + channel]);
        }
    }
    return wide;
}

/// Frees libvorbis's state however the encoding ends.
struct Encoder {
    vorbis_info Info{};
    vorbis_comment Comment{};
    vorbis_dsp_state Dsp{};
    vorbis_block Block{};
    ogg_stream_state Stream{};
    bool HasDsp = false, HasStream = false;

    ~Encoder() {
        if (HasStream) ogg_stream_clear(&Stream);
        // The block and the analysis state go before `Info`, which the analysis state points to.
        if (HasDsp) {
            vorbis_block_clear(&Block);
            vorbis_dsp_clear(&Dsp);
        }
        vorbis_comment_clear(&Comment);
        vorbis_info_clear(&Info);
    }

    void Append(const ogg_page& page, std::string& out) const {
        // The page points into memory of the stream that later calls reuse, so its bytes are
        // copied at once.
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    void Drain(std::string& out) {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&Dsp, &Block) == 1) {
            vorbis_analysis(&Block, nullptr);
            vorbis_bitrate_addblock(&Block);
            while (vorbis_bitrate_flushpacket(&Dsp, &packet) == 1) {
                ogg_stream_packetin(&Stream, &packet);
                // A page comes out once enough packets have gathered; the rest wait in the stream
                // for the final flush.
                ogg_page page;
                while (ogg_stream_pageout(&Stream, &page) != 0) Append(page, out);
            }
        }
    }
};

}  // namespace

std::string EncodeVorbis(const Wave& sound, float quality, bool isLoop) {
    if (sound.Channels != 1 && sound.Channels != 2) throw Base::ArgumentError("only mono and stereo are encoded");
    const size_t soundFrames = sound.Samples.size() / sound.Channels;
    if (soundFrames == 0) throw Base::ArgumentError("there is no sound to encode");
    const size_t context = isLoop ? LoopContext : 0;
    const Wave wave = isLoop ? WithContext(sound, context) : Wave{};
    const Wave& encoded = isLoop ? wave : sound;
    Encoder encoder;
    vorbis_info_init(&encoder.Info);
    if (vorbis_encode_init_vbr(&encoder.Info, sound.Channels, sound.SampleRate, std::clamp(quality, 0.f, 1.f)) != 0) {
        throw Base::ArgumentError("Vorbis cannot encode at that rate");
    }
    vorbis_comment_init(&encoder.Comment);
    if (isLoop) {
        // The tags must be in place before the headers are made. A loop of 10000 frames becomes
        // 18192 encoded frames, with LOOPSTART 4096 and LOOPLENGTH 10000.
        vorbis_comment_add_tag(&encoder.Comment, "LOOPSTART", std::to_string(context).c_str());
        vorbis_comment_add_tag(&encoder.Comment, "LOOPLENGTH", std::to_string(soundFrames).c_str());
    }
    vorbis_analysis_init(&encoder.Dsp, &encoder.Info);
    vorbis_block_init(&encoder.Dsp, &encoder.Block);
    encoder.HasDsp = true;
    // A fixed serial number keeps the output the same from run to run.
    ogg_stream_init(&encoder.Stream, 1);
    encoder.HasStream = true;

    std::string out;
    ogg_packet identity, comment, books;
    vorbis_analysis_headerout(&encoder.Dsp, &encoder.Comment, &identity, &comment, &books);
    ogg_stream_packetin(&encoder.Stream, &identity);
    ogg_stream_packetin(&encoder.Stream, &comment);
    ogg_stream_packetin(&encoder.Stream, &books);
    // The sound starts on a page of its own.
    ogg_page page;
    while (ogg_stream_flush(&encoder.Stream, &page) != 0) encoder.Append(page, out);

    const int channels = encoded.Channels;
    const size_t frames = encoded.Samples.size() / channels;
    for (size_t start = 0; start < frames; start += FramesPerBlock) {
        const int count = static_cast<int>(std::min<size_t>(FramesPerBlock, frames - start));
        float** buffer = vorbis_analysis_buffer(&encoder.Dsp, count);
        for (int frame = 0; frame < count; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                // Interleaved samples are split by channel and scaled: -32768 becomes -1, 16384
                // becomes 0.5.
                buffer[channel][frame] = encoded.Samples[(start + frame) * channels + channel] / 32768.f;
            }
        }
        vorbis_analysis_wrote(&encoder.Dsp, count);
        encoder.Drain(out);
    }
    // A count of zero marks the end of the sound, which lets the encoder release its last blocks
    // to the `Drain` that follows.
    vorbis_analysis_wrote(&encoder.Dsp, 0);
    encoder.Drain(out);
    while (ogg_stream_flush(&encoder.Stream, &page) != 0) encoder.Append(page, out);
    return out;
}

}  // namespace Engine

#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/audio/Vorbis.h"
#include "engine/audio/Wave.h"

namespace Engine {

struct VoiceSettings {
    float Gain = 1;
    /// From -1, left, to 1. Stereo clips keep their own directions.
    float Pan = 0;
    float Pitch = 1;
    bool Loop = false;
};

/// The speakers, with a fixed pool of voices. The game is silent while no `Instance<AudioDevice>()` is provided.
/// One at a time.
class AudioDevice {
public:
    using Voice = size_t;

    /// Frames in each of the few buffers that a streamed voice cycles through.
    static constexpr size_t StreamBufferFrames = 4096;
    static constexpr size_t StreamBuffers = 4;

    /// Null when the machine has none. Streamed voices are fed from a thread of its own.
    static std::shared_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays into `Render`, which also feeds its streamed voices.
    static std::shared_ptr<AudioDevice> OpenOffline();

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// None when every voice is in use. The wave stays where it is for as long as the device plays.
    std::optional<Voice> Start(const Wave& wave, float fromSeconds, const VoiceSettings& settings);
    /// Whether `Start` would find a voice.
    bool HasFreeVoice() const;
    /// Plays a sound as it is decoded, a few small buffers ahead; a loop comes round without a gap.
    std::optional<Voice> Start(std::unique_ptr<VorbisStream> stream, float fromSeconds, const VoiceSettings& settings);
    /// Whether it keeps a copy of the wave's samples, made when the wave was first started.
    bool Holds(const Wave& wave) const { return _buffers.contains(&wave); }
    void Adjust(Voice voice, const VoiceSettings& settings);
    /// Gives the voice back at once, or once its clip has run out.
    void Stop(Voice voice);
    void Release(Voice voice);

    /// Drops the device's copy of a wave that is about to go, silencing whatever still sounds from it. False, and
    /// nothing dropped, while a voice is taken with it.
    bool Forget(const Wave& wave);

    /// The bytes of samples that it holds: its copies of waves, and the buffers of the streams it plays.
    size_t HeldBytes() const;

    /// The next stretch of an offline device's sound, in stereo.
    Wave Render(float seconds);

private:
    struct Feed {
        std::unique_ptr<VorbisStream> Decoder;
        std::array<unsigned, StreamBuffers> Buffers{};
        /// Buffers that hold nothing to play.
        std::vector<unsigned> Spare;
        bool Loop = false;
        bool IsAtEnd = false;
    };

    struct Slot {
        unsigned Source = 0;
        float ChannelGain = 1;
        bool IsTaken = false;
        std::unique_ptr<Feed> Stream;
    };

    explicit AudioDevice(void* context);

    /// Neither lent out nor finishing what it was given.
    static bool IsFree(const Slot& slot);
    static std::shared_ptr<AudioDevice> Open(void* device, const int* attributes);
    unsigned BufferOf(const Wave& wave);
    std::optional<Voice> Take(int channels);
    void Begin(Voice voice, const VoiceSettings& settings);
    void AdjustLocked(Voice voice, const VoiceSettings& settings);
    void StopLocked(Voice voice);
    void EndStream(Slot& slot);
    /// Decodes into the buffer and queues it, and says whether there was anything.
    bool Fill(Slot& slot, unsigned buffer);
    /// Refills what the streamed voices have played.
    void FeedStreams();
    void FeedEvery(std::stop_token stop);

    /// OpenAL's handle.
    void* _context;
    std::vector<Slot> _slots;
    std::unordered_map<const Wave*, unsigned> _buffers;
    size_t _bufferedBytes = 0;
    std::vector<std::int16_t> _decoded;
    /// Between the game and the thread that feeds the streams.
    mutable std::recursive_mutex _lock;
    std::jthread _feeder;
};

}  // namespace Engine

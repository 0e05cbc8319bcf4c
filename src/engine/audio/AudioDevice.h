#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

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

    /// Null when the machine has none.
    static std::shared_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays into `Render`.
    static std::shared_ptr<AudioDevice> OpenOffline();

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// None when every voice is in use. The wave stays where it is for as long as the device plays.
    std::optional<Voice> Start(const Wave& wave, float fromSeconds, const VoiceSettings& settings);
    /// Whether it keeps a copy of the wave's samples, made when the wave was first started.
    bool Holds(const Wave& wave) const { return _buffers.contains(&wave); }
    void Adjust(Voice voice, const VoiceSettings& settings);
    /// Gives the voice back at once, or once its clip has run out.
    void Stop(Voice voice);
    void Release(Voice voice);

    /// Drops the device's copy of a wave that is about to go, silencing whatever still sounds from it. False, and
    /// nothing dropped, while a voice is taken with it.
    bool Forget(const Wave& wave);

    /// The next stretch of an offline device's sound, in stereo.
    Wave Render(float seconds);

private:
    struct Slot {
        unsigned Source = 0;
        float ChannelGain = 1;
        bool IsTaken = false;
    };

    explicit AudioDevice(void* context);

    static std::shared_ptr<AudioDevice> Open(void* device, const int* attributes);
    unsigned BufferOf(const Wave& wave);

    /// OpenAL's handle.
    void* _context;
    std::vector<Slot> _slots;
    std::unordered_map<const Wave*, unsigned> _buffers;
};

}  // namespace Engine

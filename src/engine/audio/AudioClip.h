#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Vorbis.h"
#include "engine/audio/Wave.h"

namespace Engine {

class AudioDevice;
class FieldValue;

/// A handle to a sound, or none. "Tap1" is the asset "sounds/Tap1.ogg", which is read when it is first needed. A long
/// one, such as music or an ambient loop, is streamed: decoded a little at a time as it plays, and never held whole.
class AudioClip {
public:
    /// Clips longer than this are streamed; shorter ones are decoded once, when first played.
    static constexpr float StreamedSeconds = 5;

    AudioClip() = default;

    /// Throws a `ContentError` when there is none.
    static AudioClip Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// Every clip of the assets, in order of name.
    static std::vector<AudioClip> LoadAll();

    explicit operator bool() const { return _state != nullptr; }
    const std::string& Name() const;
    /// In seconds, at a pitch of 1.
    float Length() const;
    /// How many samples each channel has.
    size_t Frames() const;
    /// 1, or 2 for stereo.
    int Channels() const;
    bool IsStreamed() const;
    /// Its samples may have been let go: see `LeaveSamples`.
    const Wave& Data() const;
    /// A decoder of its own, from the start.
    std::unique_ptr<VorbisStream> OpenStream() const;
    /// Lets go of the samples when the device holds a copy of them, as it does once it has started playing them, or
    /// when there is no device to play them. They are read again when a device that has no copy asks for them.
    void LeaveSamples(const AudioDevice* device) const;

    friend bool operator==(const AudioClip&, const AudioClip&) = default;

private:
    friend struct LoadedClips;
    struct State;

    /// Lets go of the samples, and of the device's copy.
    void ForgetSamples(AudioDevice* device) const;

    State& Present() const;
    /// Has read the file, and checked it, when it had not yet.
    State& Described() const;

    std::shared_ptr<State> _state;
};

/// The clip's name.
void ReadField(const FieldValue& value, AudioClip& out);

}  // namespace Engine

#include "engine/audio/AudioClip.h"

#include <malloc.h>

#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

std::string FileOf(std::string_view name) {
    return fmt::format("sounds/{}.ogg", name);
}

}  // namespace

/// Every clip asked for so far. A clip's samples stay while its scene lasts: when a scene closes, those of the clips
/// that nothing is playing are let go, and read again if they are played again.
struct LoadedClips : std::map<std::string, AudioClip, std::less<>> {
    LoadedClips() : OnSceneClosed(App().SceneClosedListener().Subscribe([this] { ForgetUnplayed(); })) {}

    void ForgetUnplayed();

    Subscription OnSceneClosed;
};

struct AudioClip::State {
    std::string Name;
    /// The file as it is stored: kept for a streamed clip, whose streams share it, and for a short one until it is
    /// decoded.
    std::shared_ptr<const std::string> Bytes;
    std::optional<Wave> Data;
    bool IsDescribed = false;
    bool IsStreamed = false;
    float Seconds = 0;
    size_t Frames = 0;
    int Channels = 1;
    bool IsLeftToDevice = false;

    void Read() {
        const std::optional<std::string> file = App().Assets().Read(FileOf(Name));
        if (!file) throw ContentError(fmt::format("{}: cannot be read", FileOf(Name)));
        Bytes = std::make_shared<const std::string>(*file);
    }
};

void LoadedClips::ForgetUnplayed() {
    std::set<const AudioClip::State*> playing;
    for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>(Inactive::Include)) {
        if (source->IsPlaying()) playing.insert(&source->Clip().Present());
    }
    AudioDevice* device = App().Find<AudioDevice>();
    for (auto& [name, clip] : *this) {
        if (!playing.contains(&clip.Present())) clip.ForgetSamples(device);
    }
}

void AudioClip::ForgetSamples(AudioDevice* device) const {
    State& state = Present();
    // Its streams keep what they read.
    state.Bytes.reset();
    std::optional<Wave>& data = state.Data;
    if (data && (!device || device->Forget(*data))) {
        data.reset();
        state.IsLeftToDevice = false;
    }
}

AudioClip AudioClip::Load(std::string_view name) {
    LoadedClips& loaded = App().Instance<LoadedClips>();
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    if (!Exists(name)) throw ContentError(fmt::format("there is no sound \"{}\"", name));
    AudioClip& clip = loaded[std::string(name)];
    clip._state = std::make_shared<State>(State{std::string(name)});
    return clip;
}

bool AudioClip::Exists(std::string_view name) {
    return App().Assets().Exists(FileOf(name));
}

std::vector<AudioClip> AudioClip::LoadAll() {
    std::vector<AudioClip> clips;
    for (const std::filesystem::path file : App().Assets().List("sounds")) clips.push_back(Load(file.stem().string()));
    return clips;
}

const std::string& AudioClip::Name() const {
    return Present().Name;
}

AudioClip::State& AudioClip::Described() const {
    State& state = Present();
    if (state.IsDescribed) return state;
    if (!state.Bytes) state.Read();
    try {
        const VorbisStream stream(state.Bytes);
        state.Seconds = static_cast<float>(stream.Frames()) / static_cast<float>(stream.SampleRate());
        state.Frames = stream.Frames();
        state.Channels = stream.Channels();
    } catch (const FormatError& error) {
        state.Bytes.reset();
        throw ContentError(fmt::format("{}: {}", FileOf(state.Name), error.what()));
    }
    state.IsStreamed = state.Seconds > StreamedSeconds;
    state.IsDescribed = true;
    return state;
}

const Wave& AudioClip::Data() const {
    State& state = Described();
    if (state.Data && state.IsLeftToDevice) {
        const AudioDevice* device = App().Find<AudioDevice>();
        if (!device || device->Holds(*state.Data)) return *state.Data;
    }
    if (!state.Data || state.IsLeftToDevice) {
        if (!state.Bytes) state.Read();
        try {
            // Decoded again into the same wave, which the device knows its copy by.
            Wave wave = DecodeVorbis(*state.Bytes);
            if (state.Data) {
                *state.Data = std::move(wave);
            } else {
                state.Data.emplace(std::move(wave));
            }
        } catch (const FormatError& error) {
            throw ContentError(fmt::format("{}: {}", FileOf(state.Name), error.what()));
        }
        state.IsLeftToDevice = false;
        if (!state.IsStreamed) state.Bytes.reset();
    }
    return *state.Data;
}

std::unique_ptr<VorbisStream> AudioClip::OpenStream() const {
    State& state = Described();
    if (!state.Bytes) state.Read();
    try {
        return std::make_unique<VorbisStream>(state.Bytes);
    } catch (const FormatError& error) {
        throw ContentError(fmt::format("{}: {}", FileOf(state.Name), error.what()));
    }
}

float AudioClip::Length() const {
    return Described().Seconds;
}

size_t AudioClip::Frames() const {
    return Described().Frames;
}

int AudioClip::Channels() const {
    return Described().Channels;
}

bool AudioClip::IsStreamed() const {
    return Described().IsStreamed;
}

void AudioClip::LeaveSamples(const AudioDevice* device) const {
    State& state = Present();
    // Without a device nothing is decoded; a device that comes later has the file read again.
    if (!device) state.Bytes.reset();
    if (!state.Data || state.IsLeftToDevice || (device && !device->Holds(*state.Data))) return;
    // A long one leaves pages enough in the middle of the heap to hand back at once, as a closed scene does.
    constexpr size_t LongSamples = 1 << 20;
    const bool isLong = state.Data->Samples.size() >= LongSamples;
    state.Data->Samples = {};
    state.IsLeftToDevice = true;
    if (isLong) malloc_trim(0);
}

AudioClip::State& AudioClip::Present() const {
    if (!_state) ThrowAbsent(TypeName<AudioClip>());
    return *_state;
}

void ReadField(const FieldValue& value, AudioClip& out) {
    out = value.IsNull() ? AudioClip() : AudioClip::Load(value.Text());
}

}  // namespace Engine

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
    return fmt::format("sounds/{}.wav", name);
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
    std::optional<Wave> Data;
    /// Of the samples last read, which the device may hold alone.
    float Seconds = 0;
    size_t Frames = 0;
    bool IsLeftToDevice = false;
};

void LoadedClips::ForgetUnplayed() {
    std::set<const Wave*> playing;
    for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>(Inactive::Include)) {
        if (source->IsPlaying()) playing.insert(&source->Clip().Data());
    }
    AudioDevice* device = App().Find<AudioDevice>();
    for (auto& [name, clip] : *this) clip.ForgetSamplesUnless(playing, device);
}

void AudioClip::ForgetSamplesUnless(const std::set<const Wave*>& playing, AudioDevice* device) const {
    State& state = Present();
    std::optional<Wave>& data = state.Data;
    if (!data || playing.contains(&*data)) return;
    if (!device || device->Forget(*data)) {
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

const Wave& AudioClip::Data() const {
    State& state = Present();
    if (state.Data && state.IsLeftToDevice) {
        const AudioDevice* device = App().Find<AudioDevice>();
        if (!device || device->Holds(*state.Data)) return *state.Data;
    }
    try {
        if (!state.Data || state.IsLeftToDevice) {
            // Read again into the same wave, which the device knows its copy by.
            Wave wave = Wave::Decode(App().Assets().Read(FileOf(state.Name)).value_or(""));
            if (state.Data) {
                *state.Data = std::move(wave);
            } else {
                state.Data.emplace(std::move(wave));
            }
            state.IsLeftToDevice = false;
            state.Seconds = state.Data->Seconds();
            state.Frames = state.Data->Samples.size() / std::max(state.Data->Channels, 1);
        }
    } catch (const FormatError& error) {
        throw ContentError(fmt::format("{}: {}", FileOf(state.Name), error.what()));
    }
    return *state.Data;
}

float AudioClip::Length() const {
    if (!Present().Data) Data();
    return Present().Seconds;
}

size_t AudioClip::Frames() const {
    if (!Present().Data) Data();
    return Present().Frames;
}

void AudioClip::LeaveSamples(const AudioDevice* device) const {
    State& state = Present();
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

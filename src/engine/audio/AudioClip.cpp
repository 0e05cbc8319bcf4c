#include "engine/audio/AudioClip.h"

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
    std::optional<Wave>& data = Present().Data;
    if (!data || playing.contains(&*data)) return;
    if (!device || device->Forget(*data)) data.reset();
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
    try {
        if (!state.Data) state.Data = Wave::Decode(App().Assets().Read(FileOf(state.Name)).value_or(""));
    } catch (const FormatError& error) {
        throw ContentError(fmt::format("{}: {}", FileOf(state.Name), error.what()));
    }
    return *state.Data;
}

AudioClip::State& AudioClip::Present() const {
    if (!_state) ThrowAbsent(TypeName<AudioClip>());
    return *_state;
}

void ReadField(const FieldValue& value, AudioClip& out) {
    out = value.IsNull() ? AudioClip() : AudioClip::Load(value.Text());
}

}  // namespace Engine

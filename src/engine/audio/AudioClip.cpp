#include "engine/audio/AudioClip.h"

#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

struct LoadedClips : std::map<std::string, AudioClip, std::less<>> {};

std::string FileOf(std::string_view name) {
    return fmt::format("sounds/{}.wav", name);
}

}  // namespace

struct AudioClip::State {
    std::string Name;
    std::optional<Wave> Data;
};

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

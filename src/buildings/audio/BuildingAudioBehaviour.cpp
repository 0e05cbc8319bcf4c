/*
 * Looks up a track for the building's type in the audio configuration and plays it at the owner,
 * or does nothing when the type has no such track. Initialize stores the type and starts the idle
 * loop; until then the other entry points return early. Subclasses decide when the working loop
 * starts and stops.
 */
#include "buildings/audio/BuildingAudioBehaviour.h"

#include "base/Runtime.h"
#include "buildings/core/BuildingBehaviour.h"
#include "engine/scene/Fields.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "presentation/audio/InGameAudioConfig.h"

namespace Borea {

void BuildingAudioBehaviour::Describe(Fields& field) {
    field.Optional("idleAudioRoot", _idleAudioRoot);
    field.Inject("_audioService", _audioService);
}

void BuildingAudioBehaviour::Initialize(const Ref<BuildingBehaviour>& building, WorldStore store) {
    // Config() reads through the audio service, so the injection has to be done before the idle
    // lookup below.
    EnsureInjected();
    StoreBehaviour::Initialize(std::move(store));
    _type = building->Type();
    if (const auto idle = Config().TryGetIdleAudio(_type)) {
        _audioService->PlayTrackLooped(*idle, _idleAudioRoot ? *_idleAudioRoot : Owner());
    }
}

void BuildingAudioBehaviour::Build() {
    if (Initialized()) PlayHere(Config().TryGetBuildSoundType(_type));
}

void BuildingAudioBehaviour::PlayUpgradeAudio() {
    if (Initialized()) PlayHere(Config().TryGetUpgradeSoundType(_type));
}

void BuildingAudioBehaviour::PlayAudioOnce() {
    if (!Initialized()) return;
    const auto stroke = Config().TryGetWorkOnceSoundType(_type);
    PlayHere(stroke);
    // The distance is set per track, so it is passed on again for whichever stroke was just
    // played. A type without a configured distance leaves the track's own as it is.
    if (stroke) SetRange(*stroke);
}

void BuildingAudioBehaviour::StartWorkingSound() {
    // The Initialized() test comes first because Config() needs the injected service.
    const auto loop = Initialized() ? Config().TryGetWorkingSoundType(_type) : std::nullopt;
    if (!loop) return;
    _audioService->PlayTrackLooped(*loop, Owner());
    SetRange(*loop);
}

void BuildingAudioBehaviour::StopWorkingSounds() {
    if (!Initialized()) return;
    // Stops every loop listed for the type, not just the one that TryGetWorkingSoundType returns
    // now.
    for (const AudioTrackType loop : Config().GetAllWorkingSoundTypes(_type)) _audioService->StopTrack(loop);
}

void BuildingAudioBehaviour::OnDisable() {
    // During shutdown the audio service is left alone.
    if (!Initialized() || Runtime::Current().IsShuttingDown()) return;
    if (const auto build = Config().TryGetBuildSoundType(_type)) _audioService->StopTrack(*build);
    StopWorkingSounds();
}

const BuildingAudioConfig& BuildingAudioBehaviour::Config() const {
    return _audioService->InGameAudioConfig().Building();
}

void BuildingAudioBehaviour::PlayHere(std::optional<AudioTrackType> track) {
    if (track) _audioService->PlayTrack(*track, Owner());
}

void BuildingAudioBehaviour::SetRange(AudioTrackType track) {
    if (const auto range = Config().TryGetMaxAudioSourceDistance(_type))
        _audioService->SetAudioSourceDistance(track, *range);
}

}  // namespace Borea

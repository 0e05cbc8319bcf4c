/*
 * Plays a random track of the wanted type from the world's audio configuration through the shared
 * audio service, with the wolf's own object as the source.
 */
#include "expeditions/enemies/EnemyFxBehaviour.h"

#include "engine/scene/Fields.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "presentation/audio/InGameAudioConfig.h"

namespace Borea {

void EnemyFxBehaviour::Describe(Fields& field) {
    StoreBehaviour::Describe(field);
    field("hitAudio", _hitAudioType);
    field("deathAudio", _deathAudioType);
    field.Inject("_audioService", _audioService);
}

void EnemyFxBehaviour::PlayHitAudio() {
    Play(_hitAudioType);
}

void EnemyFxBehaviour::PlayDeathAudio() {
    Play(_deathAudioType);
}

void EnemyFxBehaviour::Play(InGameAudioType type) {
    // None stands for silence and returns before a track is looked up.
    if (type == InGameAudioType::None) return;
    _audioService->PlayTrack(_audioService->InGameAudioConfig().World().GetRandomTrack(type), &Owner());
}

}  // namespace Borea

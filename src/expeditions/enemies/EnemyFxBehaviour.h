/*
 * Declares the component that EnemyBehaviour calls on a hit and on a death; both calls go through
 * one private method and differ only in the sound type.
 */
#pragma once

#include "presentation/audio/InGameAudioType.h"
#include "world/store/StoreBehaviour.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

/// The sounds of a wolf, which follow it.
class EnemyFxBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    void PlayHitAudio();
    void PlayDeathAudio();

private:
    void Play(InGameAudioType type);

    // Used unless the described field "hitAudio" sets another type.
    InGameAudioType _hitAudioType = PlayedByCode<InGameAudioType::WolfHit>;
    InGameAudioType _deathAudioType = PlayedByCode<InGameAudioType::WolfDeath>;
    Service<IMultiChannelAudioService> _audioService;
};

}  // namespace Borea

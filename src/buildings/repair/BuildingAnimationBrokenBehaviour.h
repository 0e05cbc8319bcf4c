#pragma once

#include "buildings/repair/BuildingBrokenBehaviour.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class BuildingRepairEffectView;

/// Puts a repaired building together again piece by piece.
class BuildingAnimationBrokenBehaviour final : public BuildingBrokenBehaviour {
public:
    void Describe(Fields& field) override;

private:
    void ApplyInitialState(BuildingState currentState) override;
    Task<> BuildingRepair(BuildingState previousState, BuildingState currentState) override;

    Ref<BuildingRepairEffectView> _repairEffectView;
    Ref<ParticleSystem> _buildingReadyParticle;
    Service<IMultiChannelAudioService> _audioService;
};

}  // namespace Borea

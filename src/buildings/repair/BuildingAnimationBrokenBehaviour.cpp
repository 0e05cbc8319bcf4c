/*
 * Plays a repair as one awaited sequence: models hidden, building sound, optional construction
 * effect, optional ready particle, then the bounce of the new model. The base class calls it when
 * the state changes and supplies the hiding and the bounce.
 */
#include "buildings/repair/BuildingAnimationBrokenBehaviour.h"

#include "buildings/repair/BuildingRepairEffectView.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "framework/audio/IMultiChannelAudioService.h"

namespace Borea {

void BuildingAnimationBrokenBehaviour::Describe(Fields& field) {
    BuildingBrokenBehaviour::Describe(field);
    field.Optional("repairEffect", _repairEffectView);
    field.Optional("readyParticle", _buildingReadyParticle);
    field.Inject("_audioService", _audioService);
}

void BuildingAnimationBrokenBehaviour::ApplyInitialState(BuildingState currentState) {
    BuildingBrokenBehaviour::ApplyInitialState(currentState);
    if (_repairEffectView) _repairEffectView->Owner().SetActive(false);
}

Task<> BuildingAnimationBrokenBehaviour::BuildingRepair(BuildingState previousState, BuildingState currentState) {
    // A change from a state other than Broken, say Idle to Active, is no repair: it sets the
    // models at once and plays nothing.
    if (previousState != BuildingState::Broken) co_return ApplyInitialState(currentState);

    ShowModels(false, false);
    _audioService->PlayTrack(AudioTrackType::SmithyBuild);
    if (_repairEffectView) {
        _repairEffectView->Owner().SetActive(true);
        // An interrupted construction returns without an error, so the model still appears
        // afterwards.
        co_await _repairEffectView->PlayConstruction();
    }
    if (_buildingReadyParticle) _buildingReadyParticle->Play();
    co_await PopAsync(currentState);
    if (_repairEffectView) _repairEffectView->Owner().SetActive(false);
}

}  // namespace Borea

/*
 * Gives the barrier one sink for each of its sink points and plays the blast once one of them is
 * completed. The base class watches the sinks and starts `BlowUpAsync` a single time; that closes
 * the remaining sinks, reports the way open, and then goes through countdown, explosion and camera
 * shake in turn.
 */
#include "objects/blockers/BarrierBlockerBehaviour.h"

#include "base/Format.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/haptics/IHapticService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/actions/ObjectActions.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/blockers/CountdownView.h"
#include "presentation/haptics/GameHapticClips.h"
#include "presentation/render/IRenderService.h"

namespace Borea {
namespace {

/// Seconds for the last goods to land before the dynamite is set.
constexpr double DropDelay = 0.5;

}  // namespace

void BarrierBlockerBehaviour::Describe(Fields& field) {
    BlockerBehaviour::Describe(field);
    field("root", _root);
    field("dynamites", _dynamites);
    field("countdown", _countdownView);
    field("explosion", _explosionVfx);
    field.Required("sinkPoints", _sinkPoints);
    field.Inject("_renderService", _renderService);
}

void BarrierBlockerBehaviour::OnInitialized() {
    // Has to come first, because the listener and the sinks below both build on this id.
    MakeNewId();
    CompletionListener().Subscribe(this, &BarrierBlockerBehaviour::BlowUpAsync);
    HideDynamite();
    // The sinks end in ".0", ".1" and so on after a common `SinkId()`, the prefix by which the
    // listener and `CompleteParts` recognise them.
    for (int i = 0; i < std::ssize(_sinkPoints); ++i) AddSink(Format("{0}.{1}", SinkId(), i), *_sinkPoints[i]);
}

Task<> BarrierBlockerBehaviour::BlowUpAsync() {
    // State comes before show: the sinks are closed and the opening is reported before the first
    // wait, so neither depends on the animation reaching its end.
    CompleteParts();
    ReportUnblocked();
    const auto values = Params().Current<ParamsWrapper>()->Values->Default;

    _root->SetActive(true);
    _explosionVfx->Stop();
    co_await Delay(DropDelay, DestroyToken());

    PlayVariantOf(PlayedByCode<InGameAudioType::DynamiteInstallation>);
    PlayVariantOf(PlayedByCode<InGameAudioType::DynamiteBurning>);
    for (const auto& dynamite : _dynamites) ShowBounce(dynamite);
    // Waits for the whole countdown, so the blast starts only after the view has hidden itself.
    co_await _countdownView->RenderAsync(values->MinesBarrierExplosionCountdown);

    _root->SetActive(false);
    _explosionVfx->Play();
    PlayVariantOf(PlayedByCode<InGameAudioType::DynamiteExplode>);
    co_await Haptic().AccumulateAsync(Share(ExplodeClip{"explode-default", 0}), {}, DestroyToken());

    HideDynamite();
    co_await _renderService->ShakeAsync(values->MinesBarrierCameraShakeForce, values->MinesBarrierCameraShakeDuration);
}

void BarrierBlockerBehaviour::CompleteParts() {
    // Holding the world keeps this list alive while the dispatches below may put a new one in its
    // place.
    const Shared<World> world = State();
    for (const auto& sink : world->Sinks) {
        // The sink that set this off is dispatched again too; the listener stays quiet, as
        // `_unblocked` is already set.
        if (sink->Id.starts_with(SinkId())) Dispatch(SinkCompleted{sink->Id});
    }
}

void BarrierBlockerBehaviour::HideDynamite() {
    for (const auto& dynamite : _dynamites) dynamite->SetActive(false);
}

}  // namespace Borea

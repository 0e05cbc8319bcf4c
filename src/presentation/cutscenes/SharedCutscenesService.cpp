/*
 * Runs a cutscene from its creation to its removal, for the story or for the introduction of a
 * settler. Both public calls create the cutscene, hand a show task to EndAfterAsync and rethrow
 * its failure once the state is put back. A show passes through BeginAsync, then RevealAsync, then
 * the timeline, and then brings the HUD back. The playing flag and the camera are single shared
 * values, so two cutscenes at once would overwrite each other's state.
 */
#include "presentation/cutscenes/SharedCutscenesService.h"

#include "base/Sequences.h"
#include "engine/scene/Waits.h"
#include "framework/ads/IAdsAfterDelayService.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/settings/ISettingsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "presentation/audio/AudioTrackProperties.h"
#include "presentation/audio/InGameAudioConfig.h"
#include "presentation/render/IRenderService.h"
#include "world/IWorldService.h"

namespace Borea {

void SharedCutscenesService::OnDestroy() {
    // At shutdown the user's storage may be gone, and a hidden HUD is never saved. A quit during the start can come
    // before the user is loaded, when there is nothing to show again.
    if (_context && !Runtime::Current().IsShuttingDown() && _context->User().Latest())
        SetHudEnabledAsync(true).Forget();
}

Task<> SharedCutscenesService::PlayAsync(std::string id, bool track) {
    const Ref<CutsceneBehaviour> cutscene = _cutscenes.Create(id);
    if (!cutscene) co_return;

    // The failure comes back as a value, so the volumes can be restored before it is rethrown.
    // `_played` changes only on success, and by then `_playing` is already false.
    const std::exception_ptr failure = co_await EndAfterAsync(ShowStoryAsync(cutscene, id, track), cutscene);
    if (!failure) _played.SetValue(id);
    AnimateLevels(1, 1);
    if (failure) std::rethrow_exception(failure);
}

Task<> SharedCutscenesService::ShowStoryAsync(Ref<CutsceneBehaviour> cutscene, std::string id, bool track) {
    co_await BeginAsync();
    // The sound's delay starts before the HUD is hidden. If hiding it takes 0.5 seconds, a delay
    // of 2 leaves 1.5 when the timeline starts.
    StartSound(*cutscene);
    const WorldAudioConfig& config = _audioService->InGameAudioConfig().World();
    AnimateLevels(config.CutscenesMusicVolume(), config.CutscenesSoundsVolume());

    co_await RevealAsync(cutscene);
    co_await cutscene->RenderAsync();
    // The HUD comes back before the id is recorded. Both updates write a full copy of the user's
    // latest properties, so they have to run one after the other or one could undo the other.
    co_await SetHudEnabledAsync(true);
    if (track) co_await RecordPlayedAsync(id);
}

Task<> SharedCutscenesService::PlayIntroduceAsync(BuildingType buildingType) {
    const NpcType settler = SettlerOf(buildingType);
    if (settler == NpcType::None) co_return;
    // The building is looked up first, so that a missing one leaves no cutscene instance to
    // remove.
    const Ref<SceneObject> building = co_await FindBuildingAsync(buildingType);
    const Ref<CutsceneBehaviour> cutscene = building ? _cutscenes.Create(IntroduceCutscene.Id()) : nullptr;
    if (!cutscene) co_return;

    const auto failure = co_await EndAfterAsync(ShowIntroductionAsync(cutscene, building, settler), cutscene);
    if (failure) std::rethrow_exception(failure);
}

Task<> SharedCutscenesService::ShowIntroductionAsync(Ref<CutsceneBehaviour> cutscene, Ref<SceneObject> building,
                                                     NpcType settler) {
    co_await BeginAsync();
    co_await RevealAsync(cutscene);

    // Held in a local so that both calls below reach the same provider, even if ApplyRenderContext
    // replaces the context in between.
    const Ref<INpcProvider> settlers = _renderContext->NpcProvider;
    // A child with this name is preferred; without it the building itself is handed over.
    const Ref<SceneObject> entrance = building->Find("IntroduceObject");
    co_await settlers->StartIntroduceAsync(settler, entrance ? entrance : building);
    co_await cutscene->RenderAsync(building);
    co_await settlers->IntroduceAsync(settler);
    co_await SetHudEnabledAsync(true);
}

// Gives None both when the params hold no settlers and when no entry has this building type. Among
// several matches the first one counts.
NpcType SharedCutscenesService::SettlerOf(BuildingType buildingType) const {
    const Shared<NpcWrapper> settlers = _context->Params().Current<ParamsWrapper>()->Npc;
    if (!settlers) return NpcType::None;
    const auto entry = FirstOrDefault(settlers->Entries, Where(&NpcEntry::BuildingType, buildingType));
    return entry ? entry->Type : NpcType::None;
}

Task<Ref<SceneObject>> SharedCutscenesService::FindBuildingAsync(BuildingType buildingType) {
    const WorldStore store = _worldService->LatestInflateUnsafe();
    if (!store) co_return {};
    const auto building = FirstOrDefault(store->State()->Buildings, Where(&Building::Type, buildingType));
    if (!building) co_return {};
    const Ref<IRenderObject> found = co_await _renderService->FindAsync(building->Id, ObjectType::Building);
    // For a missing building the lookup gives the way out of the city.
    co_return found && found->Id() == building->Id ? found->Parent() : nullptr;
}

Task<> SharedCutscenesService::BeginAsync() {
    // Set before the first wait, so observers hear of the cutscene before an overlay starts to
    // close.
    _playing.SetValue(true);
    SetBannerLocked(true);
    for (const Ref<IOverlayBase>& overlay : _context->Ui().Overlays()) {
        if (overlay) co_await overlay->CloseAsync();
    }
}

Task<> SharedCutscenesService::RevealAsync(Ref<CutsceneBehaviour> cutscene) {
    // The library hands out inactive instances, so the cutscene first wakes here, after BeginAsync
    // has closed the overlays.
    cutscene->Owner().SetActive(true);
    _camera.SetValue(cutscene->Camera());
    co_await SetHudEnabledAsync(false);
}

Task<std::exception_ptr> SharedCutscenesService::EndAfterAsync(Task<> show, Ref<CutsceneBehaviour> cutscene) {
    // Settled gives the exception as a value instead of throwing it, so the steps below also run
    // after a failed show.
    const std::exception_ptr failure = co_await show.Settled();
    // A show that succeeded has already brought the HUD back. After a failure that step may not
    // have been reached, so it is done here without a wait, and the original failure is still the
    // one returned.
    if (failure) SetHudEnabledAsync(true).Forget();
    if (cutscene) cutscene->Owner().Destroy();
    // The camera is cleared and the banner unlocked before the flag drops, so whoever reacts to
    // `_playing` finds both done.
    _camera.SetValue({});
    SetBannerLocked(false);
    _playing.SetValue(false);
    co_return failure;
}

void SharedCutscenesService::SetBannerLocked(bool locked) {
    if (_adsAfterDelay) _adsAfterDelay->SetBannerLocked(locked, LockBannerId);
}

void SharedCutscenesService::StartSound(CutsceneBehaviour& cutscene) {
    // The track is copied now, so the callback does not have to read it from the cutscene later.
    Timer(cutscene.AudioDelay()).Subscribe(&cutscene, [this, track = cutscene.AudioTrackType()] {
        _audioService->PlayTrack(track);
    });
}

// Music and sounds are checked separately: with music off and sounds on, only the sounds' level is
// animated.
void SharedCutscenesService::AnimateLevels(float music, float sounds) {
    if (_context->Settings().MusicEnabled()) _audioService->PlayMixerVolumeAnimation(MusicMG, music);
    if (_context->Settings().SoundsEnabled()) _audioService->PlayMixerVolumeAnimation(SoundsMG, sounds);
}

// Copies the latest properties and changes one field, so the others are kept. A user has to be
// loaded by now, which is why OnDestroy tests for one first.
Task<> SharedCutscenesService::SetHudEnabledAsync(bool isEnabled) {
    Properties::Builder next{*_context->User().Latest()->Properties<Properties>()};
    next.HudEnabled = isEnabled;
    co_await _context->User().UpdateAsync(next.Build());
}

Task<> SharedCutscenesService::RecordPlayedAsync(std::string id) {
    // Read anew, so that the HUD value which ShowStoryAsync has just written is not lost.
    Properties::Builder next{*_context->User().Latest()->Properties<Properties>()};
    next.PlayedCutscenes = next.PlayedCutscenes.With(id);
    co_await _context->User().UpdateAsync(next.Build());
}

}  // namespace Borea

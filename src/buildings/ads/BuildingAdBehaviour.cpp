/*
 * Offers free collectables at a building while a character is there, and asks for an interstitial
 * advert when a build finishes. OnInjectComplete finds the building and selects the views whose
 * kind matches the parameters; showing, hiding and rendering then work on that selection alone.
 * OnCharacterActivityChanged decides whether the views appear and calls Render, which chooses the
 * offer. OnBuildingTriggered hides them for a while and later replays the last known presence.
 */
#include "buildings/ads/BuildingAdBehaviour.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "buildings/ads/BuildingAdRules.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/core/IRequiredBehaviour.h"
#include "commerce/collectables/BaseCollectableView.h"
#include "commerce/collectables/PopupCollectableView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/params/IParamsService.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "model/world/World.h"
#include "objects/timers/ActivityTriggerBehaviour.h"
#include "presentation/audio/AudioTrackTypeExtensions.h"
#include "presentation/story/DialogOverlay.h"

namespace Borea {

void BuildingAdBehaviour::Describe(Fields& field) {
    // Both may be left out: OnInjectComplete looks for a missing building, and OnInitialized skips
    // the subscription when there is no trigger.
    field.Optional("building", _building);
    field.Optional("activityTrigger", _activityTriggerBehaviour);
    field("collectableViews", _collectableViews);
    field.Inject("_audioService", _audioService);
}

void BuildingAdBehaviour::OnInjectComplete() {
    // A view template placed inside a building finds it above itself.
    if (!_building) _building = Owner().GetComponentInParent<BuildingBehaviour>();
    if (!_building)
        Logger().Warning(Format("[BuildingAd]: {0} belongs to no building, so it offers nothing", Owner().Path()));
    const bool withPopup = Params().Current<ParamsWrapper>()->Values->Default->PurchaseResourcesWithPopup;
    // Clearing first keeps a repeated call from listing a view twice.
    _activeCollectableViews.clear();
    for (const Ref<BaseCollectableView>& view : _collectableViews) {
        // The cast yields null for a view that is no popup, so this keeps the popups when the
        // parameter is set and the other views when it is not.
        if (static_cast<bool>(view.As<PopupCollectableView>()) == withPopup) _activeCollectableViews.push_back(view);
    }
}

void BuildingAdBehaviour::Initialize(WorldStore store, std::vector<IRequiredBehaviour*> required) {
    // Stored before the base call, so that the conditions are in place for whatever that call sets
    // off. The other overload does the same with its collectable.
    _requiredBehaviours = std::move(required);
    StoreBehaviour::Initialize(std::move(store));
}

void BuildingAdBehaviour::Initialize(WorldStore store, CollectableType collectable) {
    _collectable = collectable;
    StoreBehaviour::Initialize(std::move(store));
}

void BuildingAdBehaviour::OnInitialized() {
    EnsureInjected();
    if (_activityTriggerBehaviour) {
        _activityTriggerBehaviour->TriggeredListener().Subscribe(this,
                                                                 &BuildingAdBehaviour::OnCharacterActivityChanged);
    }
    // Goes through all views, not just the selected ones, because those of the other kind must be
    // hidden too and nothing later in this class shows them.
    for (const Ref<BaseCollectableView>& view : _collectableViews) {
        view->Initialize(AsStore());
        view->ForceHide();
    }
}

void BuildingAdBehaviour::OnBuildingTriggered(bool isTriggered) {
    if (_activeCollectableViews.empty()) return;
    // _hasCharacter still holds the last accepted presence, so the views return only if the
    // character was there.
    if (!isTriggered) return OnCharacterActivityChanged(_hasCharacter);
    for (const Ref<BaseCollectableView>& view : _activeCollectableViews) view->Hide();
}

void BuildingAdBehaviour::OnCharacterActivityChanged(bool hasCharacter) {
    if (!_building) return;
    const Shared<Borea::Building> record = State()->FindBuilding(_building->Id());
    if (record && (record->State == BuildingState::Locked || record->State == BuildingState::Broken)) return;
    if (_activeCollectableViews.empty()) return;
    // One unfinished condition is enough to stop; null entries are skipped.
    for (const IRequiredBehaviour* required : _requiredBehaviours) {
        if (required && !required->IsRequiredConditionCompleted()) return;
    }
    _hasCharacter = hasCharacter;
    if (!hasCharacter) {
        for (const Ref<BaseCollectableView>& view : _activeCollectableViews) view->Hide();
        return;
    }
    // Show must come before Render, which hides the views again when there is no offer. In the
    // reverse order they would stay up empty.
    for (const Ref<BaseCollectableView>& view : _activeCollectableViews) view->Show();
    Render();
}

void BuildingAdBehaviour::Render() {
    if (!_building) return;
    const Shared<Borea::Building> record = State()->FindBuilding(_building->Id());
    if (_activeCollectableViews.empty() || !record || record->State == BuildingState::Locked) return;

    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    const int questIndex = JournalQuery{State()->Journal, *params}.Index();
    // The offer depends on the building's type, the collectable given to Initialize and the quest
    // index computed from the journal.
    const Shared<FreeCollectable> entry =
        BuildingAdRules::ChooseEntry(params->Collectables->Ads, _building->Type(), _collectable, questIndex);
    if (!entry) {
        // Nothing to give here: the views stay out of the way.
        Logger().Warning(Format("[BuildingAd]: no advert offer for the building type {0}", NameOf(_building->Type())));
        for (const Ref<BaseCollectableView>& view : _activeCollectableViews) view->ForceHide();
        return;
    }
    for (const Ref<BaseCollectableView>& view : _activeCollectableViews) view->Render(entry);
    // An entry may carry no collectable; it is still rendered, but without a sound.
    if (entry->Collectable) _audioService->PlayTrack(GetCollectableFreeSound(entry->Collectable->Type));
}

void BuildingAdBehaviour::OnBuildFinished() {
    // Nothing waits for the advert, so finishing the build is not held up by an open talk.
    ShowInterstitialAsync().Forget();
}

// A building finishes of itself, also while a talk is on: the advert waits until that has ended.
Task<> BuildingAdBehaviour::ShowInterstitialAsync() {
    // The condition reads this component, so the wait is tied to the token of its destruction.
    co_await WaitUntil([this] { return !IsTalkOpen(Ui()); }, DestroyToken());
    co_await Ads().InterstitialAsync(InterstitialBuildingComplete{});
}

}  // namespace Borea

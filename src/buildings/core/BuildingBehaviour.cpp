/*
 * Turns a building's record in the world into what the player sees, and writes staffing changes
 * back to that record. OnInitialized prepares the parts and then subscribes to the world. From
 * there state changes, sink changes and the end of a rebuild lead through RefreshLook to
 * ShowLocked or ShowFinished, which switch the two parents and the scaffold. Record changes also
 * settle the effects and fill in missing settler slots, while staff changes may dispatch a new
 * state. The parts must be initialized first, because the first look already asks the build part
 * for its activity.
 */
#include "buildings/core/BuildingBehaviour.h"

#include <optional>

#include "base/Text.h"
#include "buildings/ads/BuildingAdBehaviour.h"
#include "buildings/audio/BuildingAudioBehaviour.h"
#include "buildings/core/BuildingBuildBehaviour.h"
#include "buildings/core/BuildingNpcPositionBehaviour.h"
#include "buildings/core/BuildingRequiredToolBehaviour.h"
#include "buildings/effects/BuildingEffectsBehaviour.h"
#include "buildings/interior/BuildingInsideBehaviour.h"
#include "buildings/repair/BuildingBrokenBehaviour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "model/actions/BuildingActions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/Presence.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"

namespace Borea {

namespace {

/// A workplace is active while one of its settlers is well and about.
BuildingState StateByStaff(const Building& building, const World& world) {
    // These two types, and a broken building of whatever type, keep their recorded state, so
    // settlers coming and going cannot overwrite it. Locked is not excepted here; OnSettlersMoved
    // filters it out before it acts on the result.
    const bool needsNoStaff = building.Type == BuildingType::Bonfire || building.Type == BuildingType::Dormitory;
    if (needsNoStaff || building.State == BuildingState::Broken) return building.State;

    // One settler in the Idle state is enough: with two slots, one held by an ill settler and one
    // by an idle one, the result is Active. A settler's Idle thus makes the building Active, and
    // with no such settler the building itself is Idle.
    const bool isStaffed = Any(building.NpcIndices, [&](const Shared<NpcIndex>& slot) {
        return OrBlank(world.FindNpc(slot->NpcId)).State == NpcState::Idle;
    });
    return isStaffed ? BuildingState::Active : BuildingState::Idle;
}

}  // namespace

void BuildingBehaviour::Describe(Fields& field) {
    field.Required("id", _id);
    field.Required("type", _type);
    field("idleParent", _idleParent);
    field("lockedParent", _lockedParent);
    field.Optional("uiTrigger", _uiTriggerBehaviour);
    field.Optional("effects", _effectsBehaviour);
    field.Optional("build", _buildingBuildBehaviour);
    field.Optional("audio", _audioBehaviour);
    field.Optional("requiredTool", _requiredToolBehaviour);
    field.Optional("broken", _brokenBehaviour);
    field.Optional("inside", _insideBehaviour);
    field.Optional("ads", _adBehaviour);
    field("npcPositions", _npcPositions);
    field("clearColliders", _clearColliders);
}

std::vector<FloorIndex> BuildingBehaviour::Floors() const {
    return _insideBehaviour ? _insideBehaviour->Floors() : std::vector<FloorIndex>{};
}

Shared<Building> BuildingBehaviour::Record() const {
    return Initialized() ? State()->FindBuilding(_id) : nullptr;
}

// Without a record this is the state of a blank building, so callers need no null check.
BuildingState BuildingBehaviour::CurrentState() const {
    return OrBlank(Record()).State;
}

void BuildingBehaviour::SetActiveForNavMesh(bool isActive) {
    // The flag is inverted here: for a building other than a bridge, true switches the whole
    // object off and false brings it back.
    if (_type != BuildingType::Bridge) return Owner().SetActive(!isActive);
    // The bridge's own flags are saved before both parents are shown. With the foundation shown
    // and the house hidden, the saved pair is true and false, both are shown during the build, and
    // the call with false restores true and false. Calls must therefore alternate, starting with
    // true: a second true in a row would save the temporary look.
    if (isActive) {
        _lockEnable = _lockedParent->ActiveSelf();
        _idleEnable = _idleParent->ActiveSelf();
    }
    _lockedParent->SetActive(isActive || _lockEnable);
    _idleParent->SetActive(isActive || _idleEnable);
}

void BuildingBehaviour::OnInjectComplete() {
    for (const auto& area : _clearColliders) {
        area->TriggerEnterListener().Subscribe(this, &BuildingBehaviour::OnAreaTriggerEnterHandler);
    }
}

void BuildingBehaviour::OnAreaTriggerEnterHandler(const Ref<Collider>& other) {
    // The locked parent's own flag decides, so walking over the same plot is not reported once the
    // foundation has been hidden.
    if (IsCharacter(*other) && _lockedParent->ActiveSelf()) _onEnterSubject.OnNext(this);
}

void BuildingBehaviour::OnInitialized() {
    // Neither look may stand before the record has been read; a building whose state is None stays
    // this way.
    _idleParent->SetActive(false);
    _lockedParent->SetActive(false);
    InitializeParts();
    FollowWorld();
}

void BuildingBehaviour::InitializeParts() {
    if (_uiTriggerBehaviour) _uiTriggerBehaviour->SetBuilding({_id, _type});

    if (_adBehaviour) {
        // The list is empty or holds the tool condition alone. Its plain pointers leave ownership
        // with the scene reference held here.
        std::vector<IRequiredBehaviour*> required;
        if (_requiredToolBehaviour) required.push_back(_requiredToolBehaviour.Get());
        _adBehaviour->Initialize(AsStore(), std::move(required));
        if (_uiTriggerBehaviour) {
            const Ref<BuildingAdBehaviour> ads = _adBehaviour;
            _uiTriggerBehaviour->TriggerEnterListener().Subscribe(this, [ads](const auto&) {
                if (ads) ads->OnBuildingTriggered(true);
            });
            _uiTriggerBehaviour->TriggerExitListener().Subscribe(this, [ads](const auto&) {
                if (ads) ads->OnBuildingTriggered(false);
            });
        }
    }

    if (_audioBehaviour) _audioBehaviour->Initialize(this, AsStore());
    if (_buildingBuildBehaviour) {
        _buildingBuildBehaviour->Initialize(AsStore(), this);
        // The trigger also depends on whether a construction is running, so it is drawn again
        // after each RefreshVisual of the build part.
        _buildingBuildBehaviour->RefreshVisualListener().Subscribe(this, &BuildingBehaviour::RefreshTriggerVisual);
        // A rebuild ends without a state change, so the state subscription in FollowWorld would
        // not report it; this signal refreshes the look instead.
        _buildingBuildBehaviour->RebuiltListener().Subscribe(this, &BuildingBehaviour::RefreshLook);
    }
    InitializeSafe(_requiredToolBehaviour, AsStore());
    if (_brokenBehaviour) _brokenBehaviour->Initialize(AsStore(), _id);
    if (_insideBehaviour) _insideBehaviour->Initialize(AsStore(), _id);
}

void BuildingBehaviour::FollowWorld() {
    const auto record = [this](const World& world) { return world.FindBuilding(_id); };
    const auto state = [record](const World& world) { return OrBlank(record(world)).State; };
    // A settler takes a slot, leaves it, or falls ill without moving a step: the staff is read again each time.
    const auto staff = [record](const World& world) {
        const Shared<Building> building = record(world);
        if (!building) return std::optional<std::pair<int, int>>{};
        // Pairing the stored state with the one derived from the staff makes the value differ when
        // either half does. If a settler becomes idle at an Idle workplace, the pair goes from
        // Idle and Idle to Idle and Active, which leads OnSettlersMoved to dispatch Active.
        return std::optional(
            std::pair{static_cast<int>(building->State), static_cast<int>(StateByStaff(*building, world))});
    };
    const auto sink = [this](const World& world) {
        // The link is by name: the first sink whose id contains this building's id is followed,
        // such as the one a counter names by adding a postfix to the building's id.
        return FirstOrDefault(world.Sinks, [this](const Shared<Sink>& each) { return Contains(each->Id, _id); });
    };

    Observe(record).Subscribe(this, &BuildingBehaviour::OnBuildingChanged);
    // The first look is forced, so a house that was already finished at loading stands at once,
    // without the appear effect. Later refreshes go through RefreshLook, which does not force.
    OnBuildingUnlockChanged(CurrentState(), true);
    Observe(state).Subscribe(this, &BuildingBehaviour::RefreshLook);
    Observe(staff).Subscribe(this, &BuildingBehaviour::OnSettlersMoved);
    // Unlocking a sink can give a Locked building its foundation while the building's state stays
    // the same, so the sink needs a subscription of its own.
    Observe(sink).Subscribe(this, [this](const Shared<Sink>& changed) {
        if (changed && Record()) RefreshLook();
    });
}

void BuildingBehaviour::OnBuildingUnlockChanged(BuildingState state, bool force) {
    // The bonfire shows its own looks.
    if (_type == BuildingType::Bonfire) return;

    RefreshTriggerVisual();
    // A state of None matches neither branch and leaves both parents as they are.
    if (state == BuildingState::Locked) {
        ShowLocked();
    } else if (state != BuildingState::None) {
        ShowFinished(state, force);
    }
}

void BuildingBehaviour::ShowLocked() {
    const bool hasFoundation = HasFoundation();
    // Listeners are told before the foundation is switched on, so they can clear the plot first.
    // This repeats on each refresh of a locked building that has a foundation.
    if (hasFoundation) _onCleanSubject.OnNext(this);
    _lockedParent->SetActive(hasFoundation);
    _idleParent->SetActive(false);
    // This comes last because a running construction hides both parents again. Done earlier, the
    // foundation would be switched on inside the scaffold.
    if (_buildingBuildBehaviour) _buildingBuildBehaviour->RefreshVisual(false);
}

// A foundation comes either from the building's own parameter or from a sink: the first one whose
// parameters list this building among its unlocked objects must itself be unlocked in the world.
// If no sink lists the building, there is no foundation.
bool BuildingBehaviour::HasFoundation() const {
    const auto params = Params().Current<ParamsWrapper>();
    if (OrBlank(FirstOrDefault(OrBlank(params->Buildings).Values, HasId(_id))).FoundationWithoutSink) return true;

    const auto unlocking = FirstOrDefault(OrBlank(params->Sinks).Values, [this](const Shared<SinkValue>& sink) {
        return Any(sink->UnlockedObjects(), HasId(_id));
    });
    return unlocking && OrBlank(State()->FindSink(unlocking->Id)).Unlocked;
}

void BuildingBehaviour::ShowFinished(BuildingState state, bool force) {
    // This must be read before the RefreshVisual call below, which may take the scaffold down and
    // with it the sign that the building was unbuilt until now.
    const bool wasUnbuilt = _lockedParent->ActiveInHierarchy() ||
                            (_buildingBuildBehaviour && _buildingBuildBehaviour->BuildView().ActiveInHierarchy());
    if (_buildingBuildBehaviour) _buildingBuildBehaviour->RefreshVisual(false);

    if (wasUnbuilt && !force) {
        if (_effectsBehaviour && !_appearPlayed) return AppearAsync(state).Forget();
        // An earlier call is still playing the effect, with the foundation on show. EndAppear will
        // bring up the house, so showing it here would cut the effect short.
        if (_appearPlaying) return;
    }
    ShowIdle();
}

Task<> BuildingBehaviour::AppearAsync(BuildingState state) {
    const auto params = Params().Current<ParamsWrapper>();
    // The construction type is taken from the first parameters with this building's type, not from
    // those with its id.
    const auto ofType = FirstOrDefault(OrBlank(params->Buildings).Values, Where(&BuildingValue::BuildingType, _type));
    const ConstructionType construction = OrBlank(ofType).ConstructionType;

    _lockedParent->SetActive(!WithoutBase(construction));
    // Both flags are set before the wait, so that a refresh arriving meanwhile neither starts a
    // second effect nor takes this one for finished.
    _appearPlayed = _appearPlaying = true;
    // Subscribed before the effect starts, so its signal is not missed. EndAppear clears the
    // playing flag, and the check after the wait then skips a second call, which would tell the
    // ads twice.
    _effectsBehaviour->FinalAnimationStartedListener().Subscribe(this, &BuildingBehaviour::EndAppear);
    co_await _effectsBehaviour->AppearAsync(construction, state);

    // Effects without a base have no final animation.
    if (_appearPlaying) EndAppear();
}

void BuildingBehaviour::EndAppear() {
    _appearPlaying = false;
    ShowIdle();
    // The ads hear of a finished building on this path alone; a house shown directly by
    // ShowFinished does not notify them.
    if (_adBehaviour) _adBehaviour->OnBuildFinished();
}

void BuildingBehaviour::ShowIdle() {
    _lockedParent->SetActive(false);
    _idleParent->SetActive(true);
}

void BuildingBehaviour::RefreshTriggerVisual() {
    if (!_uiTriggerBehaviour) return;
    const Shared<Building> building = Record();
    const bool isOpen = building && building->State != BuildingState::Locked && building->Type != BuildingType::Bridge;
    // A running construction opens the trigger even where the record does not: a Locked building
    // or a bridge gets its view while the build activity is on.
    _uiTriggerBehaviour->RenderView(isOpen || (_buildingBuildBehaviour && _buildingBuildBehaviour->HasActivity()));
}

Task<> BuildingBehaviour::OnBuildingChanged(Shared<Building> building) {
    if (!building) co_return;
    co_await RenderEffects(building->State);
    // An absent slot list, unlike a present but empty one, means the slots were never written. A
    // building without places in the scene has nothing to write.
    if (building->NpcIndices.IsPresent() || _npcPositions.empty()) co_return;
    // The dispatch is put off to the next frame, out of the notification that delivered this
    // record.
    co_await NextFrame(DestroyToken());
    SetupNpcPositions();
}

Task<> BuildingBehaviour::RenderEffects(BuildingState state) {
    if (!_effectsBehaviour) co_return;
    co_await WaitUntil([this] { return !_effectsBehaviour->IsBusy(); }, DestroyToken());
    _effectsBehaviour->Rest(state);
}

void BuildingBehaviour::SetupNpcPositions() {
    // Read afresh: the record may have changed since the slots were missed.
    const Shared<Building> building = Record();
    // Several record changes may each have scheduled this call. The first one to run writes the
    // slots, and the later ones find them present and stop.
    if (!building || building->NpcIndices.IsPresent()) return;

    // Slots follow the order of the places, one for each, and name no settler yet.
    const auto slots = Map(_npcPositions, [](const Ref<BuildingNpcPositionBehaviour>& place) {
        return Share(NpcIndex{.Weight = place->Weight(), .Position = place->Position(), .Rotation = place->Rotation()});
    });
    Dispatch(BuildingUpdated{With(building, &Building::NpcIndices, slots)});
}

void BuildingBehaviour::OnSettlersMoved() {
    const Shared<Building> building = Record();
    // A Locked building must be left alone: StateByStaff would turn it into Idle or Active and so
    // finish it without construction.
    if (!building || !building->NpcIndices.IsPresent() || building->State == BuildingState::Locked) return;

    const BuildingState state = StateByStaff(*building, *State());
    // Dispatching only a difference ends the cycle: the new state brings this method back, the
    // stored and derived states now agree, and nothing more is sent.
    if (state != building->State) Dispatch(BuildingUpdated{With(building, &Building::State, state)});
}

}  // namespace Borea

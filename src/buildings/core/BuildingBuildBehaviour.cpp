/*
 * Drives a building's scaffold and countdown from its build activity in the world, and ends that
 * activity when the player claims or skips it. Changes to the activities reach
 * OnActivitiesUpdated, which renders the timer and refreshes the scaffold; the timer's skip and
 * claim signals lead to OnActivityComplete. Completion either unlocks the building's record or, if
 * it was not Locked, signals a rebuild. In both cases the scaffold comes down last, since
 * BuildingBehaviour reads it to choose between the appear effect and the plain house.
 */
#include "buildings/core/BuildingBuildBehaviour.h"

#include "buildings/core/BuildingBehaviour.h"
#include "buildings/core/BuildingBuildView.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/actions/BuildingActions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/timers/ActivityRules.h"
#include "objects/timers/ActivityView.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void BuildingBuildBehaviour::Describe(Fields& field) {
    field("buildView", _buildView);
    field.Inject("_timeService", _timeService);
}

void BuildingBuildBehaviour::Initialize(WorldStore store, Ref<BuildingBehaviour> building) {
    // Stored before the base class starts up, because OnInitialized goes straight to
    // RefreshVisual, which looks up the activity by this building's id.
    _buildingBehaviour = std::move(building);
    StoreBehaviour::Initialize(std::move(store));
}

void BuildingBuildBehaviour::OnInitialized() {
    RefreshVisual(true);

    ActivityView& timer = _buildView->ActivityView();
    timer.Initialize(AsStore());
    timer.SkipListener().Subscribe(this, &BuildingBuildBehaviour::OnActivitySkip);
    timer.ClaimListener().Subscribe(this, &BuildingBuildBehaviour::OnActivityComplete);
    Observe(&World::Activities).Subscribe(this, &BuildingBuildBehaviour::OnActivitiesUpdated);
}

SceneObject& BuildingBuildBehaviour::BuildView() const {
    return _buildView->Owner();
}

Shared<Activity> BuildingBuildBehaviour::BuildActivity() const {
    return FindActivity(*State(), ActivityType::Build, _buildingBehaviour->Id());
}

// An activity whose start still lies ahead of the virtual time does not count, so no scaffold
// appears for it yet.
bool BuildingBuildBehaviour::HasActivity() const {
    return HasStarted(BuildActivity(), _timeService->Current());
}

float BuildingBuildBehaviour::BuildSeconds() const {
    const auto params = Params().Current<ParamsWrapper>();
    return OrBlank(FirstOrDefault(OrBlank(params->Buildings).Values, HasId(_buildingBehaviour->Id()))).BuildTimeSeconds;
}

void BuildingBuildBehaviour::RefreshVisual(bool fromStart) {
    const bool isBuilding = HasActivity();
    // Construction hides both looks, but its end does not bring either back here; choosing between
    // them is left to BuildingBehaviour.
    if (isBuilding) {
        _buildingBehaviour->LockedParent()->SetActive(false);
        _buildingBehaviour->IdleParent()->SetActive(false);
    }
    _buildView->SetBuildStateEnabled(isBuilding, fromStart);
    _refreshVisualSubject.OnNext();
}

void BuildingBuildBehaviour::OnActivitiesUpdated() {
    const Shared<Activity> activity = BuildActivity();
    // Only the countdown goes when the activity is gone. The scaffold stays up for
    // OnActivityComplete, which has yet to change the building's state.
    if (!activity) return _buildView->ActivityView().Hide();
    if (!HasActivity()) return;

    const TimeSpan duration = TimeSpan::FromSeconds(BuildSeconds());
    const int level = OrBlank(_buildingBehaviour->Record()).Level;
    // The end time is derived from the start: an activity begun at second 100 with a build time of
    // 60 ends at second 160.
    _buildView->ActivityView().Render(
        ActivityContext(ActivityType::Build, activity->Id, level, false, duration, activity->StartedAt + duration));
    RefreshVisual(false);
}

void BuildingBuildBehaviour::OnActivitySkip(int skipSeconds) {
    const Shared<Activity> activity = BuildActivity();
    if (!activity) return;
    // A skip that covers the remaining time completes the build at once; a shorter one is only
    // recorded in the activity, which goes on.
    if (SkipFinishes(activity->StartedAt, BuildSeconds(), skipSeconds, _timeService->Current())) {
        return OnActivityComplete();
    }
    Dispatch(ActivityUpdated{Skipped(activity, skipSeconds)});
}

// The scaffold stands until the state has changed: that is how the building knows to play its appear effect.
void BuildingBuildBehaviour::OnActivityComplete() {
    Dispatch(ActivityCompleted{ActivityType::Build, _buildingBehaviour->Id()});

    const BuildingType type = _buildingBehaviour->Type();
    const Shared<Building> building = _buildingBehaviour->Record();
    if (building && building->Type == type && building->State == BuildingState::Locked) {
        // A bonfire needs no staff and goes straight to Active. Other types begin as Idle, and
        // BuildingBehaviour raises workplaces to Active once a settler is there.
        const BuildingState built = type == BuildingType::Bonfire ? BuildingState::Active : BuildingState::Idle;
        Dispatch(BuildingUpdated{With(building, &Building::State, built)});
    } else {
        // With no state change to observe, this signal makes the building refresh its look while
        // the scaffold still stands.
        _rebuiltSubject.OnNext();
    }
    RefreshVisual(false);
}

}  // namespace Borea

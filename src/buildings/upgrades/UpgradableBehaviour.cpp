/*
 * Links an upgrade panel, a countdown and the world's activity for one upgradable thing.
 * FollowActivity wires them: a started activity replaces the panel with the countdown, and a skip
 * or a claim from the countdown ends in a dispatched action. Nothing about the running upgrade is
 * stored here, since the activity, the level and the duration are looked up from the state
 * whenever they are needed.
 */
#include "buildings/upgrades/UpgradableBehaviour.h"

#include "base/Sequences.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/upgrades/UpgradeView.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/actions/BuildingActions.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/UpgradeQuery.h"
#include "model/world/World.h"
#include "objects/timers/ActivityRules.h"
#include "objects/timers/ActivityView.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void UpgradableBehaviour::Describe(Fields& field) {
    field("building", _buildingBehaviour);
    field("upgradeView", _upgradeView);
    field("activityView", _activityView);
    field.Inject("_timeService", _timeService);
}

Observable<UpgradeViewContext> UpgradableBehaviour::UpgradeClickedListener() const {
    return _upgradeView->ClickListener();
}

void UpgradableBehaviour::FollowActivity() {
    _activityView->Initialize(AsStore());
    _activityView->SkipListener().Subscribe(this, &UpgradableBehaviour::OnActivitySkip);
    _activityView->ClaimListener().Subscribe(this, &UpgradableBehaviour::OnActivityComplete);
    // Observed last, because the first value may already render a countdown that claims itself,
    // and the claim listener must be in place by then.
    Observe([this](const World&) {
        return RunningActivity();
    }).Subscribe(this, &UpgradableBehaviour::OnActivityUpdated);
}

Shared<Activity> UpgradableBehaviour::RunningActivity() const {
    // Only dormitories come in numbers.
    if (_type == UpgradeType::Dormitory) return FindActivity(*State(), ActivityType::Dormitory, Host().Id());
    return FirstOrDefault(State()->Activities, Where(&Activity::Type, AsActivityType(_type)));
}

bool UpgradableBehaviour::InProgress() const {
    return HasStarted(RunningActivity(), _timeService->Current());
}

UpgradeQuery UpgradableBehaviour::Query() const {
    return {_type, Host().Id(), State(), *Params().Current<ParamsWrapper>()};
}

int UpgradableBehaviour::TargetLevel() const {
    const UpgradeQuery query = Query();
    // An unlocked thing at level 2 aims at 3. A locked one keeps the level that the query reports,
    // because creating it is the step to take.
    return query.Level() + (query.Unlocked() ? 1 : 0);
}

Shared<IUnlockLevel> UpgradableBehaviour::TargetEntry() const {
    const Shared<IUnlockLevel> entry = Query().FindLevel(TargetLevel());
    // A blank entry lets the callers read its seconds and its claim setting without a null check.
    return entry ? entry : Share(IUnlockLevel{});
}

void UpgradableBehaviour::ShowPanel() {
    // The panel goes up before it is filled, because the watch that Render starts does nothing
    // while the panel is inactive.
    _upgradeView->Show();
    _upgradeView->Render(AsStore(), _type, Host().Id());
}

void UpgradableBehaviour::HidePanel() {
    _upgradeView->Hide();
}

void UpgradableBehaviour::OnActivityUpdated(const Shared<Activity>& activity) {
    if (!activity) return _activityView->Hide();
    if (!InProgress()) return;

    const Shared<IUnlockLevel> entry = TargetEntry();
    const TimeSpan duration = TimeSpan::FromSeconds(entry->Seconds);
    // The countdown gets its end as a point in time: a start at 12:00:00 with 90 seconds ends at
    // 12:01:30.
    _activityView->Render(ActivityContext(activity->Type, activity->Id, TargetLevel(), entry->Claimed, duration,
                                          activity->StartedAt + duration));
    HidePanel();
}

void UpgradableBehaviour::OnActivitySkip(int skipSeconds) {
    const Shared<Activity> activity = RunningActivity();
    if (!activity) return;
    // A skip that covers the remaining time completes the upgrade directly. A shorter one only
    // replaces the activity with its skipped copy.
    if (SkipFinishes(activity->StartedAt, TargetEntry()->Seconds, skipSeconds, _timeService->Current())) {
        return OnActivityComplete();
    }
    Dispatch(ActivityUpdated{Skipped(activity, skipSeconds)});
}

void UpgradableBehaviour::OnActivityComplete() {
    const Shared<Activity> activity = RunningActivity();
    // A repeated claim finds no activity and stops here, so the level is not applied twice.
    if (!activity) return;
    Dispatch(ActivityCompleted{activity->Type, activity->Id});
    OnUpgradeCompleted();
}

}  // namespace Borea

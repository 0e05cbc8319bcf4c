/*
 * Turns finished upgrades into notices. On a timer tick it goes through the activities of the
 * monitored types and queues a notice for those whose level time has passed, then asks the
 * notification service to show one. The service's list of locked notifications is the shared
 * memory of what has been announced: queuing adds an activity to it, and a change of the world's
 * activities removes those that are gone.
 */
#include "buildings/upgrades/NotificationsBehaviour.h"

#include "base/Sequences.h"
#include "buildings/upgrades/ActivityNotificationView.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/UpgradeQuery.h"
#include "model/world/World.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/notifications/INotificationService.h"
#include "world/time/IActivityTimerService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

namespace {

/// With their texts, in the order in which they are announced.
constexpr std::pair<ActivityType, std::string_view> MonitorActivityTypes[] = {
    {ActivityType::Pickaxe, "notification.upgraded.tool"},
    {ActivityType::Bow, "notification.upgraded.tool"},
    {ActivityType::Bonfire, "notification.upgraded.bonfire"},
    {ActivityType::Dormitory, "notification.upgraded.dormitory"},
};

/// By instance: an activity that was skipped is a new one.
bool Holds(const auto& activities, const Shared<Activity>& activity) {
    return std::ranges::find(activities, activity) != activities.end();
}

}  // namespace

void NotificationsBehaviour::Describe(Fields& field) {
    field("views", _views);
    field.Inject("_inGameNotificationService", _inGameNotificationService);
    field.Inject("_timeService", _timeService);
    field.Inject("_timerService", _timerService);
    field.Inject("_assetsService", _assetsService);
}

void NotificationsBehaviour::OnInitialized() {
    Observe(&World::Activities).Subscribe(this, &NotificationsBehaviour::UnlockGone);
    _timerService->TickListener().Subscribe(this, &NotificationsBehaviour::OnTick);
    _inGameNotificationService->SetViews(_views);
}

void NotificationsBehaviour::UnlockGone(const List<Activity>& activities) {
    if (!activities.IsPresent()) return;
    // Without this the list would keep activities that have left the world. An activity still
    // present keeps its lock, so it is not announced a second time.
    std::erase_if(_inGameNotificationService->LockedNotifications(),
                  [&](const Shared<Activity>& locked) { return !Holds(activities, locked); });
}

void NotificationsBehaviour::OnTick() {
    // Ticks before the permission lock nothing, so an upgrade that finished in the meantime is
    // still announced on the first tick after it.
    if (!_allowPresent) return;
    for (const auto& [type, textKey] : MonitorActivityTypes) {
        for (const auto& activity : Filter(State()->Activities, Where(&Activity::Type, type)))
            EnqueueIfFinished(activity, textKey);
    }
    // Runs on every permitted tick, even when nothing was queued in this one.
    _inGameNotificationService->TryShowNotification();
}

void NotificationsBehaviour::EnqueueIfFinished(const Shared<Activity>& activity, std::string_view textKey) {
    auto& locked = _inGameNotificationService->LockedNotifications();
    if (Holds(locked, activity)) return;

    const auto params = Params().Current<ParamsWrapper>();
    const UpgradeQuery query{AsUpgradeType(activity->Type), activity->Id, State(), *params};
    const Shared<IUnlockLevel> next = query.NextOpt();
    // While an upgrade runs, the thing still has its old level, so the time to wait for is that of
    // the next one. At the top level there is no next, and the current entry serves instead.
    const Shared<IUnlockLevel> level = next ? next : query.Current();
    // With 60 seconds to wait, an activity started 59 seconds ago returns here and one started 60
    // seconds ago goes on. Without any level entry it counts as finished at once.
    if (level && level->Seconds > static_cast<float>(_timeService->Since(activity->StartedAt).TotalSeconds())) return;

    _inGameNotificationService->TryEnqueueNotification<ActivityNotificationView>(ActivityNotificationView::Data{
        .Icon = _assetsService->UpgradeIcon(query.Type(), level ? level->Level : query.Level()),
        .TextKey = std::string(textKey),
        .FocusData = AsRenderObject(activity, State())});
    // The check at the top finds this entry on the next tick. Without it the same notice would be
    // queued again on each tick.
    locked.push_back(activity);
}

}  // namespace Borea

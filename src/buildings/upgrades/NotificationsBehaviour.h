/*
 * Declares the store behaviour that announces finished upgrades, driven by timer ticks and by
 * changes to the world's activities.
 */
#pragma once

#include <string_view>
#include <vector>

#include "model/activities/Activity.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class IActivityTimerService;
class IAssetsService;
class INotificationService;
class IVirtualTimeService;
class NotificationView;

/// Announces each upgrade whose time is up, once.
class NotificationsBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Nothing is announced before this.
    void AllowPresent() { _allowPresent = true; }

private:
    void OnInitialized() override;
    // Forgets announced activities that the world no longer holds.
    void UnlockGone(const List<Activity>& activities);
    void OnTick();
    // Does nothing for an activity that is already locked or whose time is not up.
    void EnqueueIfFinished(const Shared<Activity>& activity, std::string_view textKey);

    // Handed to the notification service once, on initialization.
    std::vector<Ref<NotificationView>> _views;
    Service<INotificationService> _inGameNotificationService;
    Service<IVirtualTimeService> _timeService;
    Service<IActivityTimerService> _timerService;
    Service<IAssetsService> _assetsService;
    bool _allowPresent = false;
};

}  // namespace Borea

/*
 * Keeps the current views apart from the queue of pending data, so replacing the views leaves
 * queued entries in place, each with its own reference to its view.
 */
#pragma once

#include <deque>

#include "presentation/notifications/INotificationService.h"

namespace Borea {

class ICutscenesService;

/// A queue of notifications that outlives the scenes. One whose view has gone with its scene is dropped.
class NotificationService final : public INotificationService {
public:
    NotificationService(ILoggerService& logger, IUiService& ui, ICutscenesService& cutscenes)
        : _logger(logger), _ui(ui), _cutscenes(cutscenes) {}

    std::vector<Shared<Activity>>& LockedNotifications() override { return _lockedNotifications; }
    void SetViews(std::vector<Ref<NotificationView>> views) override { _views = std::move(views); }
    void TryShowNotification() override;

private:
    struct Notification {
        Ref<NotificationView> View;
        std::any Data;
    };

    void TryEnqueue(std::string_view className, ViewTest isOfClass, std::any data) override;
    bool IsPlayerBusy() const;

    // The three services are held by reference and must outlive this one.
    ILoggerService& _logger;
    IUiService& _ui;
    ICutscenesService& _cutscenes;
    std::deque<Notification> _viewsQueue;
    std::vector<Ref<NotificationView>> _views;
    // Lent out as a mutable reference. This class itself neither reads it nor fills it.
    std::vector<Shared<Activity>> _lockedNotifications;
};

}  // namespace Borea

#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "model/activities/Activity.h"
#include "presentation/notifications/NotificationView.h"

namespace Borea {

/// Shows notifications one at a time, when nothing else has the player's attention.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    /// For the service's users, who note here the activities that they have announced.
    virtual std::vector<Shared<Activity>>& LockedNotifications() = 0;

    /// Replaces the views, which live in the core scene.
    virtual void SetViews(std::vector<Ref<NotificationView>> views) = 0;

    /// Queues the data for the first view of that class. Without such a view it only warns.
    template <class T>
    void TryEnqueueNotification(std::any data) {
        const auto isOfClass = [](const Ref<NotificationView>& view) { return view.As<T>().IsSet(); };
        TryEnqueue(TypeName<T>(), isOfClass, std::move(data));
    }

    /// Shows the oldest one, unless an overlay is open, a cutscene plays or a notification is showing.
    virtual void TryShowNotification() = 0;

protected:
    using ViewTest = bool (*)(const Ref<NotificationView>&);

    virtual void TryEnqueue(std::string_view className, ViewTest isOfClass, std::any data) = 0;
};

}  // namespace Borea

/*
 * Keeps queued data until a showing is asked for: enqueueing displays nothing by itself, and each
 * call of TryShowNotification shows at most one entry, oldest first.
 */
#include "presentation/notifications/NotificationService.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Sequences.h"
#include "framework/overlays/IUiService.h"
#include "model/logger/ILoggerService.h"
#include "presentation/cutscenes/ICutscenesService.h"

namespace Borea {

void NotificationService::TryEnqueue(std::string_view className, ViewTest isOfClass, std::any data) {
    const auto view = std::ranges::find_if(_views, isOfClass);
    if (view == _views.end()) {
        return _logger.Warning(
            Format("No game notification with T={0} in {1}", className, "Borea.Services.NotificationService"));
    }
    _viewsQueue.push_back({*view, std::move(data)});
}

void NotificationService::TryShowNotification() {
    // Purged before the empty check, so that a dead view at the front is neither dereferenced nor
    // holds up the live ones behind it.
    std::erase_if(_viewsQueue, [](const Notification& queued) { return !queued.View; });
    if (_viewsQueue.empty() || IsPlayerBusy()) return;

    const Notification next = std::move(_viewsQueue.front());
    _viewsQueue.pop_front();
    next.View->SetData(next.Data);
    next.View->Show();
}

bool NotificationService::IsPlayerBusy() const {
    // References in the list can be unset, hence the test before the call.
    return !_ui.Overlays().empty() || _cutscenes.PlayingProperty().Value() ||
           Any(_views, [](const Ref<NotificationView>& view) { return view && view->IsShowing(); });
}

}  // namespace Borea

/*
 * Shows the time left until a start plus a duration, worked out anew from the virtual clock at
 * each tick, so late ticks add no error.
 */
#include "quests/widget/JournalTimerView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void JournalTimerView::Describe(Fields& field) {
    field("timerText", _timerText);
    field.Inject("_timeService", _timeService);
}

void JournalTimerView::Render(DateTime startedAt, float duration) {
    _intervalDisposable.Dispose();
    _intervalDisposable = Interval(LoopDelay).Subscribe(this, [=, this] { OnIntervalLoop(startedAt, duration); });
    // Draws at once. The subscription must already be stored, so that a time that is already up
    // can dispose of it here.
    OnIntervalLoop(startedAt, duration);
}

void JournalTimerView::OnDisable() {
    _intervalDisposable.Dispose();
}

void JournalTimerView::OnIntervalLoop(DateTime startedAt, float duration) {
    // A duration of 30 started 12.5 seconds ago leaves 17.5.
    const double secondsLeft = duration - _timeService->Since(startedAt).TotalSeconds();
    if (secondsLeft > 0) return _timerText->SetText(_timeService->DefaultFormat(TimeSpan::FromSeconds(secondsLeft)));
    _intervalDisposable.Dispose();
    HideBounce(Owner());
}

}  // namespace Borea

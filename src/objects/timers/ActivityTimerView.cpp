/*
 * Switches a timer's panel between two states, running and ready. Initialize sets the icon and
 * label and hides the button, then each render call picks the state through SetReady before it
 * passes the gauge its values. Clicks on the button go straight out through ClaimListener.
 */
#include "objects/timers/ActivityTimerView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "objects/timers/ActivityProgressView.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void ActivityTimerView::Describe(Fields& field) {
    field("gauge", _gauge);
    field("timerText", _timerText);
    field("readyText", _readyText);
    field("amountText", _amountText);
    field("completeButton", _completeButton);
    field.Inject("_timeService", _timeService);
}

Observable<> ActivityTimerView::ClaimListener() const {
    return _completeButton->ClickListener();
}

void ActivityTimerView::Initialize(const Sprite& icon, std::string_view levelLabel) {
    _gauge->Initialize(icon);
    _amountText->SetText(levelLabel);
    _completeButton->Owner().SetActive(false);
}

void ActivityTimerView::RenderValue(TimeSpan timeLeft, TimeSpan duration, TimeSpan loop) {
    // Comes first because the text below is formatted by an injected service.
    EnsureInjected();
    SetReady(false);
    _timerText->SetText(_timeService->DefaultFormat(timeLeft));
    _gauge->RenderValue(timeLeft, duration, loop);
}

void ActivityTimerView::RenderFull() {
    SetReady(true);
    _gauge->RenderFull();
}

// The time left gives way to the ready text and the button, so a running timer offers no claim.
void ActivityTimerView::SetReady(bool isReady) {
    _timerText->Owner().SetActive(!isReady);
    _readyText->Owner().SetActive(isReady);
    _completeButton->Owner().SetActive(isReady);
}

}  // namespace Borea

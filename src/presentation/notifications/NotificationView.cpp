/*
 * Drives a notice through its animator, whose current state is the only record of whether it
 * shows.
 */
#include "presentation/notifications/NotificationView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"

namespace Borea {

void NotificationView::Describe(Fields& field) {
    field("animator", _animator);
    field("button", _button);
}

void NotificationView::OnInjectComplete() {
    _button->ClickListener().Subscribe(this, &NotificationView::OnButtonClick);
}

bool NotificationView::IsShowing() const {
    return _animator->CurrentState() != "Hidden";
}

void NotificationView::Show() {
    _animator->SetTrigger("Show");
    // Steps by no time, so the trigger can act within this call before the reset clears it.
    _animator->Advance(0);
    _animator->ResetTrigger("Show");
}

}  // namespace Borea

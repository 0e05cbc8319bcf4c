/*
 * Pops the badge up from a quarter of its size and shrinks it to nothing on hiding. Both go
 * through PopAsync, whose tweens share this view as their id, so a new pop can find the one
 * before.
 */
#include "character/views/RequiredToolView.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/utilities/AsyncExtensions.h"

namespace Borea {

void RequiredToolView::Describe(Fields& field) {
    ToolView::Describe(field);
    field("headerText", _headerText);
}

void RequiredToolView::Render(ToolType type, int level) {
    ToolView::Render(type, level);
    _headerText->SetText(Localization().GetString("ui.need"));
}

Task<> RequiredToolView::ShowAsync() {
    Owner().SetActive(true);
    return PopAsync(0.25f, 1, 0.25f, Ease::OutBack);
}

Task<> RequiredToolView::HideAsync() {
    // A hidden badge has nothing to shrink, so the caller does not wait.
    if (!Owner().ActiveSelf()) co_return;
    co_await PopAsync(1, 0, 0.15f, Ease::InBack);
    ForceHide();
}

Task<> RequiredToolView::PopAsync(float from, float to, float duration, Ease ease) {
    // The older pop jumps to its end first; From then sets the new starting scale.
    Tweens::Complete(this, TweenCallbacks::Skip);
    return AsTask(Tweens::Scale(Owner(), to, duration).From(from).SetEase(ease).SetId(this));
}

}  // namespace Borea

/*
 * Shows and hides views with or without a bounce, and turns user updates into the HUD flag that
 * fades a group.
 */
#include "ui/widgets/WorldViews.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"

namespace Borea {

void SetShown(SceneObject& view, bool isShown) {
    // The view itself is the target by which its tweens are found.
    Tweens::Kill(&view);
    isShown ? ShowBounce(view) : HideBounce(view);
}

void HideAtOnce(SceneObject& view) {
    Tweens::Kill(&view);
    view.SetActive(false);
}

Observable<bool> HudEnabledListener(const IContext& context) {
    return context.User().UpdateListener().Select(
        [](const Shared<IReadOnlyUser>& user) { return user->Properties<Properties>()->HudEnabled; });
}

// Only the alpha changes, so the group's object stays active while it cannot be seen.
void FadeWithHud(InjectContextBehaviour& view, const Ref<CanvasGroup>& group) {
    HudEnabledListener(view).Subscribe(&view, [group](bool isEnabled) { group->SetAlpha(isEnabled ? 1 : 0); });
}

}  // namespace Borea

#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Borea {

/// Bounces a view in or out, after ending any bounce that is under way, so that the last call wins.
void SetShown(SceneObject& view, bool isShown);

/// Also ends a bounce, which would otherwise leave the view shown.
void HideAtOnce(SceneObject& view);

/// Whether the player sees the HUD: at once, and at each change of the user.
Observable<bool> HudEnabledListener(const IContext& context);

/// For as long as the view lives, the group is transparent while the HUD is hidden.
void FadeWithHud(InjectContextBehaviour& view, const Ref<CanvasGroup>& group);

}  // namespace Borea

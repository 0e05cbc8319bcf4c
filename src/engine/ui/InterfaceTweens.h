#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

/// Tweens of widgets. The target of each is the widget's object, so `Tweens::Kill(object)` ends these and its pose's.
namespace Engine::Tweens {

Tween AnchoredMove(const Ref<RectTransform>& rectangle, Vector2 end, float duration);
Tween AnchoredMove(const Ref<RectTransform>& rectangle, Axis axis, float end, float duration);
Tween SizeDelta(const Ref<RectTransform>& rectangle, Vector2 end, float duration);

Tween Tint(const Ref<Graphic>& graphic, Color end, float duration);
Tween Fade(const Ref<Graphic>& graphic, float end, float duration);
Tween Fade(const Ref<CanvasGroup>& group, float end, float duration);
Tween Fill(const Ref<Image>& image, float end, float duration);

}  // namespace Engine::Tweens

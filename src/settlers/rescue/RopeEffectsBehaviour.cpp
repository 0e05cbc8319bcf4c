/*
 * Blinks a rope between two colours for as long as its length stays over a limit. The caller
 * passes the length on repeatedly, and the tween itself serves as the memory of whether the rope
 * is strained.
 */
#include "settlers/rescue/RopeEffectsBehaviour.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {

void RopeEffectsBehaviour::Describe(Fields& field) {
    field("rope", _ropeRenderer);
    field("minDistanceForEffect", _minDistanceForEffect);
    field("idleColor", _ropeIdleColor);
    field("tensionColor", _ropeTensionColor);
    field("colorChangeDelay", _colorChangeDelay);
    field("colorChangeDuration", _colorChangeDuration);
}

void RopeEffectsBehaviour::ColorRope(Color color) {
    _ropeRenderer->SetColor(color);
}

void RopeEffectsBehaviour::UpdateRopeTension(float ropeSqrDistance) {
    const bool isStrained = ropeSqrDistance > _minDistanceForEffect * _minDistanceForEffect;
    // Acts only when the strain changes. With a limit of 4, a squared length of 25 starts the
    // blink, and further calls above 16 leave it running.
    if (isStrained == _ropeBlinkTween.IsActive()) return;
    if (!isStrained) return ResetRope();

    _ropeBlinkTween = Tweens::Value(this, _ropeIdleColor, _ropeTensionColor, _colorChangeDuration,
                                    [this](Color color) { ColorRope(color); })
                          .SetDelay(_colorChangeDelay)
                          .SetLoops(EndlessLoops, LoopType::Yoyo);
}

void RopeEffectsBehaviour::ResetRope() {
    // The tween loops endlessly, so it has to end before the idle colour can last.
    _ropeBlinkTween.Kill();
    InitEffects();
}

}  // namespace Borea

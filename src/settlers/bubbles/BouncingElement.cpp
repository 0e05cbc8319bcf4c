/*
 * Turns show and hide requests into bounce animations, dropping repeated requests.
 */
#include "settlers/bubbles/BouncingElement.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/SceneObjectExtensions.h"

namespace Borea {

Task<> BouncingElement::SetActiveAsync(bool isShown) {
    if (std::exchange(_isShown, isShown) == isShown) return Task<>::Completed();
    // The running bounce is stopped first, or two opposite tweens would drive the same object.
    Tweens::Kill(_object);
    return isShown ? ShowBounceAsync(_object) : HideBounceAsync(_object);
}

void ReadField(const FieldValue& value, BouncingElement& out) {
    // Replacing the whole element also resets it to hidden.
    out = BouncingElement(value.FindObject());
}

}  // namespace Borea

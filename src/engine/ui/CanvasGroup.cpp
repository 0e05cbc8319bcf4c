/*
 * Folds its opacity and switches into the context handed down, so nested groups combine: 0.5
 * inside 0.5 shows at 0.25, and an inner group cannot switch on what an outer one switched off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/WidgetContext.h"

namespace Engine {

void CanvasGroup::Describe(Fields& field) {
    field("alpha", _alpha);
    field("interactable", _interactable);
    field("blocks", _blocks);
}

void CanvasGroup::Influence(WidgetContext& context) const {
    // Clamped again because Describe fills the field without SetAlpha.
    context.Opacity *= Clamp01(_alpha);
    context.Interactable &= _interactable;
    context.CatchesPointer &= _blocks;
}

AnimatedProperty CanvasGroup::FindAnimatedProperty(std::string_view name) {
    return name == "alpha" ? AnimatedProperty::Of(_alpha) : AnimatedProperty{};
}

}  // namespace Engine

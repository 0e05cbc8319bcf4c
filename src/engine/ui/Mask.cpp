/*
 * Reads a mask's settings and adds the mask to the context.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/InterfaceFields.h"
#include "engine/ui/WidgetContext.h"

namespace Engine {

void Mask::Describe(Fields& field) {
    field("inset", _inset);
    field("softness", _softness);
}

void Mask::Influence(WidgetContext& context) const {
    // The new link holds the former chain unchanged, so nested masks add up and other holders of
    // that chain see no difference.
    context.Masks = std::make_shared<WidgetContext::MaskChain>(WidgetContext::MaskChain{this, context.Masks});
}

}  // namespace Engine

/*
 * Makes the id a required field of the component.
 */
#include "presentation/render/RenderObjectBehaviour.h"

#include "engine/scene/Fields.h"

namespace Borea {

void RenderObjectBehaviour::Describe(Fields& field) {
    field.Required("id", _id);
}

}  // namespace Borea

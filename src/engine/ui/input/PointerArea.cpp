/*
 * Ties the "drag" field to the direction that decides which drags are taken.
 */
#include "engine/ui/input/PointerArea.h"

#include "engine/scene/Fields.h"

namespace Engine {

void PointerArea::Describe(Fields& field) {
    field("drag", _direction);
}

}  // namespace Engine

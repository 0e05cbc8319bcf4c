/*
 * Reads the place's weight from the scene; position and rotation come from its object.
 */
#include "buildings/core/BuildingNpcPositionBehaviour.h"

#include "engine/scene/Fields.h"

namespace Borea {

void BuildingNpcPositionBehaviour::Describe(Fields& field) {
    field("weight", _weight);
}

}  // namespace Borea

/*
 * Looks up a hurdle type's configuration by wrapping the bare type in a query, and decides from
 * such a configuration whether the world's character can hit the hurdle.
 */
#include "objects/hurdles/HurdleRules.h"

#include "model/queries/HurdleQuery.h"
#include "model/world/World.h"

namespace Borea {

Shared<HurdleValue> HurdleValueOf(const std::string& type, const ParamsWrapper& params) {
    return HurdleQuery{Share(Hurdle{.Type = type}), params}.Value();
}

bool CanBeHit(const HurdleValue& value, const World& world) {
    const bool hits = value.ToolType == ToolType::Pickaxe || value.ToolType == ToolType::Sickle;
    // The character is tested before it is dereferenced, so in a world without one nothing can be
    // hit.
    return hits && world.Character && Available(value, *world.Character);
}

}  // namespace Borea

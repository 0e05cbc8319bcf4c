/*
 * Picks the scene parent that objects of a given type stand under. It only reads the context's
 * fields, so a parent that the world does not have comes back unset, and callers have to check for
 * that.
 */
#include "presentation/render/RenderServiceContext.h"

namespace Borea {

Ref<SceneObject> RenderServiceContext::AsParent(ObjectType type) const {
    switch (type) {
        case ObjectType::Obstacle: return ObstaclesParent;
        case ObjectType::Collectable:
        case ObjectType::Tool: return CollectParent;
        case ObjectType::Sink: return SinksParent;
        case ObjectType::Building: return BuildingsParent;
        case ObjectType::Custom: return CustomParent;
        case ObjectType::Source: return SourcesParent;
        case ObjectType::Hurdle: return HurdlesParent;
        case ObjectType::Npc: return NpcParent;
        case ObjectType::Enemy: return EnemiesParent;
        case ObjectType::Aufeis: return AufeisParent;
        case ObjectType::Sign: return SignsParent;
        case ObjectType::Blocker: return BlockersParent;
        // A type added to the enum without a case of its own ends here and throws, so it cannot
        // pass for an unset parent.
        default: throw NotSupportedError("type");
    }
}

}  // namespace Borea

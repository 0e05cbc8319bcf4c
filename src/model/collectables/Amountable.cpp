#include "model/collectables/Amountable.h"

#include "model/collectables/Collectable.h"

namespace Borea {
namespace {

/// Finds and the spoils of hunting lie about; every other resource is broken out of a hurdle.
ObjectType OriginOf(CollectableType type) {
    const bool liesAbout = IsOnlyFind(type) || type == CollectableType::Meat || type == CollectableType::Skin;
    return liesAbout ? ObjectType::Collectable : ObjectType::Hurdle;
}

}  // namespace

ObjectType AmountableExtensions::AsObjectType(const Shared<IAmountable>& objective) {
    switch (objective ? objective->AmountableType() : AmountableType::None) {
        case AmountableType::Destroyable: return ObjectType::Hurdle;
        case AmountableType::Collectable: return OriginOf(objective.As<Collectable>()->Type);
        case AmountableType::Slayable: return ObjectType::Enemy;
        case AmountableType::Resqueable: return ObjectType::Npc;
        case AmountableType::Blockerable: return ObjectType::Blocker;
        default: return ObjectType::None;
    }
}

}  // namespace Borea

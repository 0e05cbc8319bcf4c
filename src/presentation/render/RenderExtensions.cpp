/*
 * Translates a collectable, a tool or an activity into the id and type of the place where the
 * player can get it or use it. The overloads share the small building searches at the top, and the
 * one for activities goes through the one for tools. Rules for whole groups of collectables are
 * tried before the switch over single types. Nothing is looked up in the scene here, so a returned
 * target may still turn out to be absent.
 */
#include "presentation/render/RenderExtensions.h"

#include "base/Sequences.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/CollectionsQuery.h"
#include "model/world/World.h"

namespace Borea {
namespace {

using enum CollectableType;

constexpr CollectableType FromHurdles[] = {Wood, Stone, Iron, Jute, Flower, Maple};

// Ignores the building's state, so a locked one is returned as well. The type stays Building even
// when the id is empty.
FocusTarget FirstBuilding(BuildingType type, const Shared<World>& world) {
    const Shared<Building> building = world ? FirstOrDefault(world->Buildings, Where(&Building::Type, type)) : nullptr;
    return {building ? building->Id : "", ObjectType::Building};
}

Shared<Building> FirstUnlocked(BuildingType type, const World& world) {
    return FirstOrDefault(world.Buildings, [type](const Shared<Building>& building) {
        return building->Type == type && building->State != BuildingState::Locked;
    });
}

// Drawn at random, so two calls can name different fields.
FocusTarget AnyIceField(const World& world) {
    const auto field = PickRandom(world.Aufeises);
    return {field ? field->Id : "", ObjectType::Aufeis};
}

}  // namespace

inline namespace RenderExtensions {

FocusTarget AsRenderObject(CollectableType type, const Shared<World>& state, Service<IContext> context) {
    return context ? AsRenderObject(type, state, *context->Params().Current<ParamsWrapper>()) : FocusTarget{};
}

FocusTarget AsRenderObject(CollectableType type, const Shared<World>& state, const ParamsWrapper& params) {
    // The order decides for a type that fits several rules: one listed in FromHurdles is never
    // tested against the trader or the collections. Wood becomes the id "wood" with the type
    // Hurdle.
    if (Contains(FromHurdles, type)) return {NameOf(type, Spelling::Lower), ObjectType::Hurdle};
    if (IsFromTrader(type)) return FirstBuilding(BuildingType::TradingPost, state);
    if (RequiredInCollections(type, params)) return FirstBuilding(BuildingType::DogSled, state);

    switch (type) {
        case Soft: return state ? SoftRenderObject(*state) : FocusTarget{};
        case CollectableType::Aufeis: return state ? AnyIceField(*state) : FocusTarget{};
        case Meat:
        case Skin:
        case Antidote:
        case AntidoteBerry:
        case CornSeeds:
        case GateWoodKey:
        // The id is the name of the type, not that of a single object, so any pickup of that type
        // can answer.
        case GateIronKey: return {NameOf(type, Spelling::Lower), ObjectType::Collectable};
        case Coal:
        case GoldOre: return FirstBuilding(BuildingType::Mine, state);
        case Handsaw:
        // A fixed id that is not checked against the world.
        case Hammer: return {"train", ObjectType::Custom};
        case CollectableType::Rope:
        case Plank:
        case Nail:
        case Tile:
        case WaterBucket:
        case Steak: return state ? FactoryRenderObject(type, *state, params) : FocusTarget{};
        default: return {};
    }
}

FocusTarget AsRenderObject(ToolType toolType, const Shared<World>& world) {
    switch (toolType) {
        case ToolType::Pickaxe: return FirstBuilding(BuildingType::Smithy, world);
        case ToolType::Bow: return FirstBuilding(BuildingType::HuntersLodge, world);
        default: return FirstBuilding(BuildingType::TradingPost, world);
    }
}

FocusTarget AsRenderObject(const Shared<Activity>& activity, const Shared<World>& world) {
    // A null activity counts as None, so the cases below may dereference it.
    switch (activity ? activity->Type : ActivityType::None) {
        case ActivityType::Pickaxe: return AsRenderObject(ToolType::Pickaxe, world);
        case ActivityType::Bow: return AsRenderObject(ToolType::Bow, world);
        case ActivityType::Bonfire:
        // The activity's id serves as the id of its building.
        case ActivityType::Dormitory: return {activity->Id, ObjectType::Building};
        default: return {};
    }
}

// Tries an unlocked counter, then a source that holds coins, then an unlocked dormitory. With none
// of them the target has the type None.
FocusTarget SoftRenderObject(const World& state) {
    if (const auto counter = FirstUnlocked(BuildingType::Counter, state)) return {counter->Id, ObjectType::Building};

    const auto holdsCoins = [](const Shared<Source>& source) { return source->Value && source->Value->Type == Soft; };
    if (const auto pile = FirstOrDefault(state.Sources, holdsCoins)) return {pile->Id, ObjectType::Source};

    const auto dormitory = FirstUnlocked(BuildingType::Dormitory, state);
    return dormitory ? FocusTarget{dormitory->Id, ObjectType::Building} : FocusTarget{};
}

FocusTarget FactoryRenderObject(CollectableType type, const World& state, const ParamsWrapper& params) {
    if (!params.Factories) return {};
    // A factory's params and its building share one id, which leads from the product to the
    // building. A locked building gives no target, unlike in FirstBuilding.
    const auto factory = FirstOrDefault(params.Factories->Values, Where(&FactoryValue::CollectableType, type));
    const auto building = factory ? state.FindBuilding(factory->Id) : nullptr;
    if (!building || building->State == BuildingState::Locked) return {};
    return {building->Id, ObjectType::Building};
}

}  // namespace RenderExtensions
}  // namespace Borea

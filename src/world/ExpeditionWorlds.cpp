/*
 * Splits a temporary world off the home world for an expedition and later merges it back. The
 * required types link the two halves: the character takes along its stock of them, and the merge
 * takes the same types off the home inventories before it adds what came back, so they are not
 * counted twice. Both halves find the types through RequiredTypes from the expedition's locality,
 * level and quest, so they agree only while the params stay the same. The merge builds a new world
 * from a copy of home.
 */
#include "world/ExpeditionWorlds.h"

#include "base/Guid.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "world/reducers/Inventories.h"

namespace Borea {
namespace {

/// By the level's variant for the quest, or else by any variant that requires something.
std::vector<CollectableType> RequiredTypes(const Expedition& expedition, const ParamsWrapper& params) {
    const auto variants = Filter(OrBlank(params.Expeditions).Levels, [&](const Shared<ExpeditionLevel>& level) {
        return level->Locality == expedition.Locality && level->Level == expedition.Level &&
               level->Required.IsPresent();
    });
    // The fallback to the first variant below needs at least one; a level without requirements
    // lets nothing be taken along.
    if (variants.empty()) return {};
    return RequiredTypesOf(
        *FirstOr(variants, Where(&ExpeditionLevel::ExpeditionQuestId, expedition.QuestId), variants.front()));
}

// The returned test refers to the list and does not copy it, so the list must outlive the test.
auto IsOneOf(const std::vector<CollectableType>& types) {
    return [&types](const Shared<Collectable>& item) { return Contains(types, item->Type); };
}

/// The activities that refill a currency go wherever the currencies go.
bool IsRefill(const Shared<Activity>& activity) {
    return activity->Type == ActivityType::Collectable;
}

// Keeps an entry for each objective's type but starts its count at 0. An absent list stays absent,
// while absent entries in a list are dropped.
template <class Objective>
List<Objective> AtZero(const List<Objective>& objectives) {
    if (!objectives.IsPresent()) return nullptr;
    return Map(WithoutAbsent(objectives), [](const auto& objective) { return Objective::Of(objective->Type, 0); });
}

// Locality, level and quest are recorded because RequiredTypes looks up the level's variant by
// them, at the start and again at the merge.
Shared<Expedition> StartOf(const ExpeditionLevel& level, DateTime now) {
    return Share(Expedition{.Locality = level.Locality,
                            .Level = level.Level,
                            .QuestId = level.ExpeditionQuestId,
                            .StartsAt = now,
                            .Destroys = AtZero(level.DestroyObjectives),
                            .Collects = AtZero(level.CollectObjectives),
                            .Slays = AtZero(level.SlayObjectives),
                            .Rescues = AtZero(level.ResqueObjectives),
                            .Blockers = AtZero(level.BlockerableObjectives)});
}

/// The basic tools that the character lacks are lent at level 1.
Shared<Character> SettingOut(const Character& atHome, const std::vector<CollectableType>& required) {
    Character::Builder character{atHome};
    character.Position = Point3::Zero;
    character.Rotation = Quat::Identity;
    character.Collectables = Filter(atHome.Collectables, IsOneOf(required));
    character.CollectablesSorting = List<CollectableType>::Empty();
    for (const ToolType type : {ToolType::Shovel, ToolType::Pickaxe, ToolType::Bow, ToolType::Sickle}) {
        // Tools that are already owned keep their level. A character with only a level 3 bow sets
        // out with that bow and with a shovel, a pickaxe and a sickle at level 1.
        if (!character.HasTool(type)) character.Tools = character.Tools.With(Share(Tool{type, 1}));
    }
    return character.Build();
}

}  // namespace

std::vector<CollectableType> RequiredTypesOf(const ExpeditionLevel& level) {
    // Entries that are absent or name no collectable go first, as the next step reads the type of
    // each.
    const auto items = Filter(level.Required, [](const auto& item) { return item && item->Collectable; });
    return Distinct(Map(items, [](const auto& item) { return item->Collectable->Type; }));
}

Shared<World> ExpeditionWorldFrom(const World& home, const ExpeditionLevel& level, const ParamsWrapper& params,
                                  DateTime now) {
    World::Builder world;
    world.Id = Guid::NewGuid().ToString();
    world.Type = WorldType::Temporary;
    // The place that is played is the expedition's locality.
    world.Locality = LocalityType::Home;
    world.LocalitiesMarked = List<LocalityType>::Empty();
    world.CreatedAt = now;
    world.Expedition = StartOf(level, now);
    world.Activities = Filter(home.Activities, IsRefill);
    world.Collectables = BelongingIn(InventoryType::World, home.Collectables);
    world.Character = SettingOut(*home.Character, RequiredTypes(*world.Expedition, params));
    // The journal goes along whole, and the merge takes it back in place of the home one.
    world.Journal = home.Journal;
    return world.Build();
}

Shared<World> WithExpeditionResults(const World& home, const World& expedition, const ParamsWrapper& params) {
    const std::vector<CollectableType> required = RequiredTypes(OrBlank(expedition.Expedition), params);
    // Keeps what neither travelled as a currency nor was required. Say the character has 10 of a
    // required item and 4 of another and returns with 7 and 2: the 10 are dropped here, and the
    // result is 7 and 6.
    const auto leftAtHome = [&](const List<Collectable>& inventory) {
        return CompositeCollectable{BelongingIn(InventoryType::Character, inventory).Without(IsOneOf(required))};
    };
    // Filtered before the split into inventories, so the ignored kinds reach neither of them.
    const List<Collectable> carried =
        expedition.Character->Collectables.Without([](const auto& item) { return IsIgnoreFromExpedition(item->Type); });

    // Starting from home keeps its id and the character's own tools, so the lent ones are not
    // carried over.
    World::Builder next{home};
    // The expedition began with the full currencies, so its amounts replace those at home: 100 at
    // the start and 30 earned come back as 130, not 230.
    SetInventory(next, InventoryType::World,
                 leftAtHome(home.Collectables)
                     .Increase(expedition.Collectables)
                     .Increase(BelongingIn(InventoryType::World, carried)));
    SetInventory(next, InventoryType::Character,
                 leftAtHome(home.Character->Collectables).Increase(BelongingIn(InventoryType::Character, carried)));
    // The refills were all taken along, so the expedition's replace them; its other activities end
    // with it.
    next.Activities = Concat(home.Activities.Without(IsRefill), Filter(expedition.Activities, IsRefill));
    next.Journal = expedition.Journal;
    return next.Build();
}

}  // namespace Borea

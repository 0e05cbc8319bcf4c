/*
 * Applies actions about the player to the world: position, view, city, tools, inventories and
 * transport loads. Simple changes replace one field of the character, and a missing character is
 * treated as a blank one. Tool, inventory and transport changes also advance the quest journal,
 * and they build QuestProgress from the world before the change. Analytics events are likewise
 * filled from that earlier world, so a report shows what the player had before the action.
 */
#include "model/actions/CharacterActions.h"
#include "model/analytics/CommerceEvents.h"
#include "model/analytics/ProgressEvents.h"
#include "world/reducers/Inventories.h"
#include "world/reducers/QuestProgress.h"
#include "world/reducers/Reducing.h"
#include "world/reducers/WorldReducers.h"

namespace Borea {
namespace {

// Copies the character and changes only where it stands and faces. If the world has no character
// yet, the result is a blank one at that place.
Shared<Character> Placed(const Shared<Character>& character, Point3 position, Quat rotation) {
    Character::Builder next{OrBlank(character)};
    next.Position = position;
    next.Rotation = rotation;
    return next.Build();
}

Shared<World> UpdatePositionReducer(const Shared<World>& world, const PositionUpdated& action, const IReducerContext&) {
    return With(world, &World::Character, Placed(world->Character, action.Position, action.Rotation));
}

Shared<World> UpdateCharacterReducer(const Shared<World>& world, const CharacterUpdated& action,
                                     const IReducerContext&) {
    // The whole record is replaced, tools and inventory included, so the sender must pass a
    // complete character and not just the changed part.
    return With(world, &World::Character, action.Character);
}

Shared<World> UpdateCharacterCameraReducer(const Shared<World>& world, const CharacterCameraUpdated& action,
                                           const IReducerContext&) {
    return UpdateField(world, &World::Character, &Character::Camera, action.CameraType);
}

Shared<World> UpdateCharacterTransportReducer(const Shared<World>& world, const CharacterTransportUpdated& action,
                                              const IReducerContext&) {
    return UpdateField(world, &World::Character, &Character::Transport, action.TransportType);
}

Shared<World> UpdateCharacterBuildingReducer(const Shared<World>& world, const CharacterBuildingUpdated& action,
                                             const IReducerContext&) {
    return UpdateField(world, &World::Character, &Character::Building,
                       PlaceIn(action.BuildingId, action.Floor, action.Inside));
}

Shared<World> ChangeCityReducer(const Shared<World>& world, const CityChanged& action, const IReducerContext&) {
    const CharacterPositionData& move = action.Context;
    World::Builder next{*world};
    next.Locality = move.To;
    // A move from None has no place of departure: the locality changes, but the character keeps
    // its position and rotation.
    if (move.From != LocalityType::None) next.Character = Placed(world->Character, move.Position(), move.Rotation());
    return next.Build();
}

Shared<World> UpdateCityMarkedReducer(const Shared<World>& world, const CityMarkedUpdated& action,
                                      const IReducerContext&) {
    // The city is appended first and repeats are dropped afterwards, so marking a city twice
    // leaves one entry.
    return With(world, &World::LocalitiesMarked, Distinct(world->LocalitiesMarked.With(action.CityType)));
}

Shared<World> AddToolReducer(const Shared<World>& world, const ToolAdded& action, const IReducerContext& context) {
    const Character& character = OrBlank(world->Character);
    // A tool type is held at most once. Adding a held type at another level changes nothing; a new
    // level goes through UpdateToolReducer.
    if (character.HasTool(action.ToolType)) {
        return Skip(world, context, "[AddToolReducer]: Tool already exists: {0}. Skip.", action.ToolType);
    }
    World::Builder next{*world};
    next.Character =
        With(world->Character, &Character::Tools, character.Tools.With(Share(Tool{action.ToolType, action.Level})));
    // The event comes after the check above, so a tool that is already held is not reported as
    // taken again.
    context.Analytics().Event(ToolTaken{action.ToolType});
    next.Journal = QuestProgress{*world, context.Params()}.OnToolAdded(action.ToolType);
    return next.Build();
}

Shared<World> UpdateToolReducer(const Shared<World>& world, const ToolUpdated& action, const IReducerContext& context) {
    const List<Tool> tools = Replacing(OrBlank(world->Character).Tools, Where(&Tool::Type, action.ToolType),
                                       Share(Tool{action.ToolType, action.Level}));
    // The quest step needs both worlds: the old one to start from, and this one, where the tool
    // already has its new level. The tools therefore have to be stored before the journal.
    const Shared<World> next = UpdateField(world, &World::Character, &Character::Tools, tools);
    return With(next, &World::Journal, QuestProgress{*world, context.Params()}.OnToolUpdated(action.ToolType, next));
}

// Sends one event per item with a positive amount. It must be given the world before the update,
// because the inventory and the quest id in the events are read from it.
void ReportInventoryUpdate(const World& before, const InventoryUpdated& action, IAnalyticsService& analytics) {
    const List<Collectable> inventory = InventorySafe(before, action.InventoryType);
    const std::string& questId = OrBlank(before.Journal).ActiveQuestId;
    for (const auto& item : CompositeCollectable{action.Collectables}) {
        if (item->Amount <= 0) continue;
        // Any update type other than Add is reported as spending, in line with how the reducer
        // below treats it.
        if (action.UpdateType == UpdateType::Add) {
            analytics.Event(ResourceReceived{item, action.SourceType, inventory, questId, action.Product});
        } else {
            analytics.Event(ResourceSpent{item, action.SourceType, inventory, questId, action.Product});
        }
    }
}

Shared<World> UpdateInventoryReducer(const Shared<World>& world, const InventoryUpdated& action,
                                     const IReducerContext& context) {
    const CompositeCollectable held{InventorySafe(*world, action.InventoryType)};
    // Null entries are dropped here because the objective loop below dereferences each item.
    const List<Collectable> items = WithoutAbsent(action.Collectables);
    World::Builder next{*world};
    // With 10 held and an item of 3, Add leaves 13 and any other update type leaves 7.
    SetInventory(next, action.InventoryType,
                 action.UpdateType == UpdateType::Add ? held.Increase(items) : held.Decrease(items));
    // Other kinds of world change their inventories in the same way but send no resource events.
    if (world->Type == WorldType::Default) ReportInventoryUpdate(*world, action, context.Analytics());
    // What is removed counts as collected too.
    for (const auto& item : items) CountObjective(next, *item);
    // The journal gets the list without null entries, together with the update type, so adding and
    // removing can be told apart there.
    next.Journal = QuestProgress{*world, context.Params()}.OnInventoryUpdated(action.UpdateType, items);
    return next.Build();
}

/// Each kind in turn moves to the front.
Shared<World> UpdateCollectablesSortingReducer(const Shared<World>& world, const CollectablesSortingUpdated& action,
                                               const IReducerContext&) {
    // The last type in the action ends up first. From A, B, C with the types C, B the order
    // becomes C, A, B and then B, C, A.
    std::vector<CollectableType> sorting = OrBlank(world->Character).CollectablesSorting.Items();
    for (const CollectableType type : action.Types) {
        // Erasing before inserting keeps a type from appearing twice. A type that was not in the
        // order yet is simply put in front.
        std::erase(sorting, type);
        sorting.insert(sorting.begin(), type);
    }
    return UpdateField(world, &World::Character, &Character::CollectablesSorting, std::move(sorting));
}

/// The load is not clamped: the senders never remove more than there is.
Shared<World> UpdateTransportReducer(const Shared<World>& world, const TransportUpdated& action,
                                     const IReducerContext& context) {
    const auto ofType = Where(&Transport::Type, action.TransportType);
    const Shared<Transport> stored = FirstOrDefault(world->Transports, ofType);
    // The kind of the load follows from the transport type, not from the stored record, so a
    // transport that was never loaded starts at zero of the right kind. With a load of 5 and an
    // item of 3, Add gives 8 and any other update type gives 2.
    const Collectable load{AsCollectableType(action.TransportType), OrBlank(OrBlank(stored).Current).Amount};
    const Collectable& item = *action.Collectable;
    const Transport loaded{action.TransportType,
                           Share(action.UpdateType == UpdateType::Add ? load + item : load - item)};

    World::Builder next{*world};
    // The first load of a transport type adds its record; later ones replace it, which keeps one
    // record per type.
    next.Transports = ReplacingOrAdding(world->Transports, ofType, Share(loaded));
    next.Journal = QuestProgress{*world, context.Params()}.OnTransportUpdated(action.UpdateType, item);
    return next.Build();
}

}  // namespace

// The reducers above have internal linkage, so a new one must be listed here to be reachable from
// outside.
void RegisterCharacterReducers(ReducerRegistry& registry) {
    registry.Add(UpdatePositionReducer, UpdateCharacterReducer, UpdateCharacterCameraReducer,
                 UpdateCharacterTransportReducer, UpdateCharacterBuildingReducer);
    registry.Add(ChangeCityReducer, UpdateCityMarkedReducer);
    registry.Add(AddToolReducer, UpdateToolReducer);
    registry.Add(UpdateInventoryReducer, UpdateCollectablesSortingReducer, UpdateTransportReducer);
}

}  // namespace Borea

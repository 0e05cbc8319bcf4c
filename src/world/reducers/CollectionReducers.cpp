/*
 * Keeps the state of the collections side activity: the drops of the current iteration, the target
 * collection and the rare piece of each collection. An iteration starts with no drops and a
 * target; added items then pile up until they cover that target, which sets a lasting flag. Rare
 * pieces are drawn separately and survive the change of iteration.
 */
#include "model/actions/SideActivityActions.h"
#include "world/reducers/Reducing.h"
#include "world/reducers/WorldReducers.h"

namespace Borea {
namespace {

Shared<World> CollectionNextIterationReducer(const Shared<World>& world, const CollectionNextIteration& action,
                                             const IReducerContext&) {
    // Starting from the stored record keeps the rare pieces and the tutorial flag; only drops,
    // limits and target are reset.
    Collections::Builder collections{OrBlank(world->Collections)};
    collections.IterationUserDrops = List<Collectable>::Empty();
    collections.IterationDropsLimits = action.DropLimits;
    collections.TargetCollectionId = action.TargetId;
    return With(world, &World::Collections, collections.Build());
}

/// Draws a rare piece for each collection that has none yet.
Shared<World> CollectionsRareTypeUpdateReducer(const Shared<World>& world, const CollectionsRareTypeUpdate&,
                                               const IReducerContext& context) {
    auto rares = OrBlank(world->Collections).CollectionRares.Items();
    for (const auto& collection : OrBlank(context.Params().Collections).Values) {
        // The check also sees the pieces drawn earlier in this loop, so an id that is configured
        // twice still gets one rare piece.
        if (Any(rares, Where(&CollectionRares::CollectionId, collection->Id))) continue;
        // The draw is random, so reducing the same action again may choose another piece. A null
        // piece is stored with the type of a blank collectable.
        const Shared<Collectable> piece = PickRandom(collection->RequiredCollectables);
        rares.push_back(Share(CollectionRares{collection->Id, OrBlank(piece).Type}));
    }
    return UpdateField(world, &World::Collections, &Collections::CollectionRares, std::move(rares));
}

/// Whether this iteration's drops make up its target collection, whose rare piece may be one short.
bool DropsCoverTarget(const Collections& collections, const ParamsWrapper& params) {
    const std::string& targetId = collections.TargetCollectionId;
    const Shared<CollectionsValue> target = FirstOrDefault(OrBlank(params.Collections).Values, HasId(targetId));
    // Without a configured target there is nothing to cover, and the flag stays as it was.
    if (!target) return false;
    const auto rare = FirstOrDefault(collections.CollectionRares, Where(&CollectionRares::CollectionId, targetId));
    const CompositeCollectable drops{collections.IterationUserDrops};
    return All(target->RequiredCollectables, [&](const Shared<Collectable>& piece) {
        // If 3 of the rare piece and 2 of another are required, 2 of each are enough. A rare piece
        // required once may be missing altogether.
        const int spared = piece->Type == OrBlank(rare).CollectableType ? 1 : 0;
        return drops.Safe(piece->Type) >= piece->Amount - spared;
    });
}

Shared<World> CollectionItemAddedReducer(const Shared<World>& world, const CollectionItemAdded& action,
                                         const IReducerContext& context) {
    if (!world->Collections) {
        context.Logger().Error("[CollectionItemAddedReducer]: No collection exists");
        return world;
    }
    Collections::Builder next{*world->Collections};
    // The item has to be added before the check below, or the drop that completes the target would
    // not count.
    next.IterationUserDrops = CompositeCollectable{next.IterationUserDrops}.Increase(*action.Item).Collectables();
    // Once set, the flag stays set, even though the next iteration empties the drops.
    next.TutorialDropsCompleted = next.TutorialDropsCompleted || DropsCoverTarget(next, context.Params());
    return With(world, &World::Collections, next.Build());
}

}  // namespace

void RegisterCollectionReducers(ReducerRegistry& registry) {
    registry.Add(CollectionNextIterationReducer, CollectionsRareTypeUpdateReducer, CollectionItemAddedReducer);
}

}  // namespace Borea

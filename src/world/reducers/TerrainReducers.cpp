/*
 * Applies actions on obstacles, hurdles, emitters, ice, holes and signs to the matching lists of
 * the world. Breaking a hurdle reaches further, since it also feeds the objectives and the quest
 * journal. Ice is held in two lists, the fields and their blocks, and the reducers that change
 * both go through WithIce so that one new world carries the two together. A sign needs no add
 * action, because its first update creates it.
 */
#include "base/Text.h"
#include "model/actions/ObjectActions.h"
#include "model/actions/SideActivityActions.h"
#include "world/reducers/QuestProgress.h"
#include "world/reducers/Reducing.h"
#include "world/reducers/WorldReducers.h"

namespace Borea {
namespace {

Shared<World> AddObstacleReducer(const Shared<World>& world, const ObstacleAdded& action,
                                 const IReducerContext& context) {
    return AddRecord(world, &World::Obstacles, action.Obstacle, context,
                     "[AddObstacleReducer]: Obstacle already exists: {0}. Skip.");
}

// No context is passed on, so an update for an unknown obstacle cannot be logged from here, unlike
// the updates of emitters and holes.
Shared<World> UpdateObstacleReducer(const Shared<World>& world, const ObstacleUpdated& action, const IReducerContext&) {
    return UpdateRecord(world, &World::Obstacles, action.Obstacle);
}

Shared<World> AddHurdleReducer(const Shared<World>& world, const HurdleAdded& action, const IReducerContext& context) {
    // The stored hurdle wins over a newcomer with the same id, so the hits it has already taken
    // are kept.
    if (world->FindHurdle(action.Hurdle->Id)) {
        return Skip(world, context, "[Hurdles] Hurdle already  {0} exists. Skipping...", action.Hurdle->Id);
    }
    return With(world, &World::Hurdles, world->Hurdles.With(action.Hurdle));
}

/// A hurdle counts once, with the hit that breaks it.
Shared<World> UpdateHurdleReducer(const Shared<World>& world, const HurdleUpdated& action,
                                  const IReducerContext& context) {
    const Hurdle& hurdle = *action.Hurdle;
    // The stored hurdle serves twice: it marks the place to replace in the list, and it tells
    // whether the hurdle was already broken before this hit.
    const Shared<Hurdle> stored = world->FindHurdle(hurdle.Id);
    World::Builder next{*world};
    // Found by instance, which spares reading the ids of thousands of hurdles at every hit.
    if (stored)
        next.Hurdles = Replacing(world->Hurdles, [&](const auto& other) { return other == stored; }, action.Hurdle);
    // Only the step from incomplete to complete counts, so further updates of a stored, broken
    // hurdle add nothing. A hurdle that is not stored has no earlier state, so it counts if it
    // arrives complete.
    if (hurdle.Complete() && !(stored && stored->Complete())) {
        // The objective is counted under the lowercase type, so "Pine" and "pine" add to the same
        // one. The journal gets the hurdle as it came.
        CountObjective(next, Destroyable{ToLowerAscii(hurdle.Type), 1});
        next.Journal = QuestProgress{*world, context.Params()}.OnHurdleDestroyed(hurdle, action.Tags);
    }
    return next.Build();
}

Shared<World> RemoveHurdleReducer(const Shared<World>& world, const HurdleRemoved& action,
                                  const IReducerContext& context) {
    if (!world->FindHurdle(action.Id)) {
        return Skip(world, context, "[RemoveHurdleReducer]: Hurdle not found: {0}. Skip.", action.Id);
    }
    // Stopping at the first match is enough, because AddHurdleReducer refuses an id that is
    // already stored.
    return With(world, &World::Hurdles, WithoutFirst(world->Hurdles, HasId(action.Id)));
}

Shared<World> AddEmitterReducer(const Shared<World>& world, const EmitterAdded& action,
                                const IReducerContext& context) {
    return AddRecord(world, &World::Emitters, action.Emitter, context,
                     "[AddEmitterReducer] Emitter already  {0} exists. Skipping...");
}

Shared<World> UpdateEmitterReducer(const Shared<World>& world, const EmitterUpdated& action,
                                   const IReducerContext& context) {
    return UpdateRecord(world, &World::Emitters, action.Emitter, context,
                        "[UpdateEmitterReducer]: Emitter not found: {0}. Skip.");
}

// Both lists are replaced outright, so a caller that wants to keep the old fields or blocks must
// pass them in again.
Shared<World> WithIce(const World& world, List<Aufeis> fields, List<AufeisHurdle> blocks) {
    World::Builder next{world};
    next.Aufeises = std::move(fields);
    next.AufeisHurdles = std::move(blocks);
    return next.Build();
}

Shared<World> AddAufeisReducer(const Shared<World>& world, const AufeisAdded& action, const IReducerContext& context) {
    if (Any(world->Aufeises, HasId(action.Aufeis->Id))) {
        return Skip(world, context, "[AddAufeisReducer] Aufeis already  {0} exists. Skipping...", action.Aufeis->Id);
    }
    // The new blocks are appended, so those of the other fields stay in place.
    return WithIce(*world, world->Aufeises.With(action.Aufeis), Concat(world->AufeisHurdles, action.Hurdles));
}

/// The action carries the blocks of every field, not only those of its own.
Shared<World> UpdateAufeisReducer(const Shared<World>& world, const AufeisUpdated& action,
                                  const IReducerContext& context) {
    if (!Any(world->Aufeises, HasId(action.Aufeis->Id))) {
        return Skip(world, context, "[UpdateAufeisReducer]: Aufeis not found: {0}. Skip.", action.Aufeis->Id);
    }
    // The action's blocks become the whole list. A block missing from the action disappears from
    // the world, whichever field it belongs to.
    return WithIce(*world, Replacing(world->Aufeises, action.Aufeis), action.Hurdles);
}

Shared<World> RemoveAufeisesReducer(const Shared<World>& world, const AufeisesRemoved&, const IReducerContext&) {
    return WithIce(*world, nullptr, nullptr);
}

/// An updated block moves to the end of the list.
Shared<World> UpdateAufeisHurdleReducer(const Shared<World>& world, const AufeisHurdleUpdated& action,
                                        const IReducerContext&) {
    // With a, b and c stored, an update of b gives a, c, b. A block that was not stored is simply
    // added at the end. The scan compares each stored block with the updated ones, so its cost
    // grows with the product of the two counts.
    const auto isUpdated = [&](const auto& block) { return Any(action.Hurdles, HasId(block->Id)); };
    return With(world, &World::AufeisHurdles, Concat(world->AufeisHurdles.Without(isUpdated), action.Hurdles));
}

Shared<World> HoleAddedReducer(const Shared<World>& world, const HoleAdded& action, const IReducerContext& context) {
    return AddRecord(world, &World::Holes, action.Hole, context,
                     "[HoleAddedReducer] Hole already  {0} exists. Skipping...");
}

Shared<World> HoleUpdatedReducer(const Shared<World>& world, const HoleUpdated& action,
                                 const IReducerContext& context) {
    return UpdateRecord(world, &World::Holes, action.Hole, context,
                        "[HoleUpdatedReducer] Hole doesn't  {0} exists. Skipping...");
}

Shared<World> UpdateSignReducer(const Shared<World>& world, const SignUpdated& action, const IReducerContext&) {
    // The sign is built afresh from the id and the flag, so nothing of the stored sign is carried
    // over.
    const Shared<Sign> sign = Share(Sign{action.Id, action.Available});
    return With(world, &World::Signs, ReplacingOrAdding(world->Signs, HasId(action.Id), sign));
}

}  // namespace

// The registry finds a reducer by the type of its action, so the order of these calls does not
// matter, but a reducer left out here would never run.
void RegisterTerrainReducers(ReducerRegistry& registry) {
    registry.Add(AddObstacleReducer, UpdateObstacleReducer);
    registry.Add(AddHurdleReducer, UpdateHurdleReducer, RemoveHurdleReducer);
    registry.Add(AddEmitterReducer, UpdateEmitterReducer);
    registry.Add(AddAufeisReducer, UpdateAufeisReducer, RemoveAufeisesReducer, UpdateAufeisHurdleReducer);
    registry.Add(HoleAddedReducer, HoleUpdatedReducer, UpdateSignReducer);
}

}  // namespace Borea

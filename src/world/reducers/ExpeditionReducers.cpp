/*
 * Runs the fighting side of the world: areas hold pending respawns, enemies take damage and change
 * state, and objectives are counted along the way. A fatal hit counts for the expedition objective
 * in the damage reducer, whereas the quest hears of the kill through the area update that adds the
 * respawn. Dead enemies stay in the world until a separate action removes them. An expedition can
 * also be completed outright, which copies the level's objectives in as results and adjusts what
 * the character carries.
 */
#include "world/reducers/ExpeditionReducers.h"

#include <algorithm>

#include "base/Guid.h"
#include "base/Text.h"
#include "model/actions/ExpeditionActions.h"
#include "model/actions/ObjectActions.h"
#include "world/reducers/QuestProgress.h"
#include "world/reducers/Reducing.h"

namespace Borea {
namespace {

// Fills both placeholders of one shared message, so callers pass their own name and the kind of
// record as a single text.
Shared<World> NotFound(const Shared<World>& world, const IReducerContext& context, std::string_view what,
                       const std::string& id) {
    return Skip(world, context, "{0} {1} not founding. Skipping...", what, id);
}

// Looks up the configured entry by its id, not by its enemy type. The result is null for an
// unknown id, and callers have to allow for that.
Shared<EnemyEntry> KindOf(const std::string& typeId, const IReducerContext& context) {
    return FirstOrDefault(OrBlank(context.Params().Enemies).Entries, HasId(typeId));
}

Shared<World> AddEnemyAreaReducer(const Shared<World>& world, const EnemyAreaAdded& action,
                                  const IReducerContext& context) {
    // A new area starts without pending respawns; they come in with the kills.
    return AddRecord(world, &World::EnemyAreas, Share(EnemyArea{action.Id, List<EnemyAreaIndex>::Empty()}), context,
                     "[AddEnemyAreaReducer] Emitter area {0} already exists. Skipping...");
}

Shared<World> RemoveEnemyAreaReducer(const Shared<World>& world, const EnemyAreaRemoved& action,
                                     const IReducerContext& context) {
    if (!Any(world->EnemyAreas, HasId(action.Id))) {
        return NotFound(world, context, "[RemoveEnemyAreaReducer] Enemy area", action.Id);
    }
    World::Builder next{*world};
    // The enemies of the area go together with it, so none is left pointing to an area that is
    // gone.
    next.Enemies = world->Enemies.Without(Where(&Enemy::AreaId, action.Id));
    next.EnemyAreas = world->EnemyAreas.Without(HasId(action.Id));
    return next.Build();
}

// Raises the counter for one enemy type by one. A type without a counter starts from a blank one,
// so its first entry holds 1; a counter of 3 becomes 4.
Shared<Character> WithOneMoreEnemy(const Shared<Character>& character, EnemyType type) {
    const List<EnemyIndex>& counters = OrBlank(character).Enemies;
    const auto ofType = Where(&EnemyIndex::Type, type);
    const EnemyIndex raised{type, OrBlank(FirstOrDefault(counters, ofType)).Amount + 1};
    return With(character, &Character::Enemies, ReplacingOrAdding(counters, ofType, Share(raised)));
}

/// A kill adds a pending respawn and counts for the quest. Taking the respawn removes that very instance.
Shared<World> UpdateEnemyAreaReducer(const Shared<World>& world, const EnemyAreaUpdated& action,
                                     const IReducerContext& context) {
    const Shared<EnemyArea> area = FirstOrDefault(world->EnemyAreas, HasId(action.AreaId));
    if (!area) return NotFound(world, context, "[UpdateEnemyAreaReducer] Enemy area", action.AreaId);
    // The action's index carries only a type id, so the enemy type that the quest and the counters
    // use is looked up in the parameters.
    const EnemyType type = OrBlank(KindOf(action.Index->TypeId, context)).Type;

    World::Builder next{*world};
    EnemyArea::Builder nextArea{*area};
    if (action.UpdateType == UpdateType::Add) {
        nextArea.Indices = area->Indices.With(action.Index);
        next.Journal = QuestProgress{*world, context.Params()}.OnEnemySlain(type);
    } else {
        nextArea.Indices = area->Indices.Without([&](const auto& index) { return index == action.Index; });
        // The character's own counter rises here, when the respawn is taken, and not at the kill.
        next.Character = WithOneMoreEnemy(world->Character, type);
    }
    next.EnemyAreas = Replacing(world->EnemyAreas, nextArea.Build());
    return next.Build();
}

Shared<World> AddEnemyReducer(const Shared<World>& world, const EnemyAdded& action, const IReducerContext& context) {
    const Shared<EnemyEntry> kind = KindOf(action.TypeId, context);
    // The type id followed by a fresh GUID tells apart several enemies of one type, which is why
    // no check for an existing id is made. A type without a configured entry gets 1 health and
    // dies from the first point of damage.
    const Enemy enemy{.Id = Format("{0}-{1}", action.TypeId, Guid::NewGuid()),
                      .TypeId = action.TypeId,
                      .AreaId = action.AreaId,
                      .Type = action.EnemyType,
                      .State = EnemyState::Idle,
                      .Health = kind ? kind->Health : 1};
    return With(world, &World::Enemies, world->Enemies.With(Share(enemy)));
}

Shared<World> RemoveEnemyReducer(const Shared<World>& world, const EnemyRemoved& action,
                                 const IReducerContext& context) {
    if (!world->FindEnemy(action.Id)) return NotFound(world, context, "[RemoveEnemyReducer] Enemy", action.Id);
    return With(world, &World::Enemies, world->Enemies.Without(HasId(action.Id)));
}

// Picks the state from the health that is left after the hit, so the caller must lower the health
// first. Death wins over escape, and escape wins over attack.
EnemyState StateAfterHit(const Enemy& enemy, const EnemyEntry& entry) {
    // This has to come before the escape check, since a health of zero would also lie below an
    // escape threshold. An enemy that is already dead stays dead whatever its health.
    if (enemy.Health <= 0 || enemy.State == EnemyState::Death) return EnemyState::Death;
    // The threshold itself counts: with an escape health of 20, an enemy flees at 20 but not at
    // 21.
    if (const EnemyEscape escape = entry.Escape(); escape.Enabled && enemy.Health <= escape.Health) {
        return EnemyState::Escape;
    }
    return entry.Attack().Enabled ? EnemyState::Attack : EnemyState::Idle;
}

/// Every enemy of a type reacts as the first configured kind of that type does.
Shared<World> UpdateEnemyDamageReducer(const Shared<World>& world, const EnemyDamageUpdated& action,
                                       const IReducerContext& context) {
    const Shared<Enemy> enemy = world->FindEnemy(action.Id);
    if (!enemy) return NotFound(world, context, "[UpdateEnemyDamageReducer] Enemy", action.Id);
    const auto entry = First(OrBlank(context.Params().Enemies).Entries, Where(&EnemyEntry::Type, enemy->Type));

    Enemy::Builder hit{*enemy};
    // Damage beyond the remaining health is lost: 5 health and 8 damage leave 0, not -3.
    hit.Health = std::max(0, enemy->Health - action.Damage);
    hit.State = StateAfterHit(hit, *entry);

    World::Builder next{*world};
    next.Enemies = Replacing(world->Enemies, hit.Build());
    // Only a hit that ends in death counts for the objective, and it counts as one enemy of that
    // type.
    if (hit.State == EnemyState::Death) CountObjective(next, Slayable{enemy->Type, 1});
    return next.Build();
}

Shared<World> UpdateEnemyStateReducer(const Shared<World>& world, const EnemyStateUpdated& action,
                                      const IReducerContext& context) {
    const Shared<Enemy> enemy = world->FindEnemy(action.Id);
    if (!enemy) return NotFound(world, context, "[UpdateEnemyReducer] Enemy", action.Id);
    // The state is taken over as sent; the rules for death and escape apply only when damage is
    // dealt.
    return UpdateRecord(world, &World::Enemies, With(enemy, &Enemy::State, action.State));
}

Shared<World> UpdateEnemyPoiseReducer(const Shared<World>& world, const EnemyPoiseUpdated& action,
                                      const IReducerContext& context) {
    const Shared<Enemy> enemy = world->FindEnemy(action.Id);
    if (!enemy) return NotFound(world, context, "[UpdateEnemyPoiseReducer] Enemy", action.Id);
    return UpdateRecord(world, &World::Enemies, With(enemy, &Enemy::PoiseIndex, action.Index));
}

Shared<World> UnblockBlockerReducer(const Shared<World>& world, const BlockerUnblocked& action,
                                    const IReducerContext&) {
    // Blockers matter only in a temporary world with a running expedition. Elsewhere the same
    // world comes back without a message.
    if (world->Type != WorldType::Temporary || !world->Expedition) return world;
    World::Builder next{*world};
    // Lower case makes the count independent of how the action spells the type.
    CountObjective(next, Blockerable{ToLowerAscii(action.BlockerType), 1});
    return next.Build();
}

/// Exactly what the level asks to collect, less what it uses up.
List<Collectable> CarriedAfter(const ExpeditionLevel& level, List<Collectable> carried) {
    for (const auto& objective : WithoutAbsent(level.CollectObjectives)) {
        // The objective replaces the carried amount and is not added to it. With 7 carried, 5 to
        // collect and 2 required, the entry becomes 5 and then 3. Kinds that the level does not
        // mention stay as they are.
        carried = ReplacingOrAdding(carried, Where(&Collectable::Type, objective->Type), objective);
    }
    CompositeCollectable left{carried};
    for (const auto& item : level.Required) {
        // A requirement may have no collectable, in which case it uses nothing up.
        if (item->Collectable) left = left.Decrease(*item->Collectable);
    }
    return left.Collectables();
}

/// Fills the running expedition as if every objective had been met.
Shared<World> CompleteExpeditionReducer(const Shared<World>& world, const ExpeditionCompleted& action,
                                        const IReducerContext& context) {
    if (!world->Expedition) {
        return Skip(world, context, "[CompleteExpeditionReducer]: Expedition has not been found. Skipping...");
    }
    const ExpeditionLevel& level = *action.Level;
    // Copying the running expedition keeps its other fields; only the five lists of results are
    // overwritten.
    Expedition::Builder expedition{*world->Expedition};
    expedition.Collects = level.CollectObjectives;
    expedition.Destroys = level.DestroyObjectives;
    expedition.Slays = level.SlayObjectives;
    expedition.Rescues = level.ResqueObjectives;
    expedition.Blockers = level.BlockerableObjectives;
    // The amounts come from the character's inventory alone. The result is used twice below, so
    // that the quest sees exactly what the character ends up with.
    const List<Collectable> carried = CarriedAfter(level, InventorySafe(*world, InventoryType::Character));

    World::Builder next{*world};
    next.Expedition = expedition.Build();
    next.Character = With(world->Character, &Character::Collectables, carried);
    // The quest gets the carried items as an argument because its own starting point is still the
    // world before completion.
    next.Journal = QuestProgress{*world, context.Params()}.OnExpeditionCompleted(carried);
    return next.Build();
}

}  // namespace

void RegisterExpeditionReducers(ReducerRegistry& registry) {
    registry.Add(AddEnemyAreaReducer, RemoveEnemyAreaReducer, UpdateEnemyAreaReducer);
    registry.Add(AddEnemyReducer, RemoveEnemyReducer, UpdateEnemyDamageReducer, UpdateEnemyStateReducer,
                 UpdateEnemyPoiseReducer);
    registry.Add(UnblockBlockerReducer, CompleteExpeditionReducer);
}

}  // namespace Borea

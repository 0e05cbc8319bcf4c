/*
 * Draws collection pieces by weighted chance inside iterations whose limits for each kind are
 * fixed when they start. GenerateCollectionsParts loops: pick by weight, dispatch the drop, start
 * a new iteration if the old one is used up, recompute the weights. Progress lives in the world's
 * Collections record and changes through dispatched actions, while the weights are held here and
 * derived from that record. RefreshWeights must therefore follow each such dispatch, or the next
 * pick would use outdated limits and counts.
 */
#include "activities/collections/CollectionsService.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Sequences.h"
#include "framework/params/IParamsService.h"
#include "model/actions/CharacterActions.h"
#include "model/actions/SideActivityActions.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/CollectionsQuery.h"
#include "model/quests/JournalQuery.h"
#include "model/world/World.h"

namespace Borea {
namespace {

const BaseValuesWrapper& Tuning(const ParamsWrapper& params) {
    return OrBlank(OrBlank(params.Values).Default);
}

const List<CollectionsValue>& CollectionsOf(const ParamsWrapper& params) {
    // Static because the function returns a reference, which a local empty list would leave
    // dangling.
    static const List<CollectionsValue> none = List<CollectionsValue>::Empty();
    return params.Collections ? params.Collections->Values : none;
}

Shared<CollectionsValue> FindCollection(const ParamsWrapper& params, const std::string& id) {
    return FirstOrDefault(CollectionsOf(params),
                          [&](const Shared<CollectionsValue>& value) { return value->Id == id; });
}

int AmountOf(const List<Collectable>& collectables, CollectableType type) {
    return CompositeCollectable{collectables}.Safe(type);
}

bool HasEntry(const List<Collectable>& collectables, CollectableType type) {
    return Any(collectables, [type](const Shared<Collectable>& entry) { return entry->Type == type; });
}

}  // namespace

Task<> CollectionsService::InitializeAsync() {
    if (_initialized) co_return;
    const Shared<ParamsWrapper> params = CurrentParams();
    for (const auto& collection : CollectionsOf(*params)) {
        for (const auto& piece : collection->RequiredCollectables) {
            const auto known = [&](const WeightCollectable& weight) { return weight.Type == piece->Type; };
            // A kind that several collections require gets a single weight, placed where it first
            // appears; a duplicate would double its chance in GetRandomReward.
            if (!Any(_collectableWeights, known)) _collectableWeights.push_back({piece->Type, 1});
        }
    }
    _initialized = true;
}

bool CollectionsService::RequiredInCollections(CollectableType type, const ParamsWrapper& params) {
    // The Borea:: prefix picks the free function; without it the name would resolve to this
    // member, which would call itself without end.
    return Borea::RequiredInCollections(type, params);
}

Shared<ParamsWrapper> CollectionsService::CurrentParams() const {
    return _params.Current<ParamsWrapper>();
}

bool CollectionsService::HolesUnlocked(const World& world) const {
    const Shared<ParamsWrapper> params = CurrentParams();
    return IsQuestCompleted(world.Journal, params, Tuning(*params).ArchaeologicalHolesEnableAfterQuestId);
}

// A request can run across the end of an iteration: with 2 opens left and a count of 5, the first
// 2 pieces finish the old iteration and the rest come from what follows. Fewer than count pieces
// come back only when there are no weights.
List<Collectable> CollectionsService::GenerateCollectionsParts(int count, IStore<World>& store) {
    if (!store.State()->Collections) {
        StartNextIteration(store);
        RefreshWeights(store);
    }
    std::vector<Shared<Collectable>> parts;
    for (int i = 0; i < count && !_collectableWeights.empty(); ++i) {
        const Shared<Collectable> part = Collectable::Of(GetRandomReward().Type, 1);
        parts.push_back(part);
        // The drop has to be in the world first, since both the opens left and the weights are
        // computed from the recorded drops.
        store.Dispatch(CollectionItemAdded{part});
        // At or below zero, so that a shorter iteration in a new configuration still ends.
        if (GetOpensLeftCount(store) <= 0) StartNextIteration(store);
        RefreshWeights(store);
    }
    return List<Collectable>(std::move(parts));
}

int CollectionsService::GetOpensCount(const IStore<World>& store) const {
    const Shared<World> world = store.State();
    if (!world || !world->Collections) return 0;
    // Adds amounts and not entries, so entries of 3 and 1 count as 4 opens.
    return Sum(world->Collections->IterationUserDrops, [](const Shared<Collectable>& drop) { return drop->Amount; });
}

int CollectionsService::GetOpensLeftCount(const IStore<World>& store) const {
    return Tuning(*CurrentParams()).CollectionsOpensForCompletion - GetOpensCount(store);
}

CollectableType CollectionsService::FindRareType(const std::string& collectionId, const IStore<World>& store) const {
    const Shared<World> world = store.State();
    if (!world || !world->Collections) return CollectableType::None;
    const auto rare =
        FirstOrDefault(world->Collections->CollectionRares, Where(&CollectionRares::CollectionId, collectionId));
    return rare ? rare->CollectableType : CollectableType::None;
}

// Narrows the limits of the whole iteration to the kinds this collection requires. A kind shared
// with another collection stays in with its full limit.
List<Collectable> CollectionsService::GetIterationDropsLimits(const std::string& id, const IStore<World>& store) const {
    const Shared<World> world = store.State();
    const Shared<CollectionsValue> collection = FindCollection(*CurrentParams(), id);
    if (!world || !world->Collections || !collection) return List<Collectable>::Empty();
    return List<Collectable>(Filter(world->Collections->IterationDropsLimits, [&](const Shared<Collectable>& limit) {
        return HasEntry(collection->RequiredCollectables, limit->Type);
    }));
}

// Lays the weights end to end in shuffled order and returns the one in whose span a random point
// falls. With the order 1, 1, 2 and a random value of 0.5 the threshold is 2, which the running
// sum reaches at the second weight. The list must not be empty; GenerateCollectionsParts checks
// that before each call.
const CollectionsService::WeightCollectable& CollectionsService::GetRandomReward() const {
    // Shuffling pointers keeps the member list in its order, and the returned reference points
    // into that list, not into a local copy.
    std::vector<const WeightCollectable*> pointers;
    for (const WeightCollectable& weight : _collectableWeights) pointers.push_back(&weight);
    const std::vector<const WeightCollectable*> shuffled = Shuffle(pointers);

    float total = 0;
    for (const WeightCollectable* weight : shuffled) total += weight->Weight;
    const float threshold = total * SharedRandom::Value();
    float running = 0;
    for (const WeightCollectable* weight : shuffled) {
        running += weight->Weight;
        if (threshold <= running) return *weight;
    }
    _logger.Error("[CollectionsService]: Random reward is null. Returning random as fallback");
    return *PickRandom(shuffled);
}

void CollectionsService::StartNextIteration(IStore<World>& store) {
    // Goes first because the world is read afterwards, and GenerateNextIterationDrop looks up the
    // rare kinds in it.
    store.Dispatch(CollectionsRareTypeUpdate{});
    const Shared<ParamsWrapper> params = CurrentParams();
    const List<CollectionsValue>& collections = CollectionsOf(*params);
    const Shared<World> world = store.State();
    const bool tutorialDone = world->Collections && world->Collections->TutorialDropsCompleted;
    const Shared<CollectionsValue> target = tutorialDone ? PickRandom(collections) : FirstOrDefault(collections);
    const std::string targetId = target ? target->Id : std::string();
    store.Dispatch(CollectionNextIteration{targetId, GenerateNextIterationDrop(targetId, store)});
}

// Builds the limits from three sources: all that the target requires, a rare entry for each other
// collection, and random ordinary pieces for the rest. With 20 opens, 12 target pieces and 2 from
// the other rares, 6 filler pieces are added.
List<Collectable> CollectionsService::GenerateNextIterationDrop(const std::string& targetId,
                                                                const IStore<World>& store) const {
    const Shared<World> world = store.State();
    if (!world || !world->Collections) return List<Collectable>::Empty();
    const Shared<ParamsWrapper> params = CurrentParams();
    const List<CollectionsValue>& collections = CollectionsOf(*params);
    const CompositeCollectable holdings = CombinedInventory(*world);

    std::vector<Collectable> entries;
    const Shared<CollectionsValue> target = FindCollection(*params, targetId);
    if (target) {
        for (const auto& piece : target->RequiredCollectables) entries.push_back(*piece);
    }
    for (const auto& collection : collections) {
        if (collection == target) continue;
        const CollectableType rare = FindRareType(collection->Id, store);
        const int required = AmountOf(collection->RequiredCollectables, rare);
        // Short of one, so that another collection's rare piece is never finished by chance.
        entries.emplace_back(rare, holdings.Safe(rare) < required - 1 ? required - 1 : 0);
    }

    int filler = Tuning(*params).CollectionsOpensForCompletion;
    // Zero or less when the fixed entries already use up the opens; the filler loop below then
    // adds nothing.
    for (const Collectable& entry : entries) filler -= entry.Amount;
    std::vector<CollectableType> pool;
    for (const auto& collection : collections) {
        const CollectableType rare = FindRareType(collection->Id, store);
        for (const auto& piece : collection->RequiredCollectables) {
            // Each listed piece adds its kind once, whatever the amount required, so a kind listed
            // by two collections is twice as likely to be picked as filler.
            if (piece->Type != rare) pool.push_back(piece->Type);
        }
    }
    for (int i = 0; i < filler && !pool.empty(); ++i) entries.emplace_back(PickRandom(pool), 1);

    // Grouped by kind in the order of first appearance; a limit of 0 stays a limit.
    CompositeCollectable limits;
    for (const Collectable& entry : entries) limits = limits.Increase(entry);
    return limits.Collectables();
}

// Rebuilds the weights in passes, where a later one can overrule an earlier one. The passes that
// set weights to 0 have to come after the boost, or it would bring a barred rare kind back into
// the draw.
void CollectionsService::RefreshWeights(const IStore<World>& store) {
    for (WeightCollectable& weight : _collectableWeights) weight.Weight = 1;
    const Shared<World> world = store.State();
    if (!world || !world->Collections) return;
    const Collections& collections = *world->Collections;
    const Shared<ParamsWrapper> params = CurrentParams();

    const std::string& targetId = collections.TargetCollectionId;
    const List<Collectable> limits = GetIterationDropsLimits(targetId, store);
    const CollectableType rare = FindRareType(targetId, store);
    const int rareLimit = AmountOf(limits, rare);
    const int rareDropped = AmountOf(collections.IterationUserDrops, rare);
    const int left = GetOpensLeftCount(store);

    const float factor = Tuning(*params).CollectionsOpensBoostFactor;
    for (WeightCollectable& weight : _collectableWeights) {
        // Only the last rare piece within its limit is boosted, and more strongly as the opens run
        // out. With a limit of 3, 2 dropped and a factor of 2, the weight is 1 at 6 opens left and
        // 6 at 1 left. The test of left also prevents a division by zero.
        if (weight.Type == rare && rareLimit - rareDropped == 1 && left > 0) {
            weight.Weight = factor * (static_cast<float>(rareLimit) / static_cast<float>(left));
        }
    }

    if (!collections.TutorialDropsCompleted) {
        const Shared<CollectionsValue> target = FindCollection(*params, targetId);
        const List<Collectable> required = target ? target->RequiredCollectables : List<Collectable>::Empty();
        for (WeightCollectable& weight : _collectableWeights) {
            if (!HasEntry(limits, weight.Type)) {
                weight.Weight = 0;
                continue;
            }
            const int missing = AmountOf(required, weight.Type) - AmountOf(collections.IterationUserDrops, weight.Type);
            // The rare kind stops one piece early: with 3 required and 2 dropped, 1 is missing,
            // which bars the rare kind but still lets an ordinary one drop.
            if (weight.Type == rare ? missing < 2 : missing <= 0) weight.Weight = 0;
        }
    }

    for (const auto& limit : collections.IterationDropsLimits) {
        // A limit of 0 counts as reached before the first drop, because 0 < 0 is false, so its
        // kind is barred from the start.
        if (AmountOf(collections.IterationUserDrops, limit->Type) < limit->Amount) continue;
        for (WeightCollectable& weight : _collectableWeights) {
            if (weight.Type == limit->Type) weight.Weight = 0;
        }
    }
    for (WeightCollectable& weight : _collectableWeights) {
        if (!HasEntry(collections.IterationDropsLimits, weight.Type)) weight.Weight = 0;
    }

    // The weights stay at 0 after the message. GetRandomReward then compares 0 with 0 and returns
    // the first entry of its shuffled list, so a draw still yields a piece.
    if (All(_collectableWeights, [](const WeightCollectable& weight) { return weight.Weight == 0; })) {
        _logger.Error("[CollectionsService]: Something wrong with limit. All weights are zero");
    }
}

std::string CollectionsService::CollectDebugText(IStore<World>& store) const {
    const Shared<World> world = store.State();
    const Shared<Borea::Collections> collections = world ? world->Collections : nullptr;
    std::string text = "Iteration Data (for full collection):";
    text += "\nTarget - " + (collections ? collections->TargetCollectionId : std::string());
    text += Format("\nOpens Left - {0}", GetOpensLeftCount(store));
    text += Format("\nOpens Performed - {0}", GetOpensCount(store));
    text += "\n\n\nRare types:";
    for (const auto& collection : CollectionsOf(*CurrentParams())) {
        const CollectableType rare = FindRareType(collection->Id, store);
        text += Format("\n Rare= {0}", rare == CollectableType::None ? std::string() : NameOf(rare));
    }
    text += "\n\n\nDrops:";
    if (collections) {
        for (const auto& limit : collections->IterationDropsLimits) {
            text += Format("\n  Type= {0} Amount= {1}", NameOf(limit->Type), limit->Amount);
        }
    }
    text += "\n\n\nCurrent weights:";
    for (const WeightCollectable& weight : _collectableWeights) {
        text += Format("\n  Type= {0},   ", NameOf(weight.Type)) + Format("Weight= {0}", weight.Weight);
    }
    return text;
}

void CollectionsService::DebugRefreshIteration(IStore<World>& store) {
    StartNextIteration(store);
    RefreshWeights(store);
}

void CollectionsService::DebugPerformIteration(IStore<World>& store, std::string& log) {
    // The count is fixed before the first draw. The last piece uses up the iteration, so the next
    // one has already started when the inventories are updated.
    const List<Collectable> parts = GenerateCollectionsParts(GetOpensLeftCount(store), store);
    log = "Rewards:\n";
    for (const auto& part : parts) log += Format("\nType={0} Amount={1}", NameOf(part->Type), part->Amount);

    std::vector<InventoryType> order;
    std::vector<CompositeCollectable> groups;
    for (const auto& part : parts) {
        const InventoryType inventory = AsInventoryType(part->Type);
        const int index = IndexOf(order, inventory);
        if (index < 0) {
            order.push_back(inventory);
            groups.emplace_back();
        }
        // The same index in order and groups gives an inventory and its pieces; an inventory seen
        // for the first time was just appended, so its group is the last.
        CompositeCollectable& group = groups[index < 0 ? groups.size() - 1 : index];
        group = group.Increase(*part);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        store.Dispatch(
            InventoryUpdated{order[i], UpdateType::Add, ResourceSourceType::Collections, groups[i].Collectables()});
    }
}

}  // namespace Borea

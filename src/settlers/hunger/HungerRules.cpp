/*
 * Decides how many settlers should hold a food order, who gets the next ones and what they ask
 * for. PickCustomers compares the orders wanted at the current food value with those already open
 * and picks settlers for the difference. DrawOrder then finds the table row for the current quest
 * position, shifts its probabilities away from what is already in demand and rolls the goods.
 * Nothing here changes the world: the functions read the records they are given and return new
 * values.
 */
#include "settlers/hunger/HungerRules.h"

#include "base/Random.h"
#include "base/Sequences.h"
#include "model/common/RecordChanges.h"
#include "model/quests/JournalQuery.h"
#include "settlers/NpcRules.h"

namespace Borea::HungerRules {
namespace {

using Requests = std::vector<CounterRequestValue>;

/// The most wanted good keeps this share of its probability for each kind that is on order.
constexpr float MostExistsProbabilityMultiplier = 0.5f;

/// Beyond the table, and after the quest line, the last stretch holds.
Shared<CounterOrders> OrdersOfActiveQuest(const World& world, const ParamsWrapper& params) {
    const List<CounterOrders>& table = OrBlank(params.Counter).Orders;
    const int position = JournalQuery(world.Journal, params).Index();
    const auto covering =
        FirstOrDefault(table, [&](const auto& row) { return OrBlank(row->IndexRange).Contains(position); });
    // When no range contains the position, the row whose range reaches furthest is used. An empty
    // table gives null, which DrawOrder turns into no order.
    return covering ? covering
                    : LastOrDefault(OrderBy(table, [](const auto& row) { return OrBlank(row->IndexRange).Max; }));
}

/// One entry for each request of each open order.
std::vector<CollectableType> OrderedGoods(const World& world, const ParamsWrapper& params) {
    return FlatMap(Eaters(world, params),
                   [](const Shared<Npc>& npc) { return Map(OrBlank(npc->Order).Requests, &Collectable::Type); });
}

/// One row by its probability. What the probabilities leave of 1 is the chance of an order for everything.
Requests Roll(const Requests& rows) {
    // With probabilities 0.5 and 0.3, a roll of 0.6 passes the first sum of 0.5 and stops at 0.8,
    // so the second row is ordered. A roll of 0.9 passes both, and the order asks for both goods.
    const float roll = SharedRandom::Value();
    float sum = 0;
    for (const CounterRequestValue& row : rows) {
        sum += row.Probability;
        if (roll < sum) return {row};
    }
    return rows;
}

}  // namespace

std::vector<Shared<Npc>> Eaters(const World& world, const ParamsWrapper& params) {
    return Filter(world.Npc, [&](const Shared<Npc>& npc) {
        const auto eats = [&](const Shared<NpcEntry>& entry) { return entry->Type == npc->Type && entry->Hungry; };
        return npc->Locality == LocalityType::Home && npc->State > NpcState::Delivered &&
               npc->State < NpcState::Hidden && Any(OrBlank(params.Npc).Entries, eats);
    });
}

int WantedOrders(float value, int eaters) {
    // Each eater stands for an equal share of the bar. With 5 eaters a share is 0.2, so at a value
    // of 0.5 the result is 0.5 / 0.2 = 2.5, rounded down to 2 orders. At 0 the count is returned
    // directly and does not depend on rounding.
    return value <= 0 ? eaters : FloorToInt((1 - value) / (1 / static_cast<float>(eaters)));
}

std::vector<Shared<Npc>> PickCustomers(const World& world, const ParamsWrapper& params, DateTime now) {
    const auto eaters = Eaters(world, params);
    if (eaters.empty()) return {};
    const float value = OrBlank(world.Hunger).Value;
    const int open = CountIf(eaters, [](const Shared<Npc>& npc) { return bool(npc->Order); });
    // This is negative when the town has been fed since the orders were given. Open orders are not
    // withdrawn then; there are just no new ones.
    const int missing = WantedOrders(value, static_cast<int>(eaters.size())) - open;
    if (missing <= 0) return {};

    const bool isSevere = value <= params.Values->Default->SevereHungerThreshold;
    const auto candidates = Filter(eaters, [&](const Shared<Npc>& npc) {
        // Other kinds count as eaters above even while they may not be picked, so fewer settlers
        // than are missing may come out of this.
        return !npc->Order && npc->NextOrderAt <= now && (isSevere || npc->Type == NpcType::Villager);
    });
    return Take(Shuffle(candidates), missing);
}

bool IsCornBroken(const World& world) {
    return OrBlank(FirstBuildingOfType(world, BuildingType::CornEmitter)).State == BuildingState::Broken;
}

Requests RegenerateProbabilities(Requests requests, const std::vector<CollectableType>& ordered) {
    const auto demand = [&](CollectableType type) { return std::ranges::count(ordered, type); };
    const std::vector<CollectableType> kinds = OrderByDescending(Distinct(ordered), demand);
    // The kinds are sorted by demand, so equal ends mean that all are wanted equally, or that
    // there is just one kind. There is nothing to balance then.
    if (kinds.empty() || demand(kinds.front()) == demand(kinds.back())) return requests;

    const Requests unwanted = Filter(requests, [&](const CounterRequestValue& row) { return demand(row.Type) == 0; });
    const CollectableType leastWanted = unwanted.empty() ? kinds.back() : PickRandom(unwanted).Type;
    const auto most = std::ranges::find(requests, kinds.front(), &CounterRequestValue::Type);
    const auto least = std::ranges::find(requests, leastWanted, &CounterRequestValue::Type);
    // Open orders may ask for goods that this row does not offer, so either search can come up
    // empty.
    if (most == requests.end() || least == requests.end()) return requests;

    // With A 0.6, B 0.3, C 0.1 and open orders for A, A and B, there are two kinds and C is
    // unwanted. A keeps 0.6 * 0.25 = 0.15 and C rises by 0.45 to 0.55. The sum stays the same, and
    // with it the chance that Roll orders everything.
    const float kept = most->Probability * std::pow(MostExistsProbabilityMultiplier, static_cast<float>(kinds.size()));
    least->Probability += most->Probability - kept;
    most->Probability = kept;
    return requests;
}

Shared<NpcOrderIndex> DrawOrder(const World& world, const ParamsWrapper& params) {
    const Shared<CounterOrders> entry = OrdersOfActiveQuest(world, params);
    if (!entry) return nullptr;

    Requests rows = ToVector(entry->Requests());
    if (IsCornBroken(world)) std::erase_if(rows, Where(&CounterRequestValue::Type, CollectableType::Corn));
    // An order for nothing could never be served, and would block the counter.
    if (rows.empty()) return nullptr;
    // A single row is ordered without a roll, whatever its probability.
    if (rows.size() > 1)
        rows = Roll(entry->DecreaseEnabled ? RegenerateProbabilities(rows, OrderedGoods(world, params)) : rows);

    const auto request = [](const CounterRequestValue& row) { return Collectable::Of(row.Type, row.Count); };
    // The amount of each reward is drawn anew for every order. All rewards of the table row are
    // given, whichever goods were rolled.
    const auto reward = [](const CounterRewardsValue& row) { return Collectable::Of(row.Type, row.Range->Random()); };
    return Share(NpcOrderIndex{.Requests = Map(rows, request), .Rewards = Map(entry->Rewards(), reward)});
}

}  // namespace Borea::HungerRules

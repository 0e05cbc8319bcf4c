#pragma once

#include <vector>

#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

// Who orders food, and what.
namespace Borea::HungerRules {

/// Those about in the home town whose kind eats.
std::vector<Shared<Npc>> Eaters(const World& world, const ParamsWrapper& params);
/// How many of that many eaters should hold an order when the town is that well fed.
int WantedOrders(float value, int eaters);
/// Those who get an order now, in a random order. Only villagers do until the hunger is severe.
std::vector<Shared<Npc>> PickCustomers(const World& world, const ParamsWrapper& params, DateTime now);

bool IsCornBroken(const World& world);
/// Moves probability from what most open orders ask for to what none or the fewest do.
std::vector<CounterRequestValue> RegenerateProbabilities(std::vector<CounterRequestValue> requests,
                                                         const std::vector<CollectableType>& ordered);
/// A new order for this point of the quest line; none when there is nothing to ask for.
Shared<NpcOrderIndex> DrawOrder(const World& world, const ParamsWrapper& params);

}  // namespace Borea::HungerRules

#pragma once

#include <string>

#include "model/quests/QuestValue.h"

namespace Borea {

struct ParamsWrapper;
struct World;

/// How much of a quest is already done when it starts.
struct QuestHeadStart {
    bool Complete = false;
    /// The journal's progress text; empty for a quest that counts nothing.
    std::string Value;
};

/// What the world has of the quest's goal. No quest is not complete.
QuestHeadStart NextComplete(const Shared<World>& world, const ParamsWrapper& params, const Shared<QuestValue>& quest);

/// All that lies in the sinks of the factories that use the kind, and what went of it into the products on their piles.
List<Collectable> FactoryUsedCollectables(CollectableType type, const World& world, const ParamsWrapper& params);

/// The goods for sale that lie in the counter's sink.
List<Collectable> CounterUsedCollectables(const World& world, const ParamsWrapper& params);

}  // namespace Borea

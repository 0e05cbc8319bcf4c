#pragma once

#include "model/collectables/CompositeCollectable.h"
#include "model/quests/JournalQuery.h"

namespace Borea {

struct Properties;
struct Sink;
struct World;

/// All that the quest widget's rules read, as it is at one moment.
struct QuestFacts {
    Shared<Borea::World> World;
    Shared<ParamsWrapper> Params;
    Shared<Properties> User;
    /// Picked up, but not yet in the inventories.
    CompositeCollectable Added;
    /// Handed to a sink, but still in the inventories.
    CompositeCollectable Removed;
    /// The sinks that goods are flying to, as they will be afterwards.
    List<Sink> PendingSinks;
};

}  // namespace Borea

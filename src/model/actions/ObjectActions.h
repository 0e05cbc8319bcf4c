/*
 * Carries changes to sinks, sources, emitters, hurdles, obstacles and aufeises to the reducers.
 * Each record satisfies `ActionRecord` through its constexpr `Type`, so it can be passed where an
 * `IAction` is expected. Some records hold the whole new object and others just an id, so a
 * reducer for the latter must find the object in its state.
 */
#pragma once

#include <string>
#include <string_view>

#include "model/objects/Aufeis.h"
#include "model/objects/Emitter.h"
#include "model/objects/Hurdle.h"
#include "model/objects/Obstacle.h"
#include "model/objects/Sink.h"
#include "model/objects/Source.h"

// The actions that change the objects of the resource loop.
namespace Borea {

struct AufeisAdded {
    static constexpr std::string_view Type = "aufeisAdded";
    Shared<Borea::Aufeis> Aufeis;
    // Travels with the aufeis so that a single dispatch can bring both into the state.
    List<AufeisHurdle> Hurdles;
};

// Carries hurdles alone, without naming an aufeis beside them.
struct AufeisHurdleUpdated {
    static constexpr std::string_view Type = "aufeisHurdleUpdated";
    List<AufeisHurdle> Hurdles;
};

struct AufeisUpdated {
    static constexpr std::string_view Type = "aufeisUpdated";
    Shared<Borea::Aufeis> Aufeis;
    List<AufeisHurdle> Hurdles;
};

// Has no fields: the type is the whole message, and no single aufeis can be picked out.
struct AufeisesRemoved {
    static constexpr std::string_view Type = "aufeisesRemoved";
};

struct BlockerUnblocked {
    static constexpr std::string_view Type = "blockerUnblocked";
    // A string rather than an enum, so a misspelt value still compiles.
    std::string BlockerType;
};

struct EmitterAdded {
    static constexpr std::string_view Type = "emitterAdded";
    Shared<Borea::Emitter> Emitter;
};

struct EmitterUpdated {
    static constexpr std::string_view Type = "emitterUpdated";
    Shared<Borea::Emitter> Emitter;
};

struct HurdleAdded {
    static constexpr std::string_view Type = "hurdleAdded";
    Shared<Borea::Hurdle> Hurdle;
};

struct HurdleRemoved {
    static constexpr std::string_view Type = "hurdleRemoved";
    std::string Id;
};

struct HurdleUpdated {
    static constexpr std::string_view Type = "hurdleUpdated";
    Shared<Borea::Hurdle> Hurdle;
    List<std::string> Tags;
};

struct ObstacleAdded {
    static constexpr std::string_view Type = "obstacleAdded";
    Shared<Borea::Obstacle> Obstacle;
};

// Has the same payload as `ObstacleUpdated`, but is a separate type: `TryAs` for one gives null on
// the other, so each needs its own reducer.
struct ObstacleForceUpdated {
    static constexpr std::string_view Type = "obstacleForceUpdated";
    Shared<Borea::Obstacle> Obstacle;
};

struct ObstacleUpdated {
    static constexpr std::string_view Type = "obstacleUpdated";
    Shared<Borea::Obstacle> Obstacle;
};

struct SignUpdated {
    static constexpr std::string_view Type = "signUpdated";
    std::string Id;
    // A record made with just an id says that the sign is not available.
    bool Available = false;
};

struct SinkAdded {
    static constexpr std::string_view Type = "sinkAdded";
    Shared<Borea::Sink> Sink;
};

struct SinkCompleted {
    static constexpr std::string_view Type = "sinkCompleted";
    std::string Id;
};

// Carries the sink itself, where `HurdleRemoved` has just an id.
struct SinkRemoved {
    static constexpr std::string_view Type = "sinkRemoved";
    Shared<Borea::Sink> Sink;
};

struct SinkUnlocked {
    static constexpr std::string_view Type = "sinkUnlocked";
    std::string Id;
};

struct SinkUpdated {
    static constexpr std::string_view Type = "sinkUpdated";
    Shared<Borea::Sink> Sink;
};

struct SourceAdded {
    static constexpr std::string_view Type = "sourceAdded";
    Shared<Borea::Source> Source;
};

struct SourceUpdated {
    static constexpr std::string_view Type = "sourceUpdated";
    Shared<Borea::Source> Source;
};

struct TriggerCompleted {
    static constexpr std::string_view Type = "triggerCompleted";
    std::string Id;
};

}  // namespace Borea

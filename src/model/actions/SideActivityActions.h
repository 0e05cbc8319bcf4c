/*
 * Describes changes to collections, holes, the trader and the train as records for the reducers.
 * Those without fields work as bare signals, where the `Type` says it all. The others hold an id
 * or the objects concerned, which a reducer reads after `IAction` has been cast back to the
 * record.
 */
#pragma once

#include <string>
#include <string_view>

#include "model/activities/Hole.h"
#include "model/activities/Trader.h"
#include "model/activities/TraderValue.h"
#include "model/activities/Train.h"

// The actions that change trading, the train, holes and collections.
namespace Borea {

struct CollectionItemAdded {
    static constexpr std::string_view Type = "collectionItemAdded";
    Shared<Collectable> Item;
};

// Names its target and brings the drop limits along, so the reducer gets them from the action.
struct CollectionNextIteration {
    static constexpr std::string_view Type = "collectionNextIteration";
    std::string TargetId;
    List<Collectable> DropLimits;
};

// A signal without data: the rare type itself is not in the action.
struct CollectionsRareTypeUpdate {
    static constexpr std::string_view Type = "collectionsRareTypeUpdate";
};

struct HoleAdded {
    static constexpr std::string_view Type = "holeAdded";
    Shared<Borea::Hole> Hole;
};

struct HoleUpdated {
    static constexpr std::string_view Type = "holeUpdated";
    Shared<Borea::Hole> Hole;
};

struct TraderItemAdded {
    static constexpr std::string_view Type = "traderItemAdded";
    Shared<Borea::TradeItem> TradeItem;
    // Accompanies the item here, but not in the updated and removed records.
    Shared<Borea::TraderValue> TraderValue;
};

struct TraderItemRemoved {
    static constexpr std::string_view Type = "traderItemRemoved";
    Shared<Borea::TradeItem> TradeItem;
};

struct TraderItemUpdated {
    static constexpr std::string_view Type = "traderItemUpdated";
    Shared<Borea::TradeItem> TradeItem;
};

struct TraderUpdated {
    static constexpr std::string_view Type = "traderUpdated";
    Shared<Borea::Trader> Trader;
};

struct TrainRideFinished {
    static constexpr std::string_view Type = "trainRideFinished";
    std::string Id;
};

struct TrainRideStarted {
    static constexpr std::string_view Type = "trainRideStarted";
    std::string Id;
    int IterationIndex = 0;
    // Fixed by the sender when the ride starts and carried beside the ride's index.
    List<Collectable> CollectablesToReceive;
};

struct TrainRideUpdated {
    static constexpr std::string_view Type = "trainRideUpdated";
    Shared<TrainRideItem> TrainRide;
};

// Names no ride, unlike the started and finished records.
struct TrainRidesUnlock {
    static constexpr std::string_view Type = "trainRidesUnlock";
};

struct TrainUpdate {
    static constexpr std::string_view Type = "trainUpdate";
    Shared<Borea::Train> Train;
};

}  // namespace Borea

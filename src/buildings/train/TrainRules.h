#pragma once

#include <optional>
#include <vector>

#include "model/activities/TrainValue.h"
#include "model/objects/Sink.h"
#include "model/objects/Source.h"

namespace Borea {

struct ParamsWrapper;

/// The rules of train rides that hold without a scene.
namespace TrainRules {

/// The tier of a ride: the first, in configured order, whose range holds the ride's index.
Shared<TrainValue> FindTier(const ParamsWrapper& params, int rideIndex);

/// Seconds that a ride of that index takes; 0 without a tier, so that such a ride counts as over.
int RideSeconds(const ParamsWrapper& params, int rideIndex);

/// One of each kind in order, with an amount drawn from its range.
List<Collectable> DrawGoods(const List<RangeCollectable>& ranges);

/// Where goods of that kind go: the first pile that is empty of any kind, or already holds that kind.
Shared<Source> PileFor(const List<Source>& piles, CollectableType type);

/// The pile with the goods added to what it holds.
Shared<Source> Loaded(const Shared<Source>& pile, const Collectable& goods);

/// How full the wagon looks while it is loaded: half at first, whole when the sink is full.
float LoadShare(const Sink& sink);

/// The kind that each advert offers, in order; None for an advert that has no kind. They come from the first tier.
std::vector<CollectableType> AdvertKinds(const ParamsWrapper& params, int adverts);

/// Every kind that any tier brings back, once each, in order of first mention.
std::vector<CollectableType> KindsBroughtBack(const ParamsWrapper& params);

/// The first ride index, from 0 up, that no tier holds; none when the tiers cover every ride.
std::optional<int> FirstUncoveredRide(const ParamsWrapper& params);

}  // namespace TrainRules

}  // namespace Borea

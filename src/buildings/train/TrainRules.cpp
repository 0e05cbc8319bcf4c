/*
 * Answers questions about tiers, piles and loads from the arguments alone, without scene or store;
 * only DrawGoods involves chance. Questions about a ride's index go through FindTier, so
 * overlapping ranges are settled in one place, while the two lists of kinds read the tiers
 * directly.
 */
#include "buildings/train/TrainRules.h"

#include <algorithm>
#include <limits>

#include "base/Sequences.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"

namespace Borea::TrainRules {

namespace {

int SumOf(const List<Collectable>& goods) {
    return Sum(goods, [](const Shared<Collectable>& each) { return each->Amount; });
}

}  // namespace

Shared<TrainValue> FindTier(const ParamsWrapper& params, int rideIndex) {
    return FirstOrDefault(OrBlank(params.Train).Values, [rideIndex](const Shared<TrainValue>& tier) {
        // A tier without a range holds no ride. FirstUncoveredRide relies on this when it reads
        // the range of a tier found here.
        return tier->IterationIndexRange && tier->IterationIndexRange->Contains(rideIndex);
    });
}

int RideSeconds(const ParamsWrapper& params, int rideIndex) {
    const Shared<TrainValue> tier = FindTier(params, rideIndex);
    return tier ? tier->TrainTimeSeconds : 0;
}

List<Collectable> DrawGoods(const List<RangeCollectable>& ranges) {
    return Map(ranges, &RangeCollectable::GenerateRandomCollectable);
}

Shared<Source> PileFor(const List<Source>& piles, CollectableType type) {
    return FirstOrDefault(piles, [type](const Shared<Source>& pile) {
        // A pile with no value counts as empty, just like one of kind None.
        return !pile->Value || pile->Value->Type == CollectableType::None || pile->Value->Type == type;
    });
}

Shared<Source> Loaded(const Shared<Source>& pile, const Collectable& goods) {
    const int held = pile->Value ? pile->Value->Amount : 0;
    // The kind of the goods replaces that of the pile, so the pile should come from PileFor. A
    // pile of 3 that takes 4 more holds 7.
    return With(pile, &Source::Value, Collectable::Of(goods.Type, held + goods.Amount));
}

float LoadShare(const Sink& sink) {
    if (sink.Completed) return 1;
    const int current = sink.Current.IsPresent() ? SumOf(sink.Current) : 0;
    if (current == 0) return 0.5f;
    const int required = SumOf(sink.Required);
    // A sink that asks for nothing is full as soon as anything is in it.
    if (required <= 0) return 1;
    // Amounts are summed over all kinds. With 5 of 20 loaded this gives 0.5 + 0.5 * 5 / 20 =
    // 0.625.
    return 0.5f + 0.5f * static_cast<float>(current) / static_cast<float>(required);
}

std::vector<CollectableType> AdvertKinds(const ParamsWrapper& params, int adverts) {
    const List<TrainValue> tiers = OrBlank(params.Train).Values;
    const List<RangeCollectable> kinds = tiers.empty() ? List<RangeCollectable>{} : tiers[0]->ReceiveRangeCollectables;
    // A negative count gives an empty list. Kinds beyond the number of adverts are dropped by the
    // loop below.
    std::vector<CollectableType> result(std::max(adverts, 0), CollectableType::None);
    for (int i = 0; i < std::min(adverts, kinds.Count()); ++i) result[i] = kinds[i]->CollectableType;
    return result;
}

std::vector<CollectableType> KindsBroughtBack(const ParamsWrapper& params) {
    std::vector<CollectableType> kinds;
    for (const Shared<TrainValue>& tier : OrBlank(params.Train).Values) {
        for (const Shared<RangeCollectable>& range : tier->ReceiveRangeCollectables) {
            if (std::ranges::find(kinds, range->CollectableType) == kinds.end())
                kinds.push_back(range->CollectableType);
        }
    }
    return kinds;
}

std::optional<int> FirstUncoveredRide(const ParamsWrapper& params) {
    // Each step jumps past the end of the tier that holds the ride, so it takes at most one step for each tier.
    long long ride = 0;
    // The index is wider than int so that a tier ending at the largest int ends the loop instead
    // of overflowing. With tiers 0 to 4 and 5 to 9 the steps are 0, 5 and 10, and 10 is the
    // answer.
    while (ride <= std::numeric_limits<int>::max()) {
        const Shared<TrainValue> tier = FindTier(params, static_cast<int>(ride));
        if (!tier) return static_cast<int>(ride);
        ride = static_cast<long long>(tier->IterationIndexRange->Max) + 1;
    }
    return std::nullopt;
}

}  // namespace Borea::TrainRules

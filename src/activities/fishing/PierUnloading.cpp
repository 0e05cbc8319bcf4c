/*
 * Works out how many fish a boatload adds to the pier and how many units each fish takes from the
 * boat, from the arguments alone.
 */
#include "activities/fishing/PierUnloading.h"

#include <algorithm>
#include <cmath>

namespace Borea::PierUnloading {

Plan PlanOf(int units, float multiplier, int pierAmount, int maxAmount) {
    if (multiplier <= 0 || multiplier > static_cast<float>(units)) return {};
    if (pierAmount >= maxAmount) return {.Fish = 0, .Locks = true};
    const int worth = static_cast<int>(std::floor(static_cast<float>(units) / multiplier));
    // Only the free room is filled: 10 units at 2.5 are worth 4 fish, but with 3 of 5 on the pier,
    // min(7, 5) - 3 leaves 2.
    const int fish = std::min(worth + pierAmount, maxAmount) - pierAmount;
    if (fish < 1) return {};
    return {.Fish = fish, .Locks = pierAmount + fish >= maxAmount && fish < units};
}

int UnitsOfFish(float multiplier, int unitsAboard) {
    int units = 0;
    for (int j = 0; static_cast<float>(j) < multiplier; ++j) ++units;
    return std::clamp(units, 0, std::max(unitsAboard, 0));
}

}  // namespace Borea::PierUnloading

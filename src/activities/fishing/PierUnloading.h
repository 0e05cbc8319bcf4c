#pragma once

namespace Borea::PierUnloading {

/// What a stay in the pier's drop ring lands: `Fish` fish, and whether the pier is or becomes full before the boat is
/// empty, which shows the ring locked.
struct Plan {
    int Fish = 0;
    bool Locks = false;
};

/// With `units` of catch aboard, `multiplier` units to a fish, and `pierAmount` of `maxAmount` fish on the pier.
Plan PlanOf(int units, float multiplier, int pierAmount, int maxAmount);

/// The units that leave the boat for one fish: every whole or part multiple, so 3 for 2.5, and never more than are
/// aboard.
int UnitsOfFish(float multiplier, int unitsAboard);

}  // namespace Borea::PierUnloading

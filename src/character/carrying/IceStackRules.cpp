/*
 * Turns an amount of ice into a capped number of blocks, at once or as single units come and go.
 */
#include "character/carrying/IceStackRules.h"

#include <algorithm>

#include "base/Math.h"

namespace Borea {

int IceStackRules::BlocksFor(int carried) const {
    const auto units = static_cast<float>(carried);
    if (carried > 0 && units < RenderMultiplier) return 1;
    // With 5 units to a block and at most 10 blocks, 12 units show 3 and 60 show 10.
    return std::max(Base::CeilToInt(std::min(units / RenderMultiplier, static_cast<float>(RenderAmount))), 0);
}

bool IceStackRules::Joins(int carried, int blocks) const {
    const auto units = static_cast<float>(carried);
    if (carried >= 1 && blocks == 0) return true;
    return RenderMultiplier < units && std::fmod(units, RenderMultiplier) == 0 && blocks < RenderAmount;
}

bool IceStackRules::Leaves(int carried, int blocks) const {
    const auto units = static_cast<float>(carried);
    if (blocks < 2) return carried == 0 && blocks == 1;
    // Above the cap the stack stays full: with the same numbers, 50 left keeps the top block and
    // 45 drops it.
    return units < RenderMultiplier * static_cast<float>(RenderAmount) && std::fmod(units, RenderMultiplier) == 0;
}

}  // namespace Borea

/*
 * Formats the remaining time of a booster, counting negative input as zero.
 */
#include "commerce/boosters/BoosterFormat.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Math.h"

namespace Borea {

std::string FormatBoosterCountdown(float secondsLeft) {
    const int whole = std::max(0, TruncateToInt(secondsLeft));
    // 3725 seconds are 62 minutes and 5 seconds, shown as "2:05".
    return Format("{0}:{1:D2}", (whole / 60) % 60, whole % 60);
}

}  // namespace Borea

#pragma once

#include "model/collectables/Collectable.h"

namespace Borea {

struct ParamsWrapper;

/// What the amount costs in hard currency: at least 1, or 0 for a kind without an exchange rate.
int HardPriceOf(const Collectable& collectable, const ParamsWrapper& params);

/// What finishing a timer costs in hard currency: at least 1.
int HardPriceOfSkip(float remainingSeconds, const ParamsWrapper& params);

}  // namespace Borea

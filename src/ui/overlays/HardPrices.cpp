/*
 * Works out prices in hard currency from the params, for a collectable or for time left to skip.
 */
#include "ui/overlays/HardPrices.h"

#include "base/Math.h"
#include "base/Sequences.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {

int HardPriceOf(const Collectable& collectable, const ParamsWrapper& params) {
    const auto exchange =
        FirstOrDefault(params.Collectables->Exchanges, Where(&CollectableExchange::Type, collectable.Type));
    // A type without an exchange costs 0.
    return exchange ? RequiredHard(*exchange, collectable.Amount) : 0;
}

int HardPriceOfSkip(float remainingSeconds, const ParamsWrapper& params) {
    // Rounds up and charges at least 1: at 0.5 per second, 5 seconds cost 3, and 0 seconds cost 1.
    return std::max(1, CeilToInt(remainingSeconds * params.Values->Default->HardPerSecondSkip));
}

}  // namespace Borea

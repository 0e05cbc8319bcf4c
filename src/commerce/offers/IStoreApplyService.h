#pragma once

#include "base/Errors.h"
#include "base/Task.h"
#include "model/store/Product.h"

namespace Borea {

/// The player closed the advert that pays for a product before its end: nothing is granted. A choice of the player,
/// not a fault of the game.
struct AdvertNotWatchedError : InvalidOperationError {
    using InvalidOperationError::InvalidOperationError;
};

/// No advert was ready to pay for a product when it was bought: nothing is granted or spent, and the player is told to
/// try again.
struct AdvertUnavailableError : InvalidOperationError {
    using InvalidOperationError::InvalidOperationError;
};

/// Turns a product that has just been bought into its effects on the game.
class IStoreApplyService {
public:
    virtual ~IStoreApplyService() = default;

    /// Call it after `IStoreService::PurchaseAsync` of the same product. Ends when the save is written. Fails, and
    /// grants nothing, when the product's price is an advert that is not available or not watched to the end.
    virtual Task<> ApplyAsync(Shared<Product> product) = 0;

    /// Applies each consumable that was paid for while nobody waited: those of earlier runs at once, and then those
    /// that arrive until the token is cancelled. The core scene starts it when its world runs.
    virtual Task<> ApplyUnclaimedAsync(CancellationToken scene) = 0;
};

}  // namespace Borea

#pragma once

#include <optional>
#include <string>

#include "model/store/StoreErrors.h"

namespace Tarnis {

/// Makes the stand-in store fail, for as long as a member is set: `Instance<PurchasingScript>()`.
struct PurchasingScript {
    bool ServicesFail = false;
    std::optional<InitializeFailureCode> InitializeFailure;
    /// What becomes of a purchase that the player has agreed to.
    std::optional<PurchaseFailureCode> PurchaseFailure;
    /// The message with which a restore fails.
    std::optional<std::string> RestoreFailure;
};

}  // namespace Tarnis

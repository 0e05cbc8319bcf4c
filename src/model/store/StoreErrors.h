/*
 * Separates failures to start the store from failures to buy, each as an exception that carries a
 * message and a code to branch on. Both derive from `Base::Error`, so a handler that needs
 * `Reason` must come before one for the base type.
 */
#pragma once

#include <string>

#include "base/Errors.h"
#include "model/Model.h"

namespace Tarnis {

BOREA_ENUM(InitializeFailureCode, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
BOREA_ENUM(PurchaseFailureCode, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
           UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

/// The platform's store did not start.
struct InitializeException : Base::Error {
    InitializeException(InitializeFailureCode reason, const std::string& message) : Error(message), Reason(reason) {}

    InitializeFailureCode Reason;
};

/// A purchase did not go through.
struct PurchaseException : Base::Error {
    PurchaseException(PurchaseFailureCode reason, const std::string& message) : Error(message), Reason(reason) {}

    PurchaseFailureCode Reason;
};

}  // namespace Tarnis

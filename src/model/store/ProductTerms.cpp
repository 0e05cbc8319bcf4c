/*
 * Reads a product's terms out of its requirements and its platform record. The four span functions
 * differ only in the minutes type they hand to `SpanOf`, which scans the requirements for that
 * kind. No function changes the product it is given: `WithNative` builds a new one.
 */
#include "model/store/ProductTerms.h"

#include <array>

#include "base/Sequences.h"
#include "model/store/ValuesExtensions.h"

namespace Tarnis::ProductExtensions {

namespace {

/// A kind of span has three requirement types in a row: in minutes, in hours and in days.
TimeSpan SpanOf(const Product& product, RequirementType inMinutes) {
    const std::array units{TimeSpan::FromMinutes(1), TimeSpan::FromHours(1), TimeSpan::FromDays(1)};
    for (const Shared<Requirement>& requirement : product.Requirements) {
        // Relies on the order of `RequirementType`. With the minutes type at 5, a type of 7 gives
        // unit 2, so a value of "3" means three days. A type before the minutes one wraps to a
        // huge unsigned number, so the single comparison below rejects both sides.
        const std::size_t unit = static_cast<std::size_t>(requirement->Type) - static_cast<std::size_t>(inMinutes);
        // The first match ends the search even when its value is absent, which gives zero; a
        // malformed value throws `FormatError`.
        if (unit < units.size()) return units[unit] * ValuesExtensions::As<int>(requirement);
    }
    return TimeSpan::Zero();
}

}  // namespace

Shared<Product> WithNative(const Shared<Product>& product, Shared<NativeProduct> native) {
    Product copy = *product;
    copy.Native = std::move(native);
    return Share(std::move(copy));
}

bool AnyNativeType(const Shared<Product>& product) {
    return Any(product->Requirements, [](const Shared<Requirement>& requirement) {
        return requirement->Type == RequirementType::Consumable || requirement->Type == RequirementType::NonConsumable;
    });
}

std::string NativeCurrency(const Shared<Product>& product) {
    return product->Native ? product->Native->IsoCurrencyCode : "";
}

TimeSpan Rollback(const Shared<Product>& product) {
    return SpanOf(*product, RequirementType::RollbackMinutes);
}

TimeSpan Duration(const Shared<Product>& product) {
    return SpanOf(*product, RequirementType::DurationMinutes);
}

TimeSpan Recurring(const Shared<Product>& product) {
    return SpanOf(*product, RequirementType::RecurringMinutes);
}

TimeSpan DeleteAfter(const Shared<Product>& product) {
    return SpanOf(*product, RequirementType::DeleteAfterMinutes);
}

}  // namespace Tarnis::ProductExtensions

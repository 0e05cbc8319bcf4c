/*
 * Defines the events that follow a purchase from shop to outcome, and those that record what
 * enters or leaves an inventory. Two bases with protected constructors, InAppEvent and
 * ResourceEvent, hold the shared fields, and their final subclasses add just the event name. A
 * receiver can therefore cast to a base to handle a whole family, or to a subclass for one case.
 * The fields are copies or shared pointers, and changing one later does not update the arguments,
 * which were built in the constructor.
 */
#pragma once

#include <string>

#include "model/analytics/IAnalyticsService.h"
#include "model/analytics/NamedAnalyticsEvent.h"
#include "model/collectables/Collectable.h"
#include "model/collectables/CollectableType.h"
#include "model/store/Product.h"
#include "model/store/ShopTypes.h"

namespace Borea {

namespace ResourceSourceTypeExtensions {

/// The member's name as analytics reports it; empty for an undeclared value.
inline std::string AsString(ResourceSourceType type) {
    // Here an undeclared value becomes an empty string, whereas the event arguments carry null for
    // it.
    return IsDeclared(type) ? NameOf(type) : "";
}

}  // namespace ResourceSourceTypeExtensions

/// A step on the way to buying a product.
struct InAppEvent : NamedAnalyticsEvent {
    std::string ProductId;
    ShopOpenType OpenType;
    ShopSourceType SourceType;

protected:
    // Protected, so that an event of this family is made through a subclass that supplies its
    // name.
    InAppEvent(std::string name, const std::string& productId, ShopOpenType openType, ShopSourceType sourceType);
};

/// A product was shown.
struct InAppOffer final : InAppEvent {
    InAppOffer(const std::string& productId, ShopOpenType openType, ShopSourceType sourceType)
        : InAppEvent("qn_Meta_inAppOffer", productId, openType, sourceType) {}
    // For callers without an open type: None is stored and also reported, so the openType argument
    // is still present.
    InAppOffer(const std::string& productId, ShopSourceType sourceType)
        : InAppOffer(productId, ShopOpenType::None, sourceType) {}
};

/// A purchase starts.
struct InAppAttempt final : InAppEvent {
    InAppAttempt(const std::string& productId, ShopOpenType openType, ShopSourceType sourceType)
        : InAppEvent("qn_Meta_inAppAttempt", productId, openType, sourceType) {}
    InAppAttempt(const std::string& productId, ShopSourceType sourceType)
        : InAppAttempt(productId, ShopOpenType::None, sourceType) {}
};

/// A purchase ended.
struct InAppResult final : NamedAnalyticsEvent {
    // This is not an InAppEvent although it has the same three fields, so a cast to InAppEvent
    // finds offers and attempts but not results.
    InAppResult(const std::string& productId, ShopOpenType openType, ShopSourceType sourceType,
                PurchaseResultType resultType);
    InAppResult(const std::string& productId, ShopSourceType sourceType, PurchaseResultType resultType)
        : InAppResult(productId, ShopOpenType::None, sourceType, resultType) {}

    std::string ProductId;
    ShopOpenType OpenType;
    ShopSourceType SourceType;
    PurchaseResultType ResultType;
};

/// The shop opened.
struct ShopOpened final : NamedAnalyticsEvent {
    // The source comes before the open type here, the reverse of the order in InAppOffer,
    // InAppAttempt and InAppResult.
    ShopOpened(ShopSourceType sourceType, ShopOpenType openType);

    ShopSourceType SourceType;
    ShopOpenType OpenType;
};

/// A change of an inventory. Its product is the purchase that caused it, if any.
struct ResourceEvent : NamedAnalyticsEvent {
    // Never null, since the constructor reads through it.
    Shared<Borea::Collectable> Collectable;
    ResourceSourceType SourceType;
    // The inventory as the caller passed it, held by the event itself.
    List<Borea::Collectable> Inventory;
    std::string ActiveQuestId;
    // Null when no purchase caused the change; the productId argument is then null too.
    Shared<Tarnis::Product> Product;

protected:
    ResourceEvent(std::string name, Shared<Borea::Collectable> collectable, ResourceSourceType sourceType,
                  List<Borea::Collectable> inventory, std::string activeQuestId, Shared<Tarnis::Product> product);

private:
    // Private, yet still reached: Describe in the base calls it virtually.
    AnalyticsArgs Details() const override;
};

/// The player got something.
struct ResourceReceived final : ResourceEvent {
    ResourceReceived(Shared<Borea::Collectable> collectable, ResourceSourceType sourceType,
                     List<Borea::Collectable> inventory, std::string activeQuestId, Shared<Tarnis::Product> product)
        : ResourceEvent("qn_Meta_resourceReceived", std::move(collectable), sourceType, std::move(inventory),
                        std::move(activeQuestId), std::move(product)) {}
};

/// The player gave something away.
struct ResourceSpent final : ResourceEvent {
    // The amount is reported as given, with no change of sign, so spending differs from receiving
    // by the event name alone.
    ResourceSpent(Shared<Borea::Collectable> collectable, ResourceSourceType sourceType,
                  List<Borea::Collectable> inventory, std::string activeQuestId, Shared<Tarnis::Product> product)
        : ResourceEvent("qn_Meta_resourceSpent", std::move(collectable), sourceType, std::move(inventory),
                        std::move(activeQuestId), std::move(product)) {}
};

/// A purchase went through.
struct PurchaseComplete final : NamedAnalyticsEvent {
    PurchaseComplete(const std::string& productId, const Shared<Product>& product);

    // Null if the event was made without a product, so check it before use.
    Shared<Tarnis::NativeProduct> NativeProduct;
};

/// A purchase did not go through.
struct PurchaseFailed final : NamedAnalyticsEvent {
    PurchaseFailed(const std::string& productId, const std::string& reason);
};

}  // namespace Borea

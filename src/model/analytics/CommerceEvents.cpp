/*
 * Builds the shop, purchase and inventory events together with the arguments that a back end can
 * send as they are. Enum values enter the arguments as member names, while the typed fields keep
 * the enum itself for code that casts the event. ResourceEvent alone overrides Details, because
 * its inventory and active quest are not among its arguments.
 */
#include "model/analytics/CommerceEvents.h"

#include "base/AnyValue.h"

namespace Borea {

namespace {

/// An undeclared value has no name.
AnyValue MemberName(NamedEnum auto value) {
    // Null stands for a number outside the enum. ShopOpenType::None is a member, so it is sent by
    // its name and not as null.
    return IsDeclared(value) ? AnyValue{NameOf(value)} : nullptr;
}

}  // namespace

InAppEvent::InAppEvent(std::string name, const std::string& productId, ShopOpenType openType, ShopSourceType sourceType)
    : NamedAnalyticsEvent(std::move(name), AnalyticsArgs{{"productId", productId},
                                                         {"sourceType", MemberName(sourceType)},
                                                         {"openType", MemberName(openType)}}),
      ProductId(productId),
      OpenType(openType),
      SourceType(sourceType) {}

InAppResult::InAppResult(const std::string& productId, ShopOpenType openType, ShopSourceType sourceType,
                         PurchaseResultType resultType)
    : NamedAnalyticsEvent("qn_Meta_inAppResult", AnalyticsArgs{{"productId", productId},
                                                               {"resultType", MemberName(resultType)},
                                                               {"sourceType", MemberName(sourceType)},
                                                               {"openType", MemberName(openType)}}),
      ProductId(productId),
      OpenType(openType),
      SourceType(sourceType),
      ResultType(resultType) {}

ShopOpened::ShopOpened(ShopSourceType sourceType, ShopOpenType openType)
    : NamedAnalyticsEvent("qn_Meta_shopOpen",
                          AnalyticsArgs{{"sourceType", MemberName(sourceType)}, {"openType", MemberName(openType)}}),
      SourceType(sourceType),
      OpenType(openType) {}

// The collectable must not be null, as its amount and type are read without a check; the product
// may be. The base is initialised before the fields, so both pointers are read for the arguments
// before they are moved from.
ResourceEvent::ResourceEvent(std::string name, Shared<Borea::Collectable> collectable, ResourceSourceType sourceType,
                             List<Borea::Collectable> inventory, std::string activeQuestId,
                             Shared<Tarnis::Product> product)
    : NamedAnalyticsEvent(std::move(name),
                          AnalyticsArgs{{"amount", collectable->Amount},
                                        {"resourceType", MemberName(collectable->Type)},
                                        {"sourceType", MemberName(sourceType)},
                                        {"productId", product ? AnyValue{product->ProductId} : nullptr}}),
      Collectable(std::move(collectable)),
      SourceType(sourceType),
      Inventory(std::move(inventory)),
      ActiveQuestId(std::move(activeQuestId)),
      Product(std::move(product)) {}

// Reaches log lines through Describe. A back end that sends just the arguments misses these two
// values and has to cast to get them.
AnalyticsArgs ResourceEvent::Details() const {
    return {{"Inventory", CollectablesConverter::Write(Inventory)}, {"ActiveQuestId", ActiveQuestId}};
}

// The id comes from the caller, so it is reported even when the product is null. The native
// product is in neither the arguments nor Details.
PurchaseComplete::PurchaseComplete(const std::string& productId, const Shared<Product>& product)
    : NamedAnalyticsEvent("qn_Purchase_purchaseComplete", AnalyticsArgs{{"productId", productId}}),
      NativeProduct(product ? product->Native : nullptr) {}

// An empty reason is sent as "unknown", so the argument is not blank; other text passes unchanged.
PurchaseFailed::PurchaseFailed(const std::string& productId, const std::string& reason)
    : NamedAnalyticsEvent("qn_Purchase_purchaseFailed",
                          AnalyticsArgs{{"productId", productId}, {"reason", reason.empty() ? "unknown" : reason}}) {}

}  // namespace Borea

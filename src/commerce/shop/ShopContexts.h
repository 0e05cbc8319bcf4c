#pragma once

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"
#include "framework/overlays/IUiService.h"
#include "model/collectables/CollectableType.h"
#include "model/logger/ILoggerService.h"
#include "model/store/OfferTypes.h"
#include "model/store/Product.h"
#include "model/store/ShopTypes.h"
#include "world/store/IStore.h"

namespace Borea {

using Tarnis::Product;

/// What the shop is opened with.
struct ShopOverlayContext {
    ShopOverlayContext() = default;
    ShopOverlayContext(WorldStore store, CollectableType collectableType, ShopSourceType storeSourceType,
                       ShopOpenType openType)
        : Store(std::move(store)),
          CollectableType(collectableType),
          StoreSourceType(storeSourceType),
          OpenType(openType) {}

    /// The caller's world, whose balance the confirmation reads.
    WorldStore Store;
    /// The section to scroll to; `None` keeps the top.
    Borea::CollectableType CollectableType = Borea::CollectableType::None;
    ShopSourceType StoreSourceType = ShopSourceType::None;
    ShopOpenType OpenType = ShopOpenType::None;
};

/// What one section of the shop shows.
struct ShopSectionContext {
    class Builder;

    TagType TagType = TagType::Shop;
    List<Product> Products;
    std::string Title;
    std::optional<std::string> Description;
    Borea::ShopSourceType ShopSourceType = Borea::ShopSourceType::None;
    Borea::ShopOpenType ShopOpenType = Borea::ShopOpenType::None;
};

class ShopSectionContext::Builder {
public:
    Builder() = default;
    explicit Builder(ShopSectionContext copy) : _context(std::move(copy)) {}

    Builder& TagType(Borea::TagType value) { return _context.TagType = value, *this; }
    Builder& Products(List<Product> value) { return _context.Products = std::move(value), *this; }
    Builder& Title(std::string value) { return _context.Title = std::move(value), *this; }
    Builder& Description(std::optional<std::string> value) { return _context.Description = std::move(value), *this; }
    Builder& StoreSourceType(Borea::ShopSourceType value) { return _context.ShopSourceType = value, *this; }
    Builder& ShopOpenType(Borea::ShopOpenType value) { return _context.ShopOpenType = value, *this; }
    ShopSectionContext Build() const { return _context; }

private:
    ShopSectionContext _context;
};

/// A block of the shop. The shop destroys one that is empty after its render.
class IShopSectionView {
public:
    virtual ~IShopSectionView() = default;

    virtual Ref<SceneObject> Object() const = 0;
    virtual TagType Type() const = 0;
    virtual bool Empty() const = 0;
    /// The player asks to buy a product of the section.
    virtual Observable<Shared<Product>> PurchaseListener() const = 0;
    /// A product of the section has become available again, or has run out.
    virtual Observable<Shared<Product>> ExpireListener() const = 0;

    virtual Task<> RenderAsync(ShopSectionContext context) = 0;
    /// Renders again with the last arguments.
    virtual void Refresh() = 0;
    /// Reports its offers as seen, once.
    virtual void Viewed() = 0;
};

namespace ShopExtensions {

/// `UserCancelled` for a purchase that the player cancelled, `Other` for any other failure.
PurchaseResultType AsPurchaseResultType(const std::exception_ptr& failure);
/// An error, except what the player chose: a cancelled purchase, an advert closed before its end, a screen closed
/// during the purchase or a second tap.
void LogPurchaseFailure(ILoggerService& logger, const std::exception_ptr& failure);
/// Logs the failure of a purchase that the player tapped, as `LogPurchaseFailure` does, and tells the player of it
/// unless it was their own choice: that no advert was ready to pay with, that the advert could not be played, or that
/// the purchase did not go through.
void ReportPurchaseFailure(IUiService& ui, ILoggerService& logger, const std::exception_ptr& failure,
                           const Product& product);

/// The kind of price: real money, an advert or nothing are bought at once, currency after a confirmation.
bool IsDirectPurchase(const Shared<Product>& product);

}  // namespace ShopExtensions

}  // namespace Borea

#pragma once

#include <optional>

#include "commerce/shop/ShopContexts.h"
#include "model/ads/IAdPlacement.h"
#include "ui/widgets/ContextButtonBehaviour.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;
class IVirtualTimeService;

struct ShopSectionCellContext {
    class Builder;

    Shared<Product> Product;
    Borea::ShopSourceType ShopSourceType = Borea::ShopSourceType::None;
    Borea::ShopOpenType ShopOpenType = Borea::ShopOpenType::None;
    std::optional<Borea::TagType> Type;
    /// The first purchase gives twice the amount.
    bool FirstPurchaseBonus = false;
};

class ShopSectionCellContext::Builder {
public:
    Builder() = default;
    explicit Builder(ShopSectionCellContext copy) : _context(std::move(copy)) {}

    Builder& Product(Shared<Tarnis::Product> value) { return _context.Product = std::move(value), *this; }
    Builder& StoreSourceType(Borea::ShopSourceType value) { return _context.ShopSourceType = value, *this; }
    Builder& StoreOpenType(Borea::ShopOpenType value) { return _context.ShopOpenType = value, *this; }
    Builder& TagType(std::optional<Borea::TagType> value) { return _context.Type = value, *this; }
    Builder& FirstPurchaseBonus(bool value) { return _context.FirstPurchaseBonus = value, *this; }
    ShopSectionCellContext Build() const { return _context; }

private:
    ShopSectionCellContext _context;
};

/// One product of a shop section: what it gives, its price and, while a purchase holds it back, a countdown.
class ShopSectionCell final : public ContextButtonBehaviour {
public:
    static constexpr double IntervalDelay = 1.0;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    void RenderAsync(ShopSectionCellContext context);
    void Viewed();
    bool Locked() const { return _locked; }

    Observable<Shared<Product>> PurchaseListener() const { return _purchaseSubject; }
    Observable<Shared<Product>> ExpireListener() const { return _expireSubject; }

    /// The amount that the title shows.
    static int ProductAmount(const Shared<Product>& product);
    /// The advert that pays for the product, if one does.
    static Shared<IAdPlacement> AsPlacementUnsafe(const Shared<Product>& product);

private:
    void RenderBody();
    void RenderFeatures();
    void RenderRequirements();
    std::string DefaultTitle() const;
    void Tick();
    void OnTap();
    void OnDisable() override;

    Ref<Text> _titleText;
    Ref<Text> _titleStrikeText;
    Ref<Text> _profitRateText;
    /// Shown and hidden with the profit rate, such as the badge behind it.
    Ref<SceneObject> _profitRateBadge;
    Ref<SceneObject> _doubleValueLayout;
    Ref<Image> _softIcon;
    Ref<Image> _hardIcon;
    Ref<Image> _collectableIcon;
    Ref<SceneObject> _costLayout;
    Ref<Text> _costText;
    Ref<SceneObject> _softCost;
    Ref<SceneObject> _hardCost;
    Ref<SceneObject> _adCost;
    Ref<SceneObject> _lockLayout;
    Ref<SceneObject> _timerLayout;
    Ref<Text> _timerText;
    Service<ICollectablesService> _collectablesService;
    Service<IVirtualTimeService> _timeService;

    Subject<Shared<Product>> _purchaseSubject;
    Subject<Shared<Product>> _expireSubject;
    ShopSectionCellContext _context;
    Subscription _countdown;
    bool _locked = false;
};

}  // namespace Borea

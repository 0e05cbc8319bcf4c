#pragma once

#include "commerce/shop/ShopContexts.h"
#include "engine/scene/templates/Template.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarnis {
class IVeloraService;
}

namespace Borea {

class HorizontalPagingLayout;
class IExpeditionsService;
class IOffersService;
class IOffersView;
class OffersCellsView;

/// What the three sections that fetch their own content share.
class ShopOwnSectionView : public InjectContextBehaviour, public IShopSectionView {
public:
    Ref<SceneObject> Object() const override { return Ref(&Owner()); }
    TagType Type() const override { return _type; }
    bool Empty() const override { return _empty; }
    Observable<Shared<Product>> PurchaseListener() const override { return _purchaseSubject; }
    Observable<Shared<Product>> ExpireListener() const override { return _expireSubject; }
    void Refresh() override;
    void Viewed() override;

protected:
    virtual void ReportViewed() = 0;
    /// Shows the offer screen and hands on what is bought there.
    Task<> OpenOfferAsync(Shared<Product> product);

    SubscriptionGroup _subscriptions;
    Subject<Shared<Product>> _purchaseSubject;
    Subject<Shared<Product>> _expireSubject;
    TagType _type = TagType::Shop;
    bool _empty = true;
    ShopSectionContext _context;
    std::vector<Ref<IOffersView>> _views;

private:
    bool _viewed = false;
};

/// The shop's offers, each opening its offer screen.
class ShopOffersSectionView final : public ShopOwnSectionView {
public:
    void Describe(Fields& field) override;
    Task<> RenderAsync(ShopSectionContext context) override;

private:
    void ReportViewed() override;

    Ref<SceneObject> _cellsContainer;
    Service<IOffersService> _offersService;
};

/// The pickaxe or the expedition offers as pages that turn by themselves; a page is bought at once.
class ShopPagingSectionView final : public ShopOwnSectionView {
public:
    void Describe(Fields& field) override;
    Task<> RenderAsync(ShopSectionContext context) override;

private:
    void ReportViewed() override;

    Ref<SceneObject> _cellsContainer;
    Ref<HorizontalPagingLayout> _pagingLayout;
    Service<IOffersService> _offersService;
    Service<IExpeditionsService> _expeditionsService;
};

/// The two ways to switch adverts off: bought at once, or with more in it through its offer screen.
class ShopAdsSectionView final : public ShopOwnSectionView {
public:
    static constexpr int NoAdsProducts = 2;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(ShopSectionContext context) override;

private:
    void ReportViewed() override;

    Ref<Text> _titleText;
    Ref<Text> _firstTitleText;
    Ref<Text> _firstPriceText;
    Ref<Button> _firstButton;
    Ref<Text> _secondTitleText;
    Ref<OffersCellsView> _secondContents;
    Ref<Text> _secondPriceText;
    Ref<Text> _secondPriceBeforeText;
    Ref<Text> _secondProfitText;
    Ref<SceneObject> _secondProfitLayout;
    Ref<Button> _secondButton;
    Service<IVeloraService> _veloraService;
    Shared<Product> _first;
    Shared<Product> _second;
};

}  // namespace Borea

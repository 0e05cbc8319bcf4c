#pragma once

#include <optional>
#include <set>
#include <string>

#include "commerce/shop/ShopContexts.h"
#include "engine/scene/templates/Template.h"
#include "framework/overlays/BaseOverlay.h"
#include "framework/store/IStoreService.h"
#include "ui/collectables/ICollectablesView.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Engine

namespace Borea {

class AppendCollectablesView;
class IBoosterService;
class IStoreApplyService;
class IVirtualTimeService;
class ShopTabView;

/// The shop: the store's products in sections, in a main and an offers tab. It runs every purchase begun in it, and
/// asks first for a price in currency.
class ShopOverlay final : public BaseOverlay<ShopOverlayContext>, public ICollectablesViewOverlay {
public:
    static constexpr float ScrollOffset = -50.0f;
    static constexpr float ScrollDuration = 0.3f;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(ShopOverlayContext context) override;

    ICollectablesView& CollectablesView() const override;

    /// The sections under a tab's layout that are not being destroyed, in order.
    std::vector<Ref<IShopSectionView>> Sections(TagType tag) const;
    /// The section of the tag, or the first of its layout.
    Ref<IShopSectionView> FetchSection(TagType tag) const;
    bool OffersTabSelected() const;

private:
    struct Entry {
        TagType Tag;
        List<Product> Products;
    };

    Task<std::vector<Entry>> FetchProductsAsync();
    Task<> RenderImpl(bool resetScroll);
    Ref<SceneObject> LayoutOf(TagType tag) const;
    Template SectionTemplateOf(TagType tag) const;
    std::string TitleOf(TagType tag) const;
    std::optional<std::string> DescriptionOf(TagType tag, const List<Product>& products) const;

    void PurchaseImpl(const Shared<Product>& product, TagType tag);
    Task<> ApplyPurchase(Shared<Product> product, TagType tag);
    Task<> ApplyOther(Shared<Product> product, TagType tag);
    void RefreshSection(TagType tag);
    void UpdateOffersTab();
    void SelectTab(const Ref<ShopTabView>& tab);
    void Focus(TagType tag);
    Task<> ScrollTo(Ref<IShopSectionView> section);
    void CheckViewed();
    void OnDisable() override;

    Ref<Text> _notAvailableText;
    Ref<Button> _closeButton;
    Ref<Text> _closeText;
    Ref<SceneObject> _notAvailableLayout;
    Ref<SceneObject> _shopLayout;
    Ref<ScrollView> _scrollView;
    Ref<RectTransform> _sectionViewedZone;
    Ref<SceneObject> _mainLayout;
    Ref<SceneObject> _offersLayout;
    Ref<ShopTabView> _mainTab;
    Ref<ShopTabView> _offersTab;
    Template _sectionTemplate;
    Template _offersSectionTemplate;
    Template _pagingSectionTemplate;
    Template _adsSectionTemplate;
    Ref<AppendCollectablesView> _collectablesView;

    Service<IStoreApplyService> _storeApplyService;
    Service<IBoosterService> _boosterService;
    Service<IVirtualTimeService> _timeService;
    Service<IStoreService> _storeService;

    SubscriptionGroup _subscriptions;
    /// The products whose purchase, started here, is under way.
    std::set<std::string> _purchasing;
    ShopOverlayContext _arguments;
    std::optional<TagType> _scrollTag;
    bool _scrolling = false;
    /// Each render replaces the sections of the one before; only the latest may add them.
    int _renderGeneration = 0;
};

}  // namespace Borea

/*
 * Builds the shop's sections, splits them between a main and an offers tab, and carries a tap on a
 * cell through to an applied purchase. RenderAsync starts RenderImpl, which fetches and groups the
 * products, creates one section per group and listens to it; every await there is followed by a
 * check that the overlay still lives and no newer render has begun. Purchases go from PurchaseImpl
 * either straight to ApplyPurchase or through a confirm screen first, and end in RefreshSection.
 * Scrolling, tab changes and the end of a focus animation all lead to CheckViewed, which the
 * _scrolling flag holds back while that animation runs.
 */
#include "commerce/shop/ShopOverlay.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "commerce/offers/IStoreApplyService.h"
#include "commerce/shop/ShopConfirmOverlay.h"
#include "commerce/shop/ShopTabView.h"
#include "commerce/store/StoreExtensions.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/localization/LnExtensions.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/store/IStoreService.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/analytics/CommerceEvents.h"
#include "model/character/CharacterValues.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/store/ProductExtensions.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/collectables/AppendCollectablesView.h"
#include "world/boosters/IBoosterService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

// Expedition offers share the tab with the ordinary offers, so a lookup by either tag searches the
// same layout. Every other tag belongs to the main tab.
bool InOffersTab(TagType tag) {
    return tag == TagType::Offer || tag == TagType::Expedition;
}

bool GivesSpeedPotion(const Shared<Product>& product) {
    return ProductExtensions::AsSatchel(product).Collectables.Safe(CollectableType::PotionSpeed) > 0;
}

// Tells purchases made with real money from those paid in currency, by an advert or not at all.
// Only the former send the in-app attempt and result events.
bool IsInApp(const Shared<Product>& product) {
    return Any(product->Requirements, [](const Shared<Tarnis::Requirement>& requirement) {
        return requirement->Type == Tarnis::RequirementType::Consumable ||
               requirement->Type == Tarnis::RequirementType::NonConsumable;
    });
}

}  // namespace

void ShopOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("notAvailableText", _notAvailableText);
    field("closeButton", _closeButton);
    // May be absent, so OnInjectComplete tests it before setting its text.
    field.Optional("closeText", _closeText);
    field("notAvailableLayout", _notAvailableLayout);
    field("shopLayout", _shopLayout);
    field("scrollView", _scrollView);
    field("sectionViewedZone", _sectionViewedZone);
    field("mainLayout", _mainLayout);
    field("offersLayout", _offersLayout);
    field("mainTab", _mainTab);
    field("offersTab", _offersTab);
    field("sectionTemplate", _sectionTemplate);
    field("offersSectionTemplate", _offersSectionTemplate);
    field("pagingSectionTemplate", _pagingSectionTemplate);
    field("adsSectionTemplate", _adsSectionTemplate);
    field("collectablesView", _collectablesView);
    field.Inject("_storeApplyService", _storeApplyService);
    field.Inject("_boosterService", _boosterService);
    field.Inject("_timeService", _timeService);
    field.Inject("_storeService", _storeService);
}

void ShopOverlay::OnInjectComplete() {
    _notAvailableLayout->SetActive(false);
    // Sections scroll in and out of the viewed zone without any other signal, so each movement of
    // the scroll view triggers a new check.
    _scrollView->ValueListener().Subscribe(this, [this] { CheckViewed(); });

    _mainTab->Render(Localization().GetString("shop.tab.main"));
    _offersTab->Render(Localization().GetString("shop.tab.offers"));
    _notAvailableText->SetText(Localization().GetString("shop.not-available"));
    if (_closeText) _closeText->SetText(Localization().GetString("back"));

    _closeButton->ClickListener().Subscribe(this, &ShopOverlay::CloseAsync);
    _mainTab->ClickListener().Subscribe(this, [this] { SelectTab(_mainTab); });
    _offersTab->ClickListener().Subscribe(this, [this] { SelectTab(_offersTab); });
}

ICollectablesView& ShopOverlay::CollectablesView() const {
    return *_collectablesView;
}

Task<> ShopOverlay::RenderAsync(ShopOverlayContext context) {
    const bool available = _storeService->Available();
    _arguments = std::move(context);
    _notAvailableLayout->SetActive(!available);
    _shopLayout->SetActive(available);
    // Opening the shop for a certain collectable remembers its section; RenderImpl scrolls there
    // once the sections exist. With None the shop stays at the top.
    if (_arguments.CollectableType != CollectableType::None) _scrollTag = AsTagType(_arguments.CollectableType);
    Analytics().Event(ShopOpened{_arguments.StoreSourceType, _arguments.OpenType});

    if (available) {
        // Not awaited, so the overlay opens at once and its sections appear as they finish.
        RenderImpl(true).Forget();
        SelectTab(_mainTab);
    } else {
        // Nothing is fetched while the store is unavailable. When it reports itself available, the
        // render also swaps the notice for the shop layout.
        _storeService->AvailableListener().Subscribe(this, [this] { RenderImpl(true).Forget(); });
    }
    co_return;
}

Task<std::vector<ShopOverlay::Entry>> ShopOverlay::FetchProductsAsync() {
    const List<Product> listed = co_await StoreExtensions::ListWithRollbackAsync(_storeService, {TagType::Shop});

    // Products tagged Ads go to the front and those tagged Offer are otherwise left out, since the
    // offers section fetches its own content. Groups are created in the order their first product
    // appears here, so this order also decides that of the sections.
    std::vector<Shared<Product>> ordered;
    for (const Shared<Product>& product : listed) {
        if (ProductExtensions::Has(product, {TagType::Ads})) ordered.push_back(product);
    }
    for (const Shared<Product>& product : listed) {
        if (!ProductExtensions::Has(product, {TagType::Offer})) ordered.push_back(product);
    }

    // These four sections come first and get empty lists, because their views fetch what they
    // show. They are listed even so, as RenderImpl creates one section for each entry.
    std::vector<Entry> entries{
        {TagType::Pickaxe, {}}, {TagType::Expedition, {}}, {TagType::Offer, {}}, {TagType::Ads, {}}};
    const std::size_t fixed = entries.size();
    for (const Shared<Product>& product : ordered) {
        // The second tag names the group. A product tagged Shop and then Hard lands in the Hard
        // group, while one with a single tag or an empty second one appears in no section.
        if (product->Tags.size() < 2 || product->Tags[1].empty()) continue;
        const auto tag = ParseEnum<TagType>(product->Tags[1]);
        // The search begins behind the fixed entries, so a listed product is never added to one of
        // them.
        const auto group = std::find_if(entries.begin() + static_cast<std::ptrdiff_t>(fixed), entries.end(),
                                        [&](const Entry& entry) { return entry.Tag == tag; });
        if (group == entries.end()) {
            entries.push_back({tag, List<Product>{product}});
        } else {
            group->Products = group->Products.With(product);
        }
    }
    co_return entries;
}

Task<> ShopOverlay::RenderImpl(bool resetScroll) {
    // Taking a new number makes every render still waiting out of date; it notices this after its
    // next await and stops. Without it, two quick renders would both add their sections to the
    // same layouts.
    const int generation = ++_renderGeneration;
    Clear(_mainLayout);
    Clear(_offersLayout);
    // A render started by the store becoming available finds the notice still showing, so the
    // layouts are switched here and not only in RenderAsync.
    _shopLayout->SetActive(true);
    _notAvailableLayout->SetActive(false);

    const std::vector<Entry> entries = co_await FetchProductsAsync();
    if (!IsAlive() || generation != _renderGeneration) co_return;

    const ShopSourceType source = _arguments.StoreSourceType == ShopSourceType::None ? ShopSourceType::ShopButtonClicked
                                                                                     : _arguments.StoreSourceType;
    for (const Entry& entry : entries) {
        // The tag picks both the template and the parent, so a section is already in its tab's
        // layout when it renders.
        const Ref<IShopSectionView> section =
            SectionTemplateOf(entry.Tag).Instantiate<IShopSectionView>(LayoutOf(entry.Tag));
        section->Object()->SetName(Format("{0}Section", NameOf(entry.Tag)));
        const ShopSectionContext sectionContext =
            ShopSectionContext::Builder{}
                .TagType(entry.Tag)
                .Products(entry.Products.IsPresent() ? entry.Products : List<Product>::Empty())
                .Title(TitleOf(entry.Tag))
                .Description(DescriptionOf(entry.Tag, entry.Products))
                .StoreSourceType(source)
                .ShopOpenType(_arguments.OpenType)
                .Build();
        // Sections are rendered one after another, which keeps them in the order of the entries
        // even if an early one takes longer to load.
        co_await section->RenderAsync(sectionContext);
        if (!IsAlive()) co_return;
        // A newer render has cleared the layouts meanwhile. The section may be gone through that
        // already; if it is not, it is removed here so that it does not stand among the new ones.
        if (generation != _renderGeneration || !section) {
            if (section) section->Object()->Destroy();
            co_return;
        }
        // Copied because the purchase listener outlives the entries, which end with this
        // coroutine.
        const TagType tag = entry.Tag;
        section->PurchaseListener().Subscribe(
            this, [this, tag](const Shared<Product>& product) { PurchaseImpl(product, tag); });
        // An expired product changes what can be bought, so everything is fetched anew, but the
        // player keeps the scroll position instead of being taken back to the opening section.
        section->ExpireListener().Subscribe(this, [this] { RenderImpl(false).Forget(); });
        // Whether there is anything to show is known only after rendering, as some sections fetch
        // their content themselves.
        if (section->Empty()) section->Object()->Destroy();
    }
    UpdateOffersTab();

    // Gives the new sections a frame to be laid out, because Focus measures where they lie on
    // screen.
    co_await NextFrame(DestroyToken());
    if (!IsAlive() || generation != _renderGeneration) co_return;
    if (resetScroll && _scrollTag) Focus(*_scrollTag);
}

Ref<SceneObject> ShopOverlay::LayoutOf(TagType tag) const {
    return InOffersTab(tag) ? _offersLayout : _mainLayout;
}

Template ShopOverlay::SectionTemplateOf(TagType tag) const {
    switch (tag) {
        case TagType::Offer: return _offersSectionTemplate;
        case TagType::Ads: return _adsSectionTemplate;
        case TagType::Pickaxe:
        case TagType::Expedition: return _pagingSectionTemplate;
        default: return _sectionTemplate;
    }
}

std::string ShopOverlay::TitleOf(TagType tag) const {
    const std::string name = NameOf(tag, Spelling::Lower);
    return Localization().GetString("shop.title." + name, name);
}

// Only two kinds of section have a description: boosters, when a speed potion is among the
// products, with its duration filled in, and collections, with a fixed text. All others get none.
// ApplyOther calls this with a single product, so the confirm screen of a booster without that
// potion shows no duration.
std::optional<std::string> ShopOverlay::DescriptionOf(TagType tag, const List<Product>& products) const {
    const std::string key = "shop.description." + NameOf(tag, Spelling::Lower);
    if (tag == TagType::Booster && Any(products, GivesSpeedPotion)) {
        const auto boosters = Params().Current<ParamsWrapper>()->Character->Boosters;
        const float seconds = PlayerExtensions::Duration(boosters, BoosterType::Speed);
        return LnExtensions::FillSentence(Localization().GetString(key),
                                          _timeService->ShortFormat(TimeSpan::FromSeconds(seconds), true, true));
    }
    if (tag == TagType::Collections) return Localization().GetString(key);
    return std::nullopt;
}

void ShopOverlay::PurchaseImpl(const Shared<Product>& product, TagType tag) {
    // The second tap of a quick double tap can reach the cell before the waiting screen covers it: it asks for the
    // purchase that is under way, which would find its advert playing already.
    if (!_purchasing.insert(product->ProductId).second) return;
    const Task<> purchase =
        ShopExtensions::IsDirectPurchase(product) ? ApplyPurchase(product, tag) : ApplyOther(product, tag);
    // The id is released when the started task ends, whether it succeeded or failed, so the
    // product can be bought again. For a product that needs confirming, that task ends once the
    // confirm screen is open and listened to.
    _subscriptions.Add(purchase.OnFinished([this, id = product->ProductId] { _purchasing.erase(id); }));
    purchase.Forget();
}

Task<> ShopOverlay::ApplyPurchase(Shared<Product> product, TagType tag) {
    // The player can close the shop while the purchase runs. What is needed after the first await
    // is therefore taken into locals now, and the overlay's own state is touched again only behind
    // IsAlive.
    const ShopOpenType openType = _arguments.OpenType;
    const ShopSourceType source = _arguments.StoreSourceType;
    const Service<IStoreApplyService> applyService = _storeApplyService;
    const Service<IStoreService> store = _storeService;
    const Service<IBoosterService> boosters = _boosterService;
    IUiService& ui = Ui();
    IAnalyticsService& analytics = Analytics();
    ILoggerService& logger = Logger();

    const Ref<BlockingLoadingOverlay> blocking =
        co_await ui.OpenOverlayAsync<BlockingLoadingOverlay>({}, OpenType::Stack);
    const bool inApp = IsInApp(product);
    if (inApp) analytics.Event(InAppAttempt{product->ProductId, openType, source});

    // C++ does not allow co_await inside a catch block, and closing the waiting screen has to be
    // awaited. The handler only keeps the exception, and the clean-up follows below it.
    std::exception_ptr failure;
    try {
        co_await store->PurchaseAsync(product);
        if (inApp) analytics.Event(InAppResult{product->ProductId, openType, source, PurchaseResultType::Success});
        // The waiting screen goes before the product is applied, so it does not cover what
        // applying may show.
        co_await ui.CloseAsync(blocking);
        co_await applyService->ApplyAsync(product);
        // The purchase is applied even when the shop has closed meanwhile; only its own views need it to be open.
        if (GivesSpeedPotion(product) && !boosters->Enabled(BoosterType::Speed))
            boosters->SetEnabled(BoosterType::Speed);
        // Only the section bought from is refreshed, which spares the others a new fetch.
        if (IsAlive()) RefreshSection(tag);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    if (inApp) {
        analytics.Event(
            InAppResult{product->ProductId, openType, source, ShopExtensions::AsPurchaseResultType(failure)});
    }
    co_await ui.CloseAsync(blocking);
    ShopExtensions::ReportPurchaseFailure(ui, logger, failure, *product);
}

Task<> ShopOverlay::ApplyOther(Shared<Product> product, TagType tag) {
    // The description is made for this product alone, not for the whole section.
    const std::optional<std::string> description = DescriptionOf(tag, List<Product>{product});
    const Shared<World> state = _arguments.Store ? _arguments.Store->State() : nullptr;
    const Ref<ShopConfirmOverlay> confirm =
        co_await Ui().OpenOverlayAsync<ShopConfirmOverlay>(ShopConfirmOverlayContext{product, state, description});
    // The shop may have closed while the confirm screen was opening, and then there is nothing
    // left to listen for it.
    if (!IsAlive() || !confirm) co_return;
    _subscriptions.Add(confirm->PurchaseListener().Subscribe(
        [this, tag](const Shared<Product>& confirmed) { ApplyPurchase(confirmed, tag).Forget(); }));
    // When the currency does not suffice, the shop scrolls to the section the lookup gives for the
    // product's tag.
    _subscriptions.Add(confirm->NotEnoughListener().Subscribe([this, tag] { Focus(tag); }));
}

void ShopOverlay::RefreshSection(TagType tag) {
    const Ref<IShopSectionView> section = FetchSection(tag);
    if (section) {
        section->Refresh();
        // Buying the last product can leave the section with nothing to show.
        if (section->Empty()) section->Object()->Destroy();
    }
    // Comes after the removal above, so a section that has just become empty no longer keeps the
    // offers tab visible.
    if (tag == TagType::Offer) UpdateOffersTab();
}

std::vector<Ref<IShopSectionView>> ShopOverlay::Sections(TagType tag) const {
    std::vector<Ref<IShopSectionView>> sections;
    for (const Ref<SceneObject>& child : GetChildren(LayoutOf(tag))) {
        // A destroyed object can remain among the children for a while, marked as doomed. Counting
        // it would keep a tab open for a section that is going away.
        if (!child || child->IsDoomed()) continue;
        if (const auto section = child->GetComponent<IShopSectionView>()) sections.push_back(section);
    }
    return sections;
}

Ref<IShopSectionView> ShopOverlay::FetchSection(TagType tag) const {
    const auto sections = Sections(tag);
    for (const auto& section : sections) {
        if (section->Type() == tag) return section;
    }
    // Without a section of that tag the first one in the same layout stands in, so a caller that
    // needs an exact match must compare Type itself. The result is null only if the layout holds
    // no section.
    return sections.empty() ? Ref<IShopSectionView>{} : sections.front();
}

void ShopOverlay::UpdateOffersTab() {
    const bool any = Any(Sections(TagType::Offer), [](const Ref<IShopSectionView>& section) {
        // Asks for the object's own active flag, since the offers layout is switched off while the
        // main tab is selected and a check through the hierarchy would then find no offers.
        return section->Object()->ActiveSelf() && !section->Empty();
    });
    _offersTab->Owner().SetActive(any);
    if (!any) SelectTab(_mainTab);
}

bool ShopOverlay::OffersTabSelected() const {
    return _offersTab->Selected();
}

void ShopOverlay::SelectTab(const Ref<ShopTabView>& tab) {
    _mainTab->Select(tab == _mainTab);
    _offersTab->Select(tab == _offersTab);
    _mainLayout->SetActive(tab == _mainTab);
    _offersLayout->SetActive(tab == _offersTab);
    // The scroll view has one content at a time and must follow the layout just shown; otherwise
    // it would go on moving the hidden one.
    _scrollView->SetContent((tab == _mainTab ? _mainLayout : _offersLayout)->GetComponent<RectTransform>());
    // Comes last because the check reads from the offers layout which tab is open.
    CheckViewed();
}

void ShopOverlay::Focus(TagType tag) {
    const Ref<IShopSectionView> section = FetchSection(tag);
    if (!section) return;
    // Reported at once, without waiting for the scroll to end, since the shop itself leads the
    // player there.
    section->Viewed();
    ScrollTo(section).Forget();
}

Task<> ShopOverlay::ScrollTo(Ref<IShopSectionView> section) {
    RectTransform& content = _scrollView->Content();
    const float contentHeight = content.Height();
    const float viewportHeight = _scrollView->Viewport().Height();
    // How far the section's top edge lies below the content's, as a negative number of layout units.
    const Rect contentRect = content.WorldRect();
    const Rect sectionRect = section->Object()->GetComponent<RectTransform>()->WorldRect();
    // World rectangles and layout units differ in scale. With a content of 2000 units that
    // measures 1000 in the world, the factor is 2, and a section 300 below the top gives y = -600.
    // The test for zero height avoids a division by zero before layout.
    const float unitsPerPixel = contentRect.Height > 0 ? contentHeight / contentRect.Height : 1.0f;
    const float y = (sectionRect.Max().Y - contentRect.Max().Y) * unitsPerPixel;
    // The offset leaves 50 units free above the section: y = -600 gives 550. The other bound stops
    // at the end of the content: with 2000 units and a viewport of 800 the target never exceeds
    // 1200, even for a section at y = -1800.
    const float target = std::min(contentHeight - viewportHeight, ScrollOffset - y);

    // Sections that merely rush past during the animation must not count as viewed. The single
    // check after it covers what is in the zone at rest.
    _scrolling = true;
    // Ends any movement the player's swipe left behind, which would pull against the tween.
    _scrollView->StopMovement();
    const Tween tween =
        Tweens::AnchoredMove(Ref(&content), Axis::Y, target, ScrollDuration).SetEase(Ease::OutSine).SetLink(Owner());
    co_await WaitUntil([tween] { return !tween.IsActive(); }, DestroyToken());
    if (!IsAlive()) co_return;
    _scrolling = false;
    CheckViewed();
}

void ShopOverlay::CheckViewed() {
    if (_scrolling || !_sectionViewedZone) return;
    const Rect zone = _sectionViewedZone->WorldRect();
    // Any tag outside the offers tab would do here; it serves only to make Sections search the
    // main layout.
    const TagType anyMain = TagType::Hard;
    const TagType layoutTag = _offersLayout->ActiveSelf() ? TagType::Offer : anyMain;
    for (const Ref<IShopSectionView>& section : Sections(layoutTag)) {
        const Ref<IShopSectionView> own = FetchSection(section->Type());
        if (!own || !own->Object()->ActiveInHierarchy()) continue;
        const float top = own->Object()->GetComponent<RectTransform>()->WorldRect().Max().Y;
        // A section counts once its top edge lies inside the zone, limits included. In a zone from
        // 200 to 900, a top edge at 900 counts and one at 950 does not. A section resting there
        // gets the call again with each scroll movement.
        if (top >= zone.Min().Y && top <= zone.Max().Y) own->Viewed();
    }
}

void ShopOverlay::OnDisable() {
    // Drops the listeners on confirm screens, so their buttons no longer act on a shop that is
    // switched off.
    _subscriptions.Clear();
}

}  // namespace Borea

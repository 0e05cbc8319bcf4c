/*
 * Draws an offer as a cell, in a list or on an overlay, and reports when it is chosen. Both cells
 * take their texts, theme and contents from OfferCellParts, which shows either the reward slots of
 * OffersCellsView or a written description. The cells store the product first, because Choose
 * reads it on a press and the default cell's OnTick reads it at once. The default cell adds a
 * countdown, whose end it reports as expiry, and its display type decides whether price or notes
 * are seen.
 */
#include "commerce/offers/widgets/OffersCells.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/offers/IOffersService.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/offers/widgets/OfferPrices.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "model/store/ProductExtensions.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void OffersContentView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("offerIconLayouts", _offerIconLayouts);
}

Task<> OffersContentView::RenderAsync(Shared<Tarnis::Product> product) {
    EnsureInjected();
    ShowOfferIcon(_offerIconLayouts, ProductExtensions::OfferType(product));
    return {};
}

void OffersCellsView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("cells", _cells);
    field.Inject("_offersUiService", _offersUiService);
    field.Inject("_collectablesService", _collectablesService);
}

Task<> OffersCellsView::RenderAsync(Shared<Tarnis::Product> product) {
    EnsureInjected();
    // Slots go dark first and are lit one by one below, so those left from a product with more
    // rewards do not stay visible.
    for (const OfferItemCell& cell : _cells) cell.Layout->SetActive(false);
    const Color slotColor = _offersUiService->OfferTheme(ProductExtensions::OfferThemeType(product)).RewardColor;
    const std::vector<Pocket> pockets = ProductExtensions::AsPockets(ProductExtensions::AsSatchel(product));
    // The smallest of three numbers wins: with five pockets and four cells at most four are drawn,
    // or fewer if MaxDefaultLayoutCells is lower. This also keeps both indexes below in range.
    const std::size_t shown = std::min({pockets.size(), _cells.size(), std::size_t{MaxDefaultLayoutCells}});
    for (std::size_t i = 0; i < shown; ++i) {
        const Pocket& pocket = pockets[i];
        // A pocket without a collectable leaves its own slot hidden. Later pockets keep their
        // index and do not move up to close the gap.
        if (!pocket.Collectable) continue;
        const OfferItemCell& cell = _cells[i];
        cell.Layout->SetActive(true);
        cell.IconImage->SetSprite(_collectablesService->FindSprite(pocket.Collectable->Type));
        cell.NoticeText->SetText(Format("{0}", pocket.Collectable->Amount));
        cell.BackgroundImage->SetColor(slotColor);
    }
    return {};
}

void OfferCellParts::Describe(Fields& field) {
    field("titleText", _titleText);
    field("notesText", _notesText);
    field("discountText", _discountText);
    field("previousPriceText", _previousPriceText);
    field("currentPriceText", _currentPriceText);
    field("pickaxeDamageText", _pickaxeDamageText);
    field("pickaxeDaysText", _pickaxeDaysText);
    field("bonusText", _bonusText);
    field("descriptionDaysText", _descriptionDaysText);
    field("descriptionText", _descriptionText);
    field("discountLayout", _discountLayout);
    field("pickaxeLayout", _pickaxeLayout);
    field("descriptionLayout", _descriptionLayout);
    field("bonusLayout", _bonusLayout);
    field("contentView", _contentView);
    field("cellsView", _cellsView);
    field("backgroundImage", _backgroundImage);
    field("headerImage", _headerImage);
    field("glowImage", _glowImage);
    field.Inject("_offersService", _offersService);
    field.Inject("_offersUiService", _offersUiService);
}

void OfferCellParts::Choose() {
    // Shared by the click handlers of both cells; a press before the first render finds no product
    // and is dropped.
    if (_product) _purchaseSubject.OnNext(_product);
}

void OfferCellParts::RenderTheme(const Shared<Tarnis::Product>& product) {
    const OfferTheme theme = _offersUiService->OfferTheme(ProductExtensions::OfferThemeType(product));
    _backgroundImage->SetSprite(theme.BackgroundSprite);
    _headerImage->SetColor(theme.HeaderColor);
    _glowImage->SetColor(theme.GlowColor);
}

void OfferCellParts::RenderTexts(InjectContextBehaviour& owner, IOffersService& offers,
                                 const Shared<Tarnis::Product>& product) {
    ILocalizationService& localization = owner.Localization();
    const OfferType type = ProductExtensions::OfferType(product);
    _pickaxeDamageText->SetText(localization.GetString("damage"));
    _titleText->SetText(offers.Title(type));
    _notesText->SetText(offers.Notes(type));
    _currentPriceText->SetText(OfferPrices::PriceText(product, localization));
    const auto profit = PercentOf(product, Tarnis::FeatureType::ProfitRate);
    const auto discount = PercentOf(product, Tarnis::FeatureType::DiscountRate);
    // Without a discount there is no other price to strike out.
    _previousPriceText->SetText(ProductExtensions::GetProductPriceWithoutDiscountText(product));
    // Both conditions are needed: a discounted product without a platform price hides this text
    // too.
    _previousPriceText->Owner().SetActive(discount.has_value() && Tarnis::ProductExtensions::AnyNativeType(product));
    _discountLayout->SetActive(profit || discount);
    // Profit takes precedence over discount as they share one label: a profit rate of 0.5 with a
    // discount rate of 0.25 shows +50%. The tests ask whether the feature is there, not how large
    // it is.
    if (profit) {
        _discountText->SetText(Format("+{0}%", *profit));
    } else if (discount) {
        _discountText->SetText(Format("-{0}%", *discount));
    }

    const bool pickaxe =
        Any(product->Contents, [](const Shared<Tarnis::Content>& content) { return content->Type == "pickaxe"; });
    _pickaxeLayout->SetActive(pickaxe);
    if (pickaxe) {
        _pickaxeDaysText->SetText(localization.GetPlural("days", ProductExtensions::AsPickaxeDays(product)));
    }

    const float bonus = ProductExtensions::Bonus(product);
    // Zero stands for no bonus and hides the layout. Otherwise the fraction is cut as in
    // PercentOf, so 0.125 shows as +12%.
    _bonusLayout->SetActive(bonus != 0);
    if (bonus != 0) _bonusText->SetText(Format("+{0}%", static_cast<int>(bonus * 100.0f)));
}

// Returns true when reward slots were drawn and false when the description took their place, which
// lets the overlay cell decide on its notes. The product is taken by value and so lives as long as
// the coroutine, but offers and owner are references and must outlive the awaits.
Task<bool> OfferCellParts::RenderContentsAsync(IOffersService& offers, InjectContextBehaviour& owner,
                                               Shared<Tarnis::Product> product) {
    const Ref<OffersContentView> contentView = _contentView;
    const Ref<OffersCellsView> cellsView = _cellsView;
    co_await contentView->RenderAsync(product);
    const std::vector<Pocket> pockets = ProductExtensions::AsPockets(ProductExtensions::AsSatchel(product));
    // One pocket with a collectable is enough for the slots; the description appears when no
    // pocket has one.
    const bool slots = Any(pockets, [](const Pocket& pocket) { return pocket.Collectable != nullptr; });
    cellsView->Owner().SetActive(slots);
    _descriptionLayout->SetActive(!slots);
    if (slots) {
        co_await cellsView->RenderAsync(product);
        co_return true;
    }
    const int days = ProductExtensions::Days(product);
    // Without a positive number of days the line is hidden and its old text left as it is.
    _descriptionDaysText->Owner().SetActive(days > 0);
    if (days > 0) _descriptionDaysText->SetText(owner.Localization().GetPlural("days", days));
    _descriptionText->SetText(offers.Description(ProductExtensions::OfferType(product)));
    co_return false;
}

void OffersDefaultCell::Describe(Fields& field) {
    ContextButtonBehaviour::Describe(field);
    OfferCellParts::Describe(field);
    field("durationText", _durationText);
    field("durationLayout", _durationLayout);
    field("priceLayout", _priceLayout);
    field("timerImage", _timerImage);
    field("priceImage", _priceImage);
    field.Inject("_timeService", _timeService);
}

void OffersDefaultCell::OnInjectComplete() {
    ContextButtonBehaviour::OnInjectComplete();
    ClickListener().Subscribe(this, [this] { Choose(); });
}

Task<> OffersDefaultCell::RenderAsync(Shared<Tarnis::Product> product, DisplayType type) {
    EnsureInjected();
    const OfferThemeType themeType = ProductExtensions::OfferThemeType(product);
    _product = product;

    RenderTexts(*this, *_offersService, product);
    // RenderTexts has filled both the price and the notes; here the display type picks one. An
    // Entry cell shows the notes, other types the price.
    _priceLayout->SetActive(type != DisplayType::Entry);
    _notesText->Owner().SetActive(type == DisplayType::Entry);

    RenderTheme(product);
    const OfferTheme theme = _offersUiService->OfferTheme(themeType);
    _timerImage->SetColor(theme.TimerColor);
    _priceImage->SetColor(theme.PriceColor);

    // A zero duration marks an offer without a time limit. The countdown must still be stopped,
    // since the cell may have been counting for an earlier product.
    if (Tarnis::ProductExtensions::Duration(product) == TimeSpan::Zero()) {
        _countdown.Stop();
        _durationLayout->SetActive(false);
    } else {
        // The first tick runs inside this call and reads _product, so it sets or hides the
        // duration before the contents are awaited.
        _countdown.Start(*this, [this] { OnTick(); });
    }
    // The local product is moved only here, after its last use; _product keeps its own reference
    // for ticks and presses.
    co_await RenderContentsAsync(*_offersService, *this, std::move(product));
}

void OffersDefaultCell::OnTick() {
    const TimeSpan left = ProductExtensions::TimeLeft(_product, User());
    if (left <= TimeSpan::Zero()) {
        _durationLayout->SetActive(false);
        // Stopping before the report keeps the next second from reporting the same expiry again.
        _countdown.Stop();
        _expireSubject.OnNext(_product);
        return;
    }
    _durationLayout->SetActive(true);
    _durationText->SetText(_timeService->DefaultFormat(left));
}

void OffersDefaultCell::OnDisable() {
    _countdown.Stop();
    // With the countdown stopped the text would no longer change, so it is hidden until a tick
    // after the next RenderAsync shows it again.
    _durationLayout->SetActive(false);
}

void OffersOverlayCell::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    OfferCellParts::Describe(field);
    field("button", _button);
}

void OffersOverlayCell::OnInjectComplete() {
    _button->ClickListener().Subscribe(this, [this] { Choose(); });
}

Task<> OffersOverlayCell::RenderAsync(Shared<Tarnis::Product> product, DisplayType) {
    EnsureInjected();
    _product = product;
    RenderTheme(product);

    RenderTexts(*this, *_offersService, product);
    // The reference is copied before the await and tested after it, so the last step works on the
    // text that this render filled.
    const Ref<Text> notes = _notesText;
    const bool slots = co_await RenderContentsAsync(*_offersService, *this, std::move(product));
    // Notes accompany the reward slots; when the description is shown in their place, the notes
    // are hidden.
    if (notes) notes->Owner().SetActive(slots);
}

}  // namespace Borea

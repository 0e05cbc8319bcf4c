/*
 * Shows one product as a cell with icon, amount, bonus and price, and turns a tap into a purchase
 * event for the section around it. Rendering runs in three steps that build on each other: the
 * body resets the cell, the features may overwrite its title, and the requirements set the price
 * or lock it. A locked cell ignores taps; if it waits for a time, a countdown runs until the
 * product is available and then announces the expiry.
 */
#include "commerce/shop/ShopSectionCell.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/ads/ProductPlacement.h"
#include "commerce/offers/widgets/OfferWidgetParts.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAdsService.h"
#include "framework/localization/ILocalizationService.h"
#include "model/analytics/AdEvents.h"
#include "model/analytics/CommerceEvents.h"
#include "model/store/ProductExtensions.h"
#include "model/store/ProductTerms.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

using Tarnis::RequirementType;

void ShopSectionCell::Describe(Fields& field) {
    ContextButtonBehaviour::Describe(field);
    field("titleText", _titleText);
    field("titleStrikeText", _titleStrikeText);
    field("profitRateText", _profitRateText);
    field.Optional("profitRateBadge", _profitRateBadge);
    field("doubleValueLayout", _doubleValueLayout);
    field("softIcon", _softIcon);
    field("hardIcon", _hardIcon);
    field("collectableIcon", _collectableIcon);
    field("costLayout", _costLayout);
    field("costText", _costText);
    field("softCost", _softCost);
    field("hardCost", _hardCost);
    field("adCost", _adCost);
    field("lockLayout", _lockLayout);
    field("timerLayout", _timerLayout);
    field("timerText", _timerText);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_timeService", _timeService);
}

void ShopSectionCell::OnInjectComplete() {
    ContextButtonBehaviour::OnInjectComplete();
    ClickListener().Subscribe(this, &ShopSectionCell::OnTap);
}

// Looks for the amount in a fixed order: hard currency, soft currency, then the first collectable
// of any kind. A product tagged Hard that also gives other things thus shows only its hard amount.
// Without collectables the result is 0.
int ShopSectionCell::ProductAmount(const Shared<Product>& product) {
    const Satchel satchel = ProductExtensions::AsSatchel(product);
    const std::vector<TagType> tags = ProductExtensions::AsTypedTags(product);
    if (Contains(tags, TagType::Hard)) return satchel.Collectables.Safe(CollectableType::Hard);
    if (Contains(tags, TagType::Soft)) return satchel.Collectables.Safe(CollectableType::Soft);
    if (!satchel.Collectables.empty()) return satchel.Collectables.Collectables()[0]->Amount;
    return 0;
}

// The result can be null, so callers test it before asking whether an advert is available.
Shared<IAdPlacement> ShopSectionCell::AsPlacementUnsafe(const Shared<Product>& product) {
    return ProductPlacementOf(*product);
}

// Picks the number in the same order as ProductAmount, so the title and the doubled bonus amount
// agree. They differ for a product without collectables, which gets a localized title by its id
// instead of 0.
std::string ShopSectionCell::DefaultTitle() const {
    const Shared<Product>& product = _context.Product;
    const Satchel satchel = ProductExtensions::AsSatchel(product);
    const std::vector<TagType> tags = ProductExtensions::AsTypedTags(product);
    if (Contains(tags, TagType::Hard)) return Format("{0}", satchel.Collectables.Safe(CollectableType::Hard));
    if (Contains(tags, TagType::Soft)) return Format("{0}", satchel.Collectables.Safe(CollectableType::Soft));
    if (!satchel.Collectables.empty()) return Format("{0}", satchel.Collectables.Collectables()[0]->Amount);
    return Localization().GetString(product->ProductId + ".title", "");
}

void ShopSectionCell::RenderAsync(ShopSectionCellContext context) {
    // A cell may be rendered before its injection has run, and everything below uses injected
    // fields and services.
    EnsureInjected();
    _context = std::move(context);
    // The order matters: the body writes the plain title and lifts the lock, so run later it would
    // undo the doubled title and make a waiting product tappable.
    RenderBody();
    RenderFeatures();
    RenderRequirements();
}

void ShopSectionCell::RenderBody() {
    // A cell can be rendered again with other content, so all that the later steps may switch on
    // is first switched off.
    _lockLayout->SetActive(false);
    _locked = false;
    _titleText->SetText(DefaultTitle());
    _titleStrikeText->Owner().SetActive(false);
    _profitRateText->Owner().SetActive(false);
    if (_profitRateBadge) _profitRateBadge->SetActive(false);
    _doubleValueLayout->SetActive(false);

    const Shared<Product>& product = _context.Product;
    const bool soft = ProductExtensions::Has(product, {TagType::Soft});
    const bool hard = ProductExtensions::Has(product, {TagType::Hard});
    _softIcon->Owner().SetActive(soft);
    _hardIcon->Owner().SetActive(hard);
    _collectableIcon->Owner().SetActive(!soft && !hard);

    const int iconIndex = ProductExtensions::IconIndex(product);
    if (soft) {
        _softIcon->SetSprite(_collectablesService->FindShopSprite(CollectableType::Soft, iconIndex));
    } else if (hard) {
        _hardIcon->SetSprite(_collectablesService->FindShopSprite(CollectableType::Hard, iconIndex));
    } else {
        const Satchel satchel = ProductExtensions::AsSatchel(product);
        // Some products give no collectables, and reading the first entry of an empty list would
        // fail.
        if (!satchel.Collectables.empty()) {
            const CollectableType type = satchel.Collectables.Collectables()[0]->Type;
            _collectableIcon->SetSprite(_collectablesService->FindShopSprite(type, iconIndex));
        }
    }
}

void ShopSectionCell::RenderFeatures() {
    const Shared<Product>& product = _context.Product;
    // The first purchase gives double: an amount of 500 is shown struck through beside a title of
    // 1000. This takes the place of a profit rate, so the two never appear together.
    if (_context.FirstPurchaseBonus) {
        const int amount = ProductAmount(product);
        _titleStrikeText->SetText(Format("{0}", amount));
        _titleText->SetText(Format("{0}", amount * 2));
        _titleStrikeText->Owner().SetActive(true);
        _doubleValueLayout->SetActive(true);
        return;
    }
    // Products that come back after a waiting time show no profit rate.
    if (product->Features.empty() || Tarnis::ProductExtensions::Rollback(product) != TimeSpan{}) return;
    // If there are several profit rates, the last one stays on the cell.
    for (const Shared<Tarnis::Feature>& feature : product->Features) {
        if (feature->Type != Tarnis::FeatureType::ProfitRate) continue;
        _profitRateText->SetText(
            Format("+{0}% {1}", PercentOf(feature), Localization().GetString("shop.profit-suffix")));
        _profitRateText->Owner().SetActive(true);
        if (_profitRateBadge) _profitRateBadge->SetActive(true);
    }
}

void ShopSectionCell::RenderRequirements() {
    _softCost->SetActive(false);
    _hardCost->SetActive(false);
    _adCost->SetActive(false);
    const Shared<Product>& product = _context.Product;
    if (product->Requirements.empty()) return;

    const TimeSpan rollback = Tarnis::ProductExtensions::Rollback(product);
    const TimeSpan next = ProductExtensions::NextAvailableIn(product, User());
    // Both parts are needed: a product without a waiting time is never locked here, and one whose
    // time has run out shows its price again.
    if (rollback != TimeSpan{} && next != TimeSpan{}) {
        _costLayout->SetActive(false);
        _lockLayout->SetActive(true);
        _timerLayout->SetActive(true);
        _locked = true;
        _timerText->SetText(_timeService->ExtendedFormat(next));
        // The old countdown is ended first, so a cell rendered twice does not tick twice.
        _countdown.Dispose();
        _countdown = Interval(IntervalDelay).Subscribe(this, &ShopSectionCell::Tick);
        return;
    }
    // An earlier render may have hidden the price behind the lock.
    _costLayout->SetActive(true);

    // With several requirements the last one that sets a price text wins, while the icon of each
    // stays visible.
    for (const Shared<Tarnis::Requirement>& requirement : product->Requirements) {
        switch (requirement->Type) {
            case RequirementType::HardValue:
                _costText->SetText(requirement->Value.value_or(""));
                _hardCost->SetActive(true);
                break;
            case RequirementType::SoftValue:
                _costText->SetText(requirement->Value.value_or(""));
                _softCost->SetActive(true);
                break;
            case RequirementType::Consumable:
            case RequirementType::NonConsumable:
                // The store's own price text already names its currency, so no cost icon is
                // switched on.
                _costText->SetText(Tarnis::ProductExtensions::NativePrice<std::string>(product));
                break;
            case RequirementType::Ads: {
                _costText->SetText(Localization().GetString("get"));
                _adCost->SetActive(true);
                const Shared<IAdPlacement> placement = AsPlacementUnsafe(product);
                // A product without a placement is treated like one whose advert is not ready.
                const bool available = placement && Ads().Available(*placement);
                _costLayout->SetActive(available);
                if (!available) {
                    // No waiting time is known for a missing advert, so the lock appears without a
                    // timer. Nothing here watches for the advert to arrive; the lock stays until
                    // the cell is rendered again.
                    _lockLayout->SetActive(true);
                    _locked = true;
                    _timerLayout->SetActive(false);
                }
                break;
            }
            case RequirementType::Free: _costText->SetText(Localization().GetString("free")); break;
            default: break;
        }
    }
}

void ShopSectionCell::Tick() {
    const Shared<Product>& product = _context.Product;
    if (!product || Tarnis::ProductExtensions::Rollback(product) == TimeSpan{}) return;
    // The remaining time is worked out anew at each tick instead of being counted down, so late or
    // skipped ticks do not make the display drift.
    const TimeSpan next = ProductExtensions::NextAvailableIn(product, User());
    if (next != TimeSpan{}) {
        _timerText->SetText(_timeService->ExtendedFormat(next));
        return;
    }
    // Stopped before the event goes out, because a listener may render this cell again at once and
    // start a new countdown, which a later stop would end. The cell does not unlock itself; that
    // takes a new render.
    _countdown.Dispose();
    _expireSubject.OnNext(product);
}

void ShopSectionCell::OnTap() {
    // The tap listener exists from injection on, so a tap can come before any product has been
    // set.
    if (_locked || !_context.Product) return;
    _purchaseSubject.OnNext(_context.Product);
}

void ShopSectionCell::Viewed() {
    const Shared<Product>& product = _context.Product;
    if (!product) return;
    // Reports by kind of requirement: a store purchase as an in-app offer, an advert only if it
    // can be played now. Prices in currency and free products send nothing.
    for (const Shared<Tarnis::Requirement>& requirement : product->Requirements) {
        if (requirement->Type == RequirementType::Consumable || requirement->Type == RequirementType::NonConsumable) {
            Analytics().Event(InAppOffer{product->ProductId, _context.ShopOpenType, _context.ShopSourceType});
        } else if (requirement->Type == RequirementType::Ads) {
            const Shared<IAdPlacement> placement = AsPlacementUnsafe(product);
            if (placement && Ads().Available(*placement)) Analytics().Event(RewardedOffer{*placement});
        }
    }
}

void ShopSectionCell::OnDisable() {
    // Without ticks a cell that is switched off neither updates its timer nor announces an expiry.
    _countdown.Dispose();
}

}  // namespace Borea

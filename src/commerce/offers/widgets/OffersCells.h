#pragma once

#include <vector>

#include "commerce/offers/IOffersView.h"
#include "commerce/offers/widgets/OfferWidgetParts.h"
#include "ui/widgets/ContextButtonBehaviour.h"

namespace Borea {

class ICollectablesService;
class IOffersService;
class IOffersUiService;
class IVirtualTimeService;

/// The picture of the offer's kind.
class OffersContentView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    Task<> RenderAsync(Shared<Tarnis::Product> product);

private:
    std::vector<OfferIconLayout> _offerIconLayouts;
};

/// Up to four slots of what the offer gives, on the colour of its theme.
class OffersCellsView final : public InjectContextBehaviour {
public:
    static constexpr int MaxDefaultLayoutCells = 4;

    void Describe(Fields& field) override;
    Task<> RenderAsync(Shared<Tarnis::Product> product);

private:
    std::vector<OfferItemCell> _cells;
    Service<IOffersUiService> _offersUiService;
    Service<ICollectablesService> _collectablesService;
};

/// What both offer cells are: the rendered product and its two events, and the texts, badges, theme and contents
/// they draw.
class OfferCellParts : public IOffersView {
public:
    void Describe(Fields& field);

    Shared<Tarnis::Product> Product() const override { return _product; }
    Observable<Shared<Tarnis::Product>> PurchaseListener() const override { return _purchaseSubject; }
    Observable<Shared<Tarnis::Product>> ExpireListener() const override { return _expireSubject; }

protected:
    /// Reports the rendered product as chosen; nothing before the first render.
    void Choose();
    /// The card, header and glow in the colours of the product's theme.
    void RenderTheme(const Shared<Tarnis::Product>& product);
    /// The title, notes, prices, pickaxe, bonus and discount. Profit goes before discount.
    void RenderTexts(InjectContextBehaviour& owner, IOffersService& offers, const Shared<Tarnis::Product>& product);
    /// Shows the contents' slots, or the description when there are none. Gives whether there were slots.
    Task<bool> RenderContentsAsync(IOffersService& offers, InjectContextBehaviour& owner,
                                   Shared<Tarnis::Product> product);

    Ref<Text> _titleText;
    Ref<Text> _notesText;
    Ref<Text> _discountText;
    Ref<Text> _previousPriceText;
    Ref<Text> _currentPriceText;
    Ref<Text> _pickaxeDamageText;
    Ref<Text> _pickaxeDaysText;
    Ref<Text> _bonusText;
    Ref<Text> _descriptionDaysText;
    Ref<Text> _descriptionText;
    Ref<SceneObject> _discountLayout;
    Ref<SceneObject> _pickaxeLayout;
    Ref<SceneObject> _descriptionLayout;
    Ref<SceneObject> _bonusLayout;
    Ref<OffersContentView> _contentView;
    Ref<OffersCellsView> _cellsView;
    Ref<Image> _backgroundImage;
    Ref<Image> _headerImage;
    Ref<Image> _glowImage;
    Service<IOffersService> _offersService;
    Service<IOffersUiService> _offersUiService;
    Shared<Tarnis::Product> _product;
    Subject<Shared<Tarnis::Product>> _purchaseSubject;
    Subject<Shared<Tarnis::Product>> _expireSubject;
};

/// An offer in full, where the offers are laid out as cards; tapping it reports the product.
class OffersDefaultCell final : public ContextButtonBehaviour, public OfferCellParts {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    Ref<SceneObject> Object() const override { return Ref(&Owner()); }
    Task<> RenderAsync(Shared<Tarnis::Product> product, DisplayType type) override;

private:
    void OnDisable() override;
    void OnTick();

    Ref<Text> _durationText;
    Ref<SceneObject> _durationLayout;
    Ref<SceneObject> _priceLayout;
    Ref<Image> _timerImage;
    Ref<Image> _priceImage;
    Service<IVirtualTimeService> _timeService;
    Countdown _countdown;
};

/// The offer inside the offer screen, with its buy button.
/// Its expiry never fires: the screen has no timer.
class OffersOverlayCell final : public InjectContextBehaviour, public OfferCellParts {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    Ref<SceneObject> Object() const override { return Ref(&Owner()); }
    Task<> RenderAsync(Shared<Tarnis::Product> product, DisplayType type) override;

private:
    Ref<ContextButtonBehaviour> _button;
};

}  // namespace Borea

#pragma once

#include <vector>

#include "framework/overlays/BaseOverlay.h"
#include "model/store/OfferTypes.h"
#include "model/store/Product.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class OffersOverlayCell;

struct OfferOverlayContext {
    Shared<Tarnis::Product> Product;
    /// Where the offer was opened from.
    DisplayType Type{};
};

/// One offer in full, or three price variants of it on tabs. It reports what the player chose and closes; the opener
/// buys it.
class OfferOverlay final : public BaseOverlay<OfferOverlayContext> {
public:
    /// The variants of an offer have its id with one of these after it.
    static constexpr const char* LeftSuffix = ".left";
    static constexpr const char* MiddleSuffix = ".middle";
    static constexpr const char* RightSuffix = ".right";

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(OfferOverlayContext context) override;

    /// The chosen product, just before the screen closes.
    Observable<Shared<Tarnis::Product>> PurchaseListener() const { return _purchaseSubject; }

    /// The shade still darkens the world but lets the pointer through, so that the joystick steers the character off
    /// a stand, which closes the screen.
    void PassPointerToWorld();

private:
    Task<> OnCloseClick();
    Task<> RenderMultipleProducts(List<Tarnis::Product> products);
    Task<> SelectOffer(int index);
    Task<> OnPurchaseClick(Shared<Tarnis::Product> product);

    Ref<Image> _shade;
    Ref<OffersOverlayCell> _offerCell;
    Ref<Button> _closeButton;
    std::vector<Ref<Button>> _tabButtons;
    std::vector<Ref<Text>> _tabPriceTexts;
    Ref<SceneObject> _inactiveTabsParent;
    Ref<SceneObject> _activeTabParent;
    /// The plate that the tabs stand on, shown only with them.
    Ref<SceneObject> _tabsPlate;
    Subject<Shared<Tarnis::Product>> _purchaseSubject;
    /// Left, middle and right.
    std::vector<Shared<Tarnis::Product>> _offers;
    OfferOverlayContext _context;
};

}  // namespace Borea

#pragma once

#include "commerce/shop/ShopContexts.h"
#include "framework/overlays/BaseOverlay.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;
struct World;

struct ShopConfirmOverlayContext {
    Shared<Product> Product;
    /// The world when the screen opens; its balance decides what the confirm button does.
    Shared<World> State;
    std::optional<std::string> Description;
};

/// Asks before a product is bought with currency, and shows the price in red when the player cannot pay it.
class ShopConfirmOverlay final : public BaseOverlay<ShopConfirmOverlayContext> {
public:
    /// A red light enough to be read against the price's dark outline.
    static constexpr Color NotEnoughColor = Color::Rgb(0xFF6F61);

    void Describe(Fields& field) override;
    Task<> RenderAsync(ShopConfirmOverlayContext context) override;

    /// Fires with the product when the player confirms and can pay, before the screen closes.
    Observable<Shared<Product>> PurchaseListener() const { return _purchaseSubject; }
    /// Fires when the player confirms and cannot pay, before the screen closes.
    Observable<> NotEnoughListener() const { return _notEnoughSubject; }

private:
    Task<> OnConfirmAsync();
    Task<> OnNotEnoughAsync();

    Ref<Button> _confirmButton;
    Ref<Button> _closeButton;
    Ref<Image> _previewImage;
    Ref<Text> _priceLabel;
    Ref<Text> _amountText;
    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
    Ref<SceneObject> _softIcon;
    Ref<SceneObject> _hardIcon;
    Ref<SceneObject> _adIcon;
    Service<ICollectablesService> _collectablesService;
    ShopConfirmOverlayContext _arguments;
    Subject<> _notEnoughSubject;
    Subject<Shared<Product>> _purchaseSubject;
    bool _rendered = false;
};

}  // namespace Borea

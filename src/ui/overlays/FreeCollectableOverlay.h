#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "model/ads/IAdPlacement.h"
#include "model/collectables/CollectableValues.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;
class RewardedVideoButtonView;

struct FreeCollectableOverlayContext {
    Shared<Borea::FreeCollectable> FreeCollectable;
    Shared<IAdPlacement> AdPlacement;
};

/// Offers a giveaway in two forms, for an advert and for hard currency. The opener pays and grants.
class FreeCollectableOverlay final : public BaseOverlay<FreeCollectableOverlayContext> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(FreeCollectableOverlayContext context) override;

    /// Fires just after the screen has closed, in the same frame.
    Observable<> RewardedListener() const { return _rewardedSubject; }
    /// Fires before the screen closes, whatever the player's balance. The price is `HardPriceOf` the hard form.
    Observable<> HardClickListener() const { return _hardClickSubject; }

private:
    /// The card of one form.
    struct Offer {
        Ref<Text> ContentText;
        Ref<Image> Icon;
        Ref<Text> AmountText;
        Ref<Text> ButtonText;

        void Describe(Fields& field);
    };

    void RenderOffer(const Offer& offer, const Collectable& collectable);
    Task<> OnRewardedAsync();
    Task<> OnHardClickAsync();

    Ref<Text> _titleText;
    Offer _adOffer;
    Ref<RewardedVideoButtonView> _adButton;
    Offer _hardOffer;
    Ref<Button> _hardButton;
    Ref<Button> _closeButton;
    Service<ICollectablesService> _collectablesService;
    Subject<> _rewardedSubject;
    Subject<> _hardClickSubject;
};

}  // namespace Borea

#pragma once

#include "commerce/collectables/BaseCollectableView.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

class RewardedVideoButtonView;

/// Gives the amount for an advert, from a button on the offer itself.
class FreeCollectableView final : public BaseCollectableView {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

private:
    Shared<Collectable> GetCollectable(const FreeCollectable& entry) const override { return entry.Collectable; }
    void OnRender(const FreeCollectable& entry) override;

    Ref<Text> _freeText;
    Ref<RewardedVideoButtonView> _rewardedButton;
};

/// Opens the giveaway's screen, where the player chooses the advert or hard currency.
class PopupCollectableView final : public BaseCollectableView {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

private:
    Shared<Collectable> GetCollectable(const FreeCollectable& entry) const override { return entry.Collectable; }
    void OnRender(const FreeCollectable&) override {}
    Task<> OnButtonClick();
    Task<> OnHardClick() { return PurchaseForHard(); }

    Ref<Button> _claimButton;
    Ref<Text> _freeText;
};

/// Sells the amount for hard currency on the spot.
class CurrencyCollectableView final : public BaseCollectableView {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

private:
    bool SendRewardedOfferEvent() const override { return false; }
    Shared<Collectable> GetCollectable(const FreeCollectable& entry) const override { return entry.CollectableHard; }
    void OnRender(const FreeCollectable& entry) override;

    Ref<Button> _claimButton;
    Ref<Text> _priceText;
};

}  // namespace Borea

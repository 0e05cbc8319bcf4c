#pragma once

#include "commerce/collectables/BaseCollectableView.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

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

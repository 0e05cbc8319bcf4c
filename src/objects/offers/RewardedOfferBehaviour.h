#pragma once

#include "objects/offers/ClaimOfferBehaviour.h"

namespace Borea {

/// A stand on an expedition that gives its collectable for an advert, as often as the player watches one.
class RewardedOfferBehaviour final : public ClaimOfferBehaviour {
public:
    void OnInjectComplete() override;

    void Initialize(WorldStore store, Shared<Collectable> collectable);

private:
    void OnInitialized() override;
    void OnActivate(bool entered) override;
    void OnRewardedButton() override;
};

}  // namespace Borea

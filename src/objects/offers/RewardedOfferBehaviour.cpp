/*
 * Connects a stand's collectable with the claim button and shows the panel while the character is
 * there, once a collectable has been set.
 */
#include "objects/offers/RewardedOfferBehaviour.h"

#include "framework/ads/Placements.h"
#include "ui/widgets/RewardedVideoButtonView.h"

namespace Borea {

void RewardedOfferBehaviour::OnInjectComplete() {
    StartIdleTweens();
    InitializeClaim();
}

// Injection is forced first because the claim button is used here. The collectable is stored
// before the base gets the store.
void RewardedOfferBehaviour::Initialize(WorldStore store, Shared<Collectable> collectable) {
    EnsureInjected();
    _collectable = std::move(collectable);
    _claimButton->SetPlacement(Share(ExpeditionResourceReward{}));
    StoreBehaviour::Initialize(std::move(store));
}

void RewardedOfferBehaviour::OnInitialized() {
    PlaceCollectableObject();
}

void RewardedOfferBehaviour::OnActivate(bool entered) {
    if (_collectable) RenderPanel(entered);
}

void RewardedOfferBehaviour::OnRewardedButton() {
    GrantAsync().Forget();
}

}  // namespace Borea

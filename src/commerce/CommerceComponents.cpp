/*
 * Hands the component types of the shop, the offers, the advert bubbles, the boosters and the
 * collectables to the scene engine's registry. The one function keeps no state and calls nothing
 * but `Add`, with related views grouped in one call. Including the headers of all these views here
 * spares a caller from naming them.
 */
#include "commerce/CommerceComponents.h"

#include "commerce/adoffers/AdOfferView.h"
#include "commerce/adoffers/AdOffersBehaviour.h"
#include "commerce/ads/UiDebugView.h"
#include "commerce/boosters/BoosterPowerfulView.h"
#include "commerce/boosters/BoosterSpeedView.h"
#include "commerce/collectables/CurrencyCollectableView.h"
#include "commerce/collectables/FreeCollectableView.h"
#include "commerce/collectables/PopupCollectableView.h"
#include "commerce/offers/SharedOffersUiServiceBehaviour.h"
#include "commerce/offers/screens/OfferOverlay.h"
#include "commerce/offers/screens/ThreeDaysOfferOverlay.h"
#include "commerce/offers/screens/TripleOfferOverlay.h"
#include "commerce/offers/widgets/OffersButtons.h"
#include "commerce/offers/widgets/OffersCells.h"
#include "commerce/shop/HorizontalPagingLayout.h"
#include "commerce/shop/ShopConfirmOverlay.h"
#include "commerce/shop/ShopOfferSections.h"
#include "commerce/shop/ShopOverlay.h"
#include "commerce/shop/ShopSectionCell.h"
#include "commerce/shop/ShopSectionView.h"
#include "commerce/shop/ShopTabView.h"

namespace Borea {

// The compiler checks the type lists, so a class that is renamed or removed must change here too.
// A component left out of them gives no error in this function.
void RegisterCommerceComponents(Engine::ComponentRegistry& registry) {
    registry.Add<UiDebugView>();
    registry.Add<ShopOverlay, ShopConfirmOverlay, ShopTabView, ShopSectionView, ShopSectionCell>();
    registry.Add<ShopOffersSectionView, ShopPagingSectionView, ShopAdsSectionView, HorizontalPagingLayout>();
    // What the world, the HUD and the buildings offer.
    registry.Add<AdOffersBehaviour, AdOfferView>();
    registry.Add<BoosterPowerfulView, BoosterSpeedView, FreeCollectableView, PopupCollectableView,
                 CurrencyCollectableView>();
    // Cells and reward views are types of their own and are listed beside the overlay they go
    // with.
    registry.Add<SharedOffersUiServiceBehaviour, OfferOverlay, ThreeDaysOfferOverlay, ThreeDaysOfferCellView,
                 ThreeDaysOfferRewardView, TripleOfferOverlay, TripleOfferCellView, TripleOfferRewardView>();
    registry.Add<OffersButtonView, TripleOfferButtonView, ThreeDaysOfferButtonView, OffersDefaultCell,
                 OffersOverlayCell, OffersContentView, OffersCellsView>();
}

}  // namespace Borea

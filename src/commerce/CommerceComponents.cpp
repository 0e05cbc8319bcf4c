#include "commerce/CommerceComponents.h"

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

void RegisterCommerceComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ShopOverlay, ShopConfirmOverlay, ShopTabView, ShopSectionView, ShopSectionCell>();
    registry.Add<ShopOffersSectionView, ShopPagingSectionView, ShopAdsSectionView, HorizontalPagingLayout>();
    registry.Add<SharedOffersUiServiceBehaviour, OfferOverlay, ThreeDaysOfferOverlay, ThreeDaysOfferCellView,
                 ThreeDaysOfferRewardView, TripleOfferOverlay, TripleOfferCellView, TripleOfferRewardView>();
    registry.Add<OffersButtonView, TripleOfferButtonView, ThreeDaysOfferButtonView, OffersDefaultCell,
                 OffersOverlayCell, OffersContentView, OffersCellsView>();
}

}  // namespace Borea

#include "commerce/CommerceComponents.h"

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
}

}  // namespace Borea

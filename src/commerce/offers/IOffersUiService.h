#pragma once

#include <functional>

#include "commerce/offers/OfferContext.h"
#include "commerce/offers/OfferTheme.h"
#include "engine/scene/templates/Template.h"
#include "model/store/ShopTypes.h"

namespace Borea {

/// Puts offers on screen. Its tasks end once the screen has rendered, without waiting for it to close.
class IOffersUiService {
public:
    virtual ~IOffersUiService() = default;

    /// The templates of an offer's widgets, each with an `IOffersView` on its top node.
    virtual Template Button(OfferType type) const = 0;
    virtual Template Cell(OfferType type) const = 0;
    virtual Borea::OfferTheme OfferTheme(OfferThemeType type) const = 0;

    /// Shows the triple offer if it is available, and sells what is chosen there.
    virtual Task<> ShowTripleOfferAsync(ShopSourceType source) = 0;
    virtual Task<bool> TripleOfferAvailableAsync() = 0;

    /// Pays the daily rewards that are due into the world. This one does wait for its reward screen to close.
    virtual Task<> TryGiveThreeDaysOfferRewardAsync(WorldStore worldImpl) = 0;

    /// Shows the offer of that type if there is one, and sells it.
    virtual Task<> TryShowOfferAsync(OfferType offerType, ShopSourceType source, WorldStore worldImpl) = 0;

    /// Shows an offer and leaves the buying to the caller. Either callback may be empty.
    virtual Task<> ShowOfferOverlayAsync(OfferContext offerContext,
                                         std::function<void(const Shared<Product>&)> purchaseCallback,
                                         std::function<void()> closeCallback) = 0;
};

}  // namespace Borea

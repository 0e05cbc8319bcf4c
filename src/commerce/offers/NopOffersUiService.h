/*
 * Satisfies the offers interface with empty templates and tasks that do nothing, for use where no
 * offer is to appear.
 */
#pragma once

#include "commerce/offers/IOffersUiService.h"

namespace Borea {

// TODO(commerce): delete this with SharedOffersUiServiceBehaviour.
/// Has no widgets and shows nothing.
class NopOffersUiService final : public IOffersUiService {
public:
    Template Button(OfferType) const override { return {}; }
    Template Cell(OfferType) const override { return {}; }
    Borea::OfferTheme OfferTheme(OfferThemeType) const override { return {}; }
    Task<> ShowTripleOfferAsync(ShopSourceType) override { return {}; }
    // With this answer, DefaultOffersService leaves triple offers out of each list it fetches.
    Task<bool> TripleOfferAvailableAsync() override { co_return false; }
    Task<> TryGiveThreeDaysOfferRewardAsync(WorldStore) override { return {}; }
    Task<> TryShowOfferAsync(OfferType, ShopSourceType, WorldStore) override { return {}; }
    Task<> ShowOfferOverlayAsync(OfferContext, std::function<void(const Shared<Product>&)>,
                                 std::function<void()>) override {
        // Neither callback is called, so a caller must not wait for the close callback to
        // continue.
        return {};
    }
};

}  // namespace Borea

/*
 * Maps advert, shop and purchase events to SDK calls. Offers and purchases go to dedicated
 * tracking calls without the context, while shop and in-app events are sent by name with the full
 * context, collectables included.
 */
#pragma once

#include "commerce/analytics/routers/BaseVeloraRouter.h"
#include "model/analytics/AdEvents.h"
#include "model/analytics/CommerceEvents.h"

// Adverts, the shop and purchases.
namespace Borea {

// The inherited constructor keeps the public access it has in the base, although the using line
// stands in the private part. That lets the analytics service create the router; RouteImpl is
// reached only through Route.
class InterstitialOfferRouter final : public BaseVeloraRouter<InterstitialOffer> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context) override { ApiService().TrackInterstitialOffer(event.Placement, ""); }
};

class RewardedOfferRouter final : public BaseVeloraRouter<RewardedOffer> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context) override { ApiService().TrackRewardedOffer(event.Placement, ""); }
};

class PurchaseCompleteRouter final : public BaseVeloraRouter<PurchaseComplete> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context) override {
        // A purchase without a native product is not tracked at all.
        if (event.NativeProduct) ApiService().TrackPurchase(*event.NativeProduct);
    }
};

class ShopOpenedRouter final : public BaseVeloraRouter<ShopOpened> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // The open type travels as its number, so reordering that enum changes what is reported.
        // The source type travels by name, so renaming an enumerator does the same.
        ApiService().TrackEvent("shop", static_cast<int>(event.OpenType), NameOf(event.SourceType), AsJson(context));
    }
};

class InAppOfferRouter final : public BaseVeloraRouter<InAppOffer> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // The second number is 0 here and in the attempt; in the result event the same position
        // carries the result type.
        ApiService().TrackTagEvent("iap_offer", event.ProductId, static_cast<int>(event.OpenType), 0,
                                   NameOf(event.SourceType), AsJson(context));
    }
};

class InAppAttemptRouter final : public BaseVeloraRouter<InAppAttempt> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        ApiService().TrackTagEvent("iap_attempt", event.ProductId, static_cast<int>(event.OpenType), 0,
                                   NameOf(event.SourceType), AsJson(context));
    }
};

class InAppResultRouter final : public BaseVeloraRouter<InAppResult> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // Both enums are sent as numbers, so their values must stay stable for the reports to
        // remain comparable.
        ApiService().TrackTagEvent("iap_result", event.ProductId, static_cast<int>(event.OpenType),
                                   static_cast<int>(event.ResultType), NameOf(event.SourceType), AsJson(context));
    }
};

}  // namespace Borea

#pragma once

#include "model/Model.h"

namespace Borea {

/// Where the player came to a shop or a purchase from.
BOREA_ENUM(ShopSourceType, None, ShopButtonClicked, SoftClicked, HardClicked, SkipTime, FreeCollectable,
           ExpeditionFreeCollectable, ExpeditionNotEnough, TraderFreeCollectable, TraderNotEnough, TraderSkipTime,
           OfferOverlay, MapOffer, EntryOffer, LeftOffer, NoAdsOffer, SinkNotEnough, BoosterClicked,
           CollectionsNotEnough, CollectionsClicked);

BOREA_ENUM(ShopOpenType, None, ShopClicked, Forced);
BOREA_ENUM(PurchaseResultType, UserCancelled, Success, NoInternet, Other);

}  // namespace Borea

/*
 * Binds each theme field to a string key, and an entry of the theme list to its type and a nested
 * theme that may be absent.
 */
#include "commerce/offers/OfferTheme.h"

#include "engine/scene/Fields.h"
#include "engine/ui/InterfaceFields.h"

namespace Borea {

void OfferTheme::Describe(Fields& field) {
    field("backgroundSprite", BackgroundSprite);
    field("headerColor", HeaderColor);
    field("timerColor", TimerColor);
    field("priceColor", PriceColor);
    field("rewardColor", RewardColor);
    field("glowColor", GlowColor);
}

void OfferThemeItem::Describe(Fields& field) {
    field("themeType", ThemeType);
    field("offerTheme", OfferTheme);
}

}  // namespace Borea

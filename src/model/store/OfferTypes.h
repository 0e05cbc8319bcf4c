#pragma once

#include "model/collectables/CollectableType.h"

namespace Borea {

/// A product's tags are these names in lower case.
BOREA_ENUM(TagType, Shop, Offer, Hard, Soft, Tickets, Booster, Ads, Extra, Entry, Left, Right, Pickaxe, Expedition,
           Triple, Collections, Map);

/// Where an offer is shown.
BOREA_ENUM(DisplayType, Shop, Entry, Left, Right, Pickaxe, Expedition);

/// Picks an offer's widget, screen, pictures and texts.
BOREA_ENUM(OfferType, Unknown, NoAds, Pickaxe1, Pickaxe2, Resources, Mine1, Expedition1, Food1, Maple1, Gold1, Coal1,
           Train1, Triple1, ThreeDays1, ExpeditionBonus1, ExpeditionBonus2, Fish1, Fossil1, Potion1);

/// Picks the colours of an offer's cell.
BOREA_ENUM(OfferThemeType, Unknown, Blue, Purple, Orange);

inline namespace TagTypeExtensions {

/// The shop section that sells a collectable.
TagType AsTagType(CollectableType type);

}  // namespace TagTypeExtensions

/// Each display type has the tag of the same name. Any other value throws `OutOfRangeError`.
inline namespace DisplayTypeExtensions {

TagType AsTagType(DisplayType displayType);
DisplayType AsDisplayType(TagType tagType);

}  // namespace DisplayTypeExtensions

}  // namespace Borea

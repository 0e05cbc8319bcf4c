#pragma once

#include "commerce/store/Requirements.h"
#include "framework/ads/Placements.h"
#include "model/store/ValuesExtensions.h"

namespace Borea {

/// The rewarded advert that pays for a product: the one its advert requirement names, or the usual one when it names
/// none. None for a product whose price is no advert.
inline Shared<IAdPlacement> ProductPlacementOf(const Product& product) {
    const Shared<Requirement> advert = FirstRequirement(product, RequirementType::Ads);
    if (!advert) return nullptr;
    const auto name = ValuesExtensions::As<std::string>(advert);
    return Share(name.empty() ? DefaultReward{} : DefaultReward{name});
}

}  // namespace Borea

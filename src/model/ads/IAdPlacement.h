#pragma once

#include <string>

#include "model/Model.h"

namespace Tarnis {

BOREA_ENUM(PlacementType, Banner, Interstitial, Rewarded);

/// The occasion of an advert.
class IAdPlacement {
public:
    virtual ~IAdPlacement() = default;

    virtual std::string Name() const = 0;
    virtual PlacementType Type() const = 0;
};

}  // namespace Tarnis

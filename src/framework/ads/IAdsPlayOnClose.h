#pragma once

#include "model/ads/IAdPlacement.h"

namespace Tarnis {

/// A screen that is followed by an interstitial.
class IAdsPlayOnClose {
public:
    virtual ~IAdsPlayOnClose() = default;

    virtual Shared<IAdPlacement> AdsClosePlacement() const = 0;
};

}  // namespace Tarnis

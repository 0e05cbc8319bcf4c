#pragma once

#include "model/store/OfferTypes.h"
#include "model/store/Product.h"
#include "world/store/IStore.h"

namespace Borea {

/// The request to show one offer on screen.
struct OfferContext {
    Shared<Tarnis::Product> Product;
    /// Where the offer was shown.
    DisplayType Type{};
    /// That of the scene which asks; the three-days offer pays out into it.
    WorldStore Store;
};

}  // namespace Borea

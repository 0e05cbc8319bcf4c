#pragma once

#include <queue>
#include <string>
#include <vector>

#include "commerce/offers/IOffersView.h"

namespace Borea {

/// Decides which offers are shown at each place of the game, and gives their texts.
class IOffersService {
public:
    virtual ~IOffersService() = default;

    /// Builds the place's widgets under the parent, and gives them in display order.
    virtual Task<std::vector<Ref<IOffersView>>> RenderAsync(Ref<SceneObject> parent, DisplayType type) = 0;

    /// The entry offers to push now; none when they are not due. Handing some out starts the delay until the next.
    virtual Task<std::queue<Shared<Product>>> PresentAsync(DisplayType type) = 0;

    virtual std::string Title(OfferType type) const = 0;
    virtual std::string TitleShort(OfferType type) const = 0;
    virtual std::string Notes(OfferType type) const = 0;
    virtual std::string Description(OfferType type) const = 0;
};

}  // namespace Borea

#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"
#include "model/store/OfferTypes.h"
#include "model/store/Product.h"

namespace Borea {

/// A button or cell that shows one offer.
class IOffersView {
public:
    virtual ~IOffersView() = default;

    /// The widget's scene object.
    virtual Ref<SceneObject> Object() const = 0;
    /// Absent before the first render.
    virtual Shared<Tarnis::Product> Product() const = 0;

    /// The rendered product, when the widget is tapped.
    virtual Observable<Shared<Tarnis::Product>> PurchaseListener() const = 0;
    /// The rendered product, when its time has run out.
    virtual Observable<Shared<Tarnis::Product>> ExpireListener() const = 0;

    virtual Task<> RenderAsync(Shared<Tarnis::Product> product, DisplayType type) = 0;
};

}  // namespace Borea

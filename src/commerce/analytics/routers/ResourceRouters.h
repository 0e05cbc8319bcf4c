#pragma once

#include "commerce/analytics/routers/BaseVeloraRouter.h"
#include "model/analytics/CommerceEvents.h"

// Changes of an inventory. The two currencies and energy have reports of their own, and all else shares one.
namespace Borea {

class ResourceReceivedRouter final : public BaseVeloraRouter<ResourceReceived> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override;
};

class ResourceSpentRouter final : public BaseVeloraRouter<ResourceSpent> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override;
};

}  // namespace Borea

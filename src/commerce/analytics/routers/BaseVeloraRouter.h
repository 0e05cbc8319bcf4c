/*
 * Handles the type check shared by the routers, so that a subclass only writes RouteImpl for its
 * own event class. Match and Route are final and test the type in the same way.
 */
#pragma once

#include "commerce/analytics/EventContext.h"
#include "commerce/analytics/routers/IEventRouter.h"
#include "framework/velora/IVeloraService.h"
#include "model/analytics/IAnalyticsService.h"

namespace Borea {

/// Turns each event of one class into a call of the publisher's SDK.
template <class TEvent>
class BaseVeloraRouter : public IEventRouter<IAnalyticsEvent, EventContext> {
public:
    explicit BaseVeloraRouter(IVeloraService& apiService) : _apiService(apiService) {}

    bool Match(const IAnalyticsEvent& analyticsEvent) const final {
        // The cast also accepts classes derived from TEvent.
        return dynamic_cast<const TEvent*>(&analyticsEvent) != nullptr;
    }

    void Route(const IAnalyticsEvent& analyticsEvent, const Shared<EventContext>& context) final {
        // Route checks again by itself, so an event of another class is ignored even without a
        // call to Match.
        if (const auto* event = dynamic_cast<const TEvent*>(&analyticsEvent)) RouteImpl(*event, context);
    }

protected:
    using Event = const TEvent&;
    using Context = const Shared<EventContext>&;

    IVeloraService& ApiService() const { return _apiService; }
    // The context may be null; the JSON helpers then give an empty text.
    virtual void RouteImpl(Event event, Context context) = 0;

private:
    IVeloraService& _apiService;
};

}  // namespace Borea

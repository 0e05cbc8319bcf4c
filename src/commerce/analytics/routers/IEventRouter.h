#pragma once

#include "model/Model.h"

namespace Borea {

/// Passes the events of one kind on to a back end.
template <class TEvent, class TContext>
class IEventRouter {
public:
    virtual ~IEventRouter() = default;

    virtual bool Match(const TEvent& analyticsEvent) const = 0;
    /// The context may be absent.
    virtual void Route(const TEvent& analyticsEvent, const Shared<TContext>& context) = 0;
};

}  // namespace Borea

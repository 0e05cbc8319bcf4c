/*
 * Takes events and properties and drops them, without reading them or logging anything.
 */
#pragma once

#include "model/analytics/IAnalyticsService.h"

namespace Tarnis {

/// Reports nothing.
class NopAnalyticsService final : public IAnalyticsService {
public:
    void Event(const IAnalyticsEvent&) override {}
    void Property(const IAnalyticsProperty&) override {}
};

}  // namespace Tarnis

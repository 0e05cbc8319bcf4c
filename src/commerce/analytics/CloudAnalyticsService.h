#pragma once

#include "framework/velora/IVeloraService.h"
#include "model/analytics/IAnalyticsService.h"

namespace Borea {

/// The back end that logs every event as it is.
class CloudAnalyticsService final : public IAnalyticsService {
public:
    explicit CloudAnalyticsService(IVeloraService& velora) : _velora(velora) {}

    void Event(const IAnalyticsEvent& analyticsEvent) override;
    void Property(const IAnalyticsProperty& analyticsProperty) override;

private:
    IVeloraService& _velora;
};

}  // namespace Borea

#pragma once

#include <functional>
#include <string_view>

#include "base/Container.h"
#include "model/analytics/IAnalyticsService.h"

namespace Tarnis {

class ILoggerService;
class ISerializeService;

/// Logs each message and hands it to the back ends in order. One that throws is warned of and keeps the message from
/// those after it.
class CompositeAnalyticsService final : public IAnalyticsService {
public:
    CompositeAnalyticsService(ServiceCollection<IAnalyticsService> services, ILoggerService& logger,
                              ISerializeService& serialize);

    void Event(const IAnalyticsEvent& analyticsEvent) override;
    void Property(const IAnalyticsProperty& analyticsProperty) override;

private:
    void Log(std::string_view editorColor, std::string_view title, const AnalyticsArgs& content) const;
    void Forward(std::string_view doing, const std::function<void(IAnalyticsService&)>& send) const;

    ServiceCollection<IAnalyticsService> _services;
    ILoggerService& _logger;
    ISerializeService& _serialize;
};

}  // namespace Tarnis

/*
 * Writes each analytics message to the log and then passes it to the back ends, one after another
 * within the call. Event and Property take the same path: they stop with a warning if there is no
 * back end, then call Log, then give Forward a lambda that makes the matching call on one service.
 */
#include "framework/analytics/CompositeAnalyticsService.h"

#include "base/Format.h"
#include "framework/utilities/RichEngine.h"
#include "model/logger/ILoggerService.h"
#include "model/serialize/ISerializeService.h"

namespace Tarnis {

CompositeAnalyticsService::CompositeAnalyticsService(ServiceCollection<IAnalyticsService> services,
                                                     ILoggerService& logger, ISerializeService& serialize)
    : _services(std::move(services)), _logger(logger), _serialize(serialize) {}

void CompositeAnalyticsService::Event(const IAnalyticsEvent& analyticsEvent) {
    if (_services.empty()) return _logger.Warning("[Analytics]: no services to forward event, ignoring...");
    Log("green", analyticsEvent.Name(), analyticsEvent.Describe());
    // The lambda may hold the event by reference, because Forward has finished with it before it
    // returns.
    Forward("sending event", [&](IAnalyticsService& service) { service.Event(analyticsEvent); });
}

void CompositeAnalyticsService::Property(const IAnalyticsProperty& analyticsProperty) {
    if (_services.empty()) return _logger.Warning("[Analytics]: no services to forward property, ignoring...");
    Log("cyan", analyticsProperty.Key(), {{"Key", analyticsProperty.Key()}, {"Value", analyticsProperty.Value()}});
    Forward("setting property", [&](IAnalyticsService& service) { service.Property(analyticsProperty); });
}

void CompositeAnalyticsService::Log(std::string_view editorColor, std::string_view title,
                                    const AnalyticsArgs& content) const {
    const std::string json = _serialize.AsStringUnsafe(content);
    // The colour and bold tags are meant for an editor's console. Elsewhere the line is plain,
    // leaves out the title and goes out at the lower Debug level.
    if (RichEngine::IsAnyEditor()) {
        _logger.Info(Format("[Analytics]: <b><color={0}>{1}</color></b> -> {2}", editorColor, title, json));
    } else {
        _logger.Debug("[Analytics]: " + json);
    }
}

void CompositeAnalyticsService::Forward(std::string_view doing,
                                        const std::function<void(IAnalyticsService&)>& send) const {
    // The try stands around the whole loop, not around one send: if the second of three services
    // throws, the first has the message and the third is not called. The caller sees no
    // std::exception from a back end.
    try {
        for (const auto& service : _services) send(*service);
    } catch (const std::exception& error) {
        _logger.Warning(Format("[Analytics]: Exception while {0} {1}", doing, error.what()));
    }
}

}  // namespace Tarnis

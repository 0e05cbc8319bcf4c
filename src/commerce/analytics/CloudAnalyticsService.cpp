/*
 * Passes each event and user property on to the SDK's cloud log, turning property values into
 * text.
 */
#include "commerce/analytics/CloudAnalyticsService.h"

#include "base/Format.h"

namespace Borea {
namespace {

/// A value as a plain "{0}" shows it.
std::string PlainTextOf(const AnyValue& value) {
    if (value.IsNull()) return {};
    const std::string json = ToJson(value);
    // The JSON only reveals the kind: a leading quote means a string, which is then read raw,
    // without quotes or escapes.
    if (json.starts_with('"')) return value.As<std::string>();
    if (const auto flag = TryParseBool(json)) return ToText(*flag);
    return json;
}

}  // namespace

void CloudAnalyticsService::Event(const IAnalyticsEvent& analyticsEvent) {
    const auto& args = analyticsEvent.Args();
    // An event without arguments is sent with a null value.
    _velora.LogCloudEvent(analyticsEvent.Name(), std::string{}, args ? AnyValue{*args} : AnyValue{});
}

void CloudAnalyticsService::Property(const IAnalyticsProperty& analyticsProperty) {
    _velora.SetCloudUserProperty(analyticsProperty.Key(), PlainTextOf(analyticsProperty.Value()));
}

}  // namespace Borea

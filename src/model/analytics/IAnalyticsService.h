#pragma once

#include <optional>
#include <string>

#include "base/AnyValue.h"
#include "model/Model.h"

namespace Tarnis {

/// Named values in the order they were added.
using AnalyticsArgs = AnyValue::Dictionary;

/// Something that happened, for the analytics back ends.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    virtual const std::string& Name() const = 0;

    /// Absent, not empty, for an event without arguments.
    virtual const std::optional<AnalyticsArgs>& Args() const = 0;

    /// Everything the event holds, to serialise for a log line.
    virtual AnalyticsArgs Describe() const = 0;
};

/// A fact about the user, for the analytics back ends.
class IAnalyticsProperty {
public:
    virtual ~IAnalyticsProperty() = default;

    virtual const std::string& Key() const = 0;
    virtual const AnyValue& Value() const = 0;
};

/// Where the game reports events and user properties.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Event(const IAnalyticsEvent& analyticsEvent) = 0;
    virtual void Property(const IAnalyticsProperty& analyticsProperty) = 0;
};

}  // namespace Tarnis

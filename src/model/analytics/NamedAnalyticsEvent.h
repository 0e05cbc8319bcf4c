#pragma once

#include <optional>
#include <string>

#include "model/analytics/IAnalyticsService.h"

namespace Tarnis {

/// The base of the game's events. A back end sends the name and arguments, or casts to read the typed fields.
class NamedAnalyticsEvent : public IAnalyticsEvent {
public:
    explicit NamedAnalyticsEvent(std::string name, std::optional<AnalyticsArgs> args = std::nullopt);

    const std::string& Name() const override { return _name; }
    const std::optional<AnalyticsArgs>& Args() const override { return _args; }
    AnalyticsArgs Describe() const override;

    void SetName(std::string name) { _name = std::move(name); }
    void SetArgs(std::optional<AnalyticsArgs> args) { _args = std::move(args); }

protected:
    /// The typed fields that the arguments do not show already.
    virtual AnalyticsArgs Details() const { return {}; }

private:
    std::string _name;
    std::optional<AnalyticsArgs> _args;
};

}  // namespace Tarnis

/*
 * Bundles the services, user properties and parameters that a store lends to a reducer for one
 * dispatch.
 */
#pragma once

#include <utility>

#include "model/Model.h"
#include "model/actions/IReducerContext.h"

namespace Borea {

/// What the reducer of one dispatch may use.
class ReducerContext final : public IReducerContext {
public:
    // The services are held by reference and must outlive the context. The properties and
    // parameters are shared, so they stay alive even if the store moves on to newer properties
    // during the dispatch.
    ReducerContext(ILoggerService& logger, const ISerializeService& serialize, IAnalyticsService& analytics,
                   Shared<Properties> props, Shared<ParamsWrapper> params)
        : _logger(logger),
          _serialize(serialize),
          _analytics(analytics),
          _props(std::move(props)),
          _params(std::move(params)) {}

    ILoggerService& Logger() const override { return _logger; }
    const ISerializeService& Serialize() const override { return _serialize; }
    IAnalyticsService& Analytics() const override { return _analytics; }
    // Dereferenced without a check, as are the parameters below, so the store must pass neither as
    // null.
    const Properties& Props() const override { return *_props; }
    const ParamsWrapper& Params() const override { return *_params; }

private:
    ILoggerService& _logger;
    const ISerializeService& _serialize;
    IAnalyticsService& _analytics;
    Shared<Properties> _props;
    Shared<ParamsWrapper> _params;
};

}  // namespace Borea

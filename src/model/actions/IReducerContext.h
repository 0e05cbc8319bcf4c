#pragma once

namespace Tarnis {
class IAnalyticsService;
class ILoggerService;
class ISerializeService;
}  // namespace Tarnis

namespace Borea {

struct ParamsWrapper;
struct Properties;

/// What a reducer may use besides the state and the action. It lasts for one dispatch.
class IReducerContext {
public:
    virtual ~IReducerContext() = default;

    virtual Tarnis::ILoggerService& Logger() const = 0;
    virtual const Tarnis::ISerializeService& Serialize() const = 0;
    virtual Tarnis::IAnalyticsService& Analytics() const = 0;
    virtual const Properties& Props() const = 0;
    virtual const ParamsWrapper& Params() const = 0;
};

}  // namespace Borea

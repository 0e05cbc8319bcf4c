#include "framework/logger/StructuredLoggerService.h"

#include "base/Format.h"
#include "framework/utilities/FailureName.h"

namespace Tarnis {

StructuredLoggerService::StructuredLoggerService(IEnvironmentService& environment, ISinkProvider& sinkProvider)
    : _environment(environment),
      _minimumLevel(environment.LogLevel()),
      _version(environment.Version()),
      _sinks(sinkProvider.Sinks()) {
    if (!IsDeclared(_minimumLevel)) throw OutOfRangeError("type");
    // Not an owner: the container decides when the service ends.
    Runtime::Current().Provide(std::shared_ptr<ILoggerService>(std::shared_ptr<void>(), this));
}

Task<> StructuredLoggerService::InitializeAsync() {
    Info(Format("[Logger]: Initialized. Environment({0}) -> Debug({1})", _environment.Type(), _environment.Debug()));
    _initialized = true;
    return {};
}

// A cancelled flow ended with its screen or its owner, which the player may close at any time: it is told of at the
// debug level, and never reaches the crash reporter as an error.
void StructuredLoggerService::Error(const std::exception_ptr& failure) {
    if (IsCancellation(failure)) return Write(LogLevelType::Debug, Format("[Cancelled]: {0}", MessageOf(failure)));
    Write(LogLevelType::Error, Format("[{0}]: {1}", ClassNameOf(failure), MessageOf(failure)), failure);
}

void StructuredLoggerService::Write(LogLevelType level, std::string_view message,
                                    const std::exception_ptr& failure) const {
    if (level < _minimumLevel) return;
    const LogEvent event{level, message, failure, _version};
    for (const auto& sink : _sinks) Guarded([&] { sink->Emit(event); });
}

}  // namespace Tarnis

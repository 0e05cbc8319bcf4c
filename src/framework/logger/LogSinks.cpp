/*
 * Passes each event on as a single call: the console picks it by level, the crash reporter by
 * whether a failure is attached.
 */
#include "framework/logger/LogSinks.h"

#include "sdk/publisher/IPublisherSdk.h"

namespace Tarnis {

void EngineDefaultSink::Emit(const LogEvent& event) {
    switch (event.Level) {
        case LogLevelType::Error: return Console::Error(event.Failure ? Describe(event.Failure) : event.Message);
        case LogLevelType::Warning: return Console::Warning(event.Message);
        default: return Console::Info(event.Message);
    }
}

void CrashReportSink::Emit(const LogEvent& event) {
    // The level plays no part here, so info lines reach the SDK too.
    event.Failure ? _sdk.LogCrashException(event.Failure) : _sdk.LogCrashMessage(event.Message);
}

}  // namespace Tarnis

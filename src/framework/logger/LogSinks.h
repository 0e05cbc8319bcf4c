#pragma once

#include "framework/logger/ILogSink.h"

namespace Tarnis {

class IPublisherSdk;

/// Writes to the engine console.
class EngineDefaultSink final : public ILogSink {
public:
    void Emit(const LogEvent& event) override;
};

/// Writes to the crash reporter of the publisher's SDK.
class CrashReportSink final : public ILogSink {
public:
    explicit CrashReportSink(IPublisherSdk& sdk) : _sdk(sdk) {}

    void Emit(const LogEvent& event) override;

private:
    IPublisherSdk& _sdk;
};

/// The console alone.
class EngineDefaultSinkProvider final : public ISinkProvider {
public:
    const LogSinks& Sinks() const override { return _sinks; }

private:
    LogSinks _sinks{std::make_shared<EngineDefaultSink>()};
};

/// The game's outputs: the console, then the crash reporter.
class OrvikSinkProvider final : public ISinkProvider {
public:
    explicit OrvikSinkProvider(IPublisherSdk& sdk)
        : _sinks{std::make_shared<EngineDefaultSink>(), std::make_shared<CrashReportSink>(sdk)} {}

    const LogSinks& Sinks() const override { return _sinks; }

private:
    LogSinks _sinks;
};

}  // namespace Tarnis

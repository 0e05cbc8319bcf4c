#pragma once

#include "framework/injection/IBootstrapService.h"
#include "framework/logger/ILogSink.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {

/// The game's logger: what reaches the environment's level goes to every sink. It works from its construction, when
/// it also becomes the runtime's `ILoggerService` for code that has no context.
class StructuredLoggerService final : public ILoggerService, public IBootstrapService {
public:
    StructuredLoggerService(IEnvironmentService& environment, ISinkProvider& sinkProvider);

    Task<> InitializeAsync() override;
    bool Initialized() const override { return _initialized; }
    int Level() const override { return -98; }

    void Verbose(std::string_view message) override { Write(LogLevelType::Verbose, message); }
    void Debug(std::string_view message) override { Write(LogLevelType::Debug, message); }
    void Info(std::string_view message) override { Write(LogLevelType::Info, message); }
    void Warning(std::string_view message) override { Write(LogLevelType::Warning, message); }
    void Error(std::string_view message) override { Write(LogLevelType::Error, message); }
    void Error(const std::exception_ptr& failure) override;

private:
    void Write(LogLevelType level, std::string_view message, const std::exception_ptr& failure = nullptr) const;

    IEnvironmentService& _environment;
    LogLevelType _minimumLevel;
    std::string _version;
    LogSinks _sinks;
    bool _initialized = false;
};

}  // namespace Tarnis

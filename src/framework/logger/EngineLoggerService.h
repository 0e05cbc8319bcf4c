#pragma once

#include "framework/Framework.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {

/// Writes everything straight to the engine console.
class EngineLoggerService final : public ILoggerService {
public:
    void Verbose(std::string_view message) override { Console::Info(message); }
    void Debug(std::string_view message) override { Console::Info(message); }
    void Info(std::string_view message) override { Console::Info(message); }
    void Warning(std::string_view message) override { Console::Warning(message); }
    void Error(std::string_view message) override { Console::Error(message); }
    /// A cancelled flow is no error: see `StructuredLoggerService`.
    void Error(const std::exception_ptr& failure) override {
        IsCancellation(failure) ? Console::Info(Describe(failure)) : Console::Error(Describe(failure));
    }
};

}  // namespace Tarnis

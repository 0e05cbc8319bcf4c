/*
 * Discards every message and failure at once, so code that requires an `ILoggerService` runs with
 * no log output at all.
 */
#pragma once

#include "model/logger/ILoggerService.h"

namespace Tarnis {

/// Writes nothing.
class NopLoggerService final : public ILoggerService {
public:
    void Verbose(std::string_view) override {}
    void Debug(std::string_view) override {}
    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
    void Error(const std::exception_ptr&) override {}
};

}  // namespace Tarnis

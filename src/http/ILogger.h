#pragma once

#include <string>
#include <string_view>

#include "base/Runtime.h"

namespace Pluvo {

/// Where the library's lines about requests and responses go.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view message) = 0;
};

/// Writes information lines to the engine console.
class EngineDefaultLogger final : public ILogger {
public:
    explicit EngineDefaultLogger(std::string prefix = "[Pluvo]") : _prefix(std::move(prefix)) {}

    void Log(std::string_view message) override { Base::Console::Info(_prefix + ' ' + std::string(message)); }

private:
    std::string _prefix;
};

}  // namespace Pluvo

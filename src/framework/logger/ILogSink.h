#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/context/IEnvironmentService.h"

namespace Tarnis {

/// One line that passed the logger's minimum level. It lives only through the call that it is handed to.
struct LogEvent {
    LogLevelType Level;
    std::string_view Message;
    /// May be null.
    std::exception_ptr Failure;
    /// The application's version.
    std::string_view Version;
};

/// An output of the logger.
class ILogSink {
public:
    virtual ~ILogSink() = default;

    virtual void Emit(const LogEvent& event) = 0;
};

using LogSinks = std::vector<std::shared_ptr<ILogSink>>;

/// Tells the logger its outputs, in order.
class ISinkProvider {
public:
    virtual ~ISinkProvider() = default;

    virtual const LogSinks& Sinks() const = 0;
};

}  // namespace Tarnis

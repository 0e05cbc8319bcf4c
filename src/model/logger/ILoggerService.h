#pragma once

#include <exception>
#include <string_view>

namespace Tarnis {

/// Where services, components and reducers write log lines, each of the form "[Tag]: message".
class ILoggerService {
public:
    virtual ~ILoggerService() = default;

    virtual void Verbose(std::string_view message) = 0;
    virtual void Debug(std::string_view message) = 0;
    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;

    /// Logs a failure; inside a `catch`, pass `std::current_exception()`.
    virtual void Error(const std::exception_ptr& failure) = 0;
};

}  // namespace Tarnis

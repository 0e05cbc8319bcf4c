#pragma once

#include <string>
#include <vector>

#include "base/Runtime.h"

namespace Base {

/// Collects the current runtime's warnings and errors while it lives, for tests that expect some.
class ConsoleCapture {
public:
    ConsoleCapture() {
        _previous = _runtime.SetConsole([this](Severity severity, std::string_view line) {
            if (severity == Severity::Error) Errors.emplace_back(line);
            if (severity == Severity::Warning) Warnings.emplace_back(line);
        });
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ~ConsoleCapture() { _runtime.SetConsole(std::move(_previous)); }

    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;

private:
    Runtime& _runtime = Runtime::Current();
    Runtime::ConsoleSink _previous;
};

}  // namespace Base

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Runtime.h"

namespace Borea {

/// Hands one input to a check as text, in a runtime whose console is silent. An exception that escapes is a finding.
inline int Fuzz(const std::uint8_t* data, std::size_t size, void (*check)(std::string_view)) {
    Base::Runtime runtime;
    runtime.SetConsole([](Base::Severity, std::string_view) {});
    check({reinterpret_cast<const char*>(data), size});
    return 0;
}

}  // namespace Borea

/*
 * Turns run-time type information into a readable class name, falling back on the mangled name
 * when demangling fails.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Base {

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' skips the scopes inside template arguments.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Base

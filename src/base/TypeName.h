#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Base {

/// A type's name without its namespace. The type may be incomplete.
template <class T>
consteval std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name.remove_suffix(1);
    const auto scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

/// The name, without its namespace, of a class known only at run time: `ClassName(typeid(*this))`.
std::string ClassName(const std::type_info& type);

/// A cheap key for a type, which may be incomplete.
using TypeId = const void*;

namespace Detail {
template <class T>
inline constexpr char TypeTag = 0;
}

template <class T>
constexpr TypeId TypeIdOf() {
    return &Detail::TypeTag<T>;
}

}  // namespace Base

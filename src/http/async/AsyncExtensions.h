#pragma once

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/TypeName.h"
#include "http/async/IAsyncOperation.h"

/// An operation's result as a `T`. None gives the default of `T`.
namespace Pluvo::AsyncExtensions {

/// A result of another type, or no operation, counts as none.
template <class T>
T UnsafeResult(const IAsyncOperation* operation) {
    const T* result = operation ? std::any_cast<T>(&operation->Result()) : nullptr;
    return result ? *result : T{};
}

/// A result of another type throws an `InvalidCastError`.
template <class T>
T SafeResult(const IAsyncOperation& operation) {
    const std::any& result = operation.Result();
    if (!result.has_value() || result.type() == typeid(T)) return UnsafeResult<T>(&operation);
    throw Base::InvalidCastError(fmt::format("can't cast operation {} result of type {} to {}",
                                             Base::ClassName(typeid(operation)), Base::ClassName(result.type()),
                                             Base::TypeName<T>()));
}

}  // namespace Pluvo::AsyncExtensions

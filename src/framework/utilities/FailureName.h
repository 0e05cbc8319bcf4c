#pragma once

#include <exception>
#include <string>

#include "base/TypeName.h"

namespace Tarnis {

/// The name of a failure's class, without its namespace.
inline std::string ClassNameOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return Base::ClassName(typeid(error));
    } catch (...) {
        return "Exception";
    }
}

}  // namespace Tarnis

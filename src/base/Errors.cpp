/*
 * Finds out what a captured exception is by throwing it again and catching it by type.
 */
#include "base/Errors.h"

#include "base/TypeName.h"

namespace Base {

bool IsCancellation(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {  // NOLINT(bugprone-empty-catch): any other failure is no cancellation.
    }
    return false;
}

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        // Needs a failure that is set, since rethrowing a null pointer is undefined;
        // IsCancellation checks for null itself.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

std::string Describe(const std::exception_ptr& failure) {
    // libstdc++ gives the thrown type here without another rethrow.
    const std::type_info* type = failure.__cxa_exception_type();
    return (type ? ClassName(*type) + ": " : "") + MessageOf(failure);
}

void ThrowAbsent(std::string_view typeName) {
    throw AbsentError("an absent " + std::string(typeName) + " was used");
}

}  // namespace Base

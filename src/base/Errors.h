#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Base {

/// The root of every failure that the project throws.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ArgumentError : Error {
    using Error::Error;
};

struct InvalidOperationError : Error {
    using Error::Error;
};

struct InvalidCastError : Error {
    using Error::Error;
};

struct NotSupportedError : Error {
    using Error::Error;
};

/// An index or key that the collection does not have.
struct OutOfRangeError : Error {
    using Error::Error;
};

/// Text or data that cannot be read as what was asked for.
struct FormatError : Error {
    using Error::Error;
};

/// A file that cannot be read or written.
struct IoError : Error {
    using Error::Error;
};

/// Authored content that breaks a rule. The message names the file and the node.
struct ContentError : Error {
    using Error::Error;
};

/// An absent record, list, service or reference was used.
struct AbsentError : Error {
    using Error::Error;
};

/// A destroyed object was used. Ends a destroyed owner's flow quietly and is an error anywhere else.
struct DeadObjectError : Error {
    using Error::Error;
};

struct ObjectDisposedError : Error {
    using Error::Error;
};

/// Thrown by awaiting a cancelled task. Never logged. It is no `Error`, so `catch (const Error&)` lets it pass.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "the operation was cancelled"; }
};

/// Whether the failure is a `Cancelled`: a flow that ended because its owner or its screen did, which is nobody's
/// fault.
bool IsCancellation(const std::exception_ptr& failure);

/// The failure's own message.
std::string MessageOf(const std::exception_ptr& failure);

/// The failure's class and message, for a log line.
std::string Describe(const std::exception_ptr& failure);

/// Throws the `AbsentError` for a missing value of that type. Out of line, to keep checked pointers small.
[[noreturn]] void ThrowAbsent(std::string_view typeName);

}  // namespace Base

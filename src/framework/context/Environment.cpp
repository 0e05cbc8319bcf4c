/*
 * Makes environments by filling a Builder and building from it. The predefined ones read the
 * version from the current runtime at each call, so its PlatformFacts must be set before then.
 */
#include "framework/context/Environment.h"

#include "base/Format.h"
#include "engine/platform/PlatformFacts.h"

namespace Tarnis {
namespace {

Environment Predefined(EnvironmentType type, LogLevelType logLevel, bool debug) {
    // The braces fill the Builder's fields in the order of their declaration.
    return Environment::Builder{type, logLevel, debug, Runtime::Current().Instance<PlatformFacts>().Version}.Build();
}

}  // namespace

Environment::Builder Environment::Builder::From(const IEnvironmentService& other) {
    // Copies the four values as they are now, and later changes in the other service do not
    // follow.
    return {other.Type(), other.LogLevel(), other.Debug(), other.Version()};
}

Environment Environment::Develop() {
    return Predefined(EnvironmentType::Develop, LogLevelType::Debug, true);
}

Environment Environment::Stage() {
    // Stage and Master differ in their type alone.
    return Predefined(EnvironmentType::Stage, LogLevelType::Warning, false);
}

Environment Environment::Master() {
    return Predefined(EnvironmentType::Master, LogLevelType::Warning, false);
}

std::string Environment::ToString() const {
    return Format("Type: {0}, Debug: {1}, Version: {2} Level: {3}", Type(), Debug(), Version(), LogLevel());
}

}  // namespace Tarnis

/*
 * Describes the running build through read-only queries for its environment, log level, debug flag
 * and version text.
 */
#pragma once

#include <string>

#include "framework/Framework.h"

namespace Tarnis {

BOREA_ENUM(EnvironmentType, Develop, Stage, Master);
// Declared from the most talkative level to the most severe.
BOREA_ENUM(LogLevelType, Verbose, Debug, Info, Warning, Error);

/// Which deployment this build is.
class IEnvironmentService {
public:
    virtual ~IEnvironmentService() = default;

    virtual EnvironmentType Type() const = 0;
    virtual LogLevelType LogLevel() const = 0;
    virtual bool Debug() const = 0;
    virtual std::string Version() const = 0;
};

}  // namespace Tarnis

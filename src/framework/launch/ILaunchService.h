#pragma once

#include <optional>
#include <string>

#include "framework/Framework.h"

namespace Tarnis {

BOREA_ENUM(LaunchType, Default);

/// How the game was started.
class ILaunchService {
public:
    virtual ~ILaunchService() = default;

    virtual LaunchType Type() const = 0;
    /// The configuration group to ask for in place of the SDK's test group.
    virtual std::optional<std::string> Group() const = 0;
};

}  // namespace Tarnis

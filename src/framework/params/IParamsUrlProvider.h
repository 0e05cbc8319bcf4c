#pragma once

#include <string>

namespace Tarnis {

/// Tells where the configuration comes from.
class IParamsUrlProvider {
public:
    virtual ~IParamsUrlProvider() = default;

    /// Empty when there is no server to ask.
    virtual std::string RemoteUrl() const = 0;
    /// The fallback; empty for none.
    virtual std::string LocalUrl() const = 0;
    /// The configuration group to ask the server for; empty for none.
    virtual std::string Group() const = 0;
};

}  // namespace Tarnis
